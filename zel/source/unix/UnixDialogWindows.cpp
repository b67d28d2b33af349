#include "zel/source/unix/UnixDialogWindows.h"

#include "zel/source/unix/ModalLoop.h"

namespace ZEL {

std::unique_ptr<WindowImp> WindowImpFactory::Create(const ID& style, bool resizable,
                                                    GtkWidget* parent) {
  if (style == Window::kStyle_ModalWindow) {
    return std::make_unique<UnixModalWindow>(resizable, parent);
  }
  if (style == Window::kStyle_FloatingWindow) {
    return std::make_unique<UnixFloatingWindow>(resizable, parent);
  }
  return std::make_unique<UnixWindow>(style, resizable, parent);
}

Status UnixModalWindow::SetVisibility(bool visible) {
  if (visible) {
    RunModalLoop();
  } else {
    QuitModalLoop();
  }
  return kStatus_Done;
}

void UnixModalWindow::Teardown() {
  QuitModalLoop();
  UnixWindow::Teardown();
}

void UnixModalWindow::RunModalLoop() {
  // Nothing could end the loop of a window that is on its way out.
  if (loop_ || GetEventTarget()->IsBeingDestroyed()) return;
  // Callbacks run while the window is being mapped, and may already hide it.
  ModalLoop loop;
  loop_ = &loop;
  Show();
  // A grab held by the widget that opened the window would keep input from it.
  if (gdk_pointer_is_grabbed() && gtk_window_get_modal(Toplevel())) {
    gdk_pointer_ungrab(GDK_CURRENT_TIME);
  }
  loop.Run();
  loop_ = nullptr;
  Hide();
}

void UnixModalWindow::QuitModalLoop() {
  if (ModalLoop* loop = std::exchange(loop_, nullptr)) loop->Quit();
}

void UnixFloatingWindow::EnterModal() {
  MakeAllTopMost(false);
  ++sModalCount;
}

void UnixFloatingWindow::LeaveModal() {
  --sModalCount;
  MakeAllTopMost(true);
}

}  // namespace ZEL
