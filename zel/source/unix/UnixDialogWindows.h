#pragma once

#include "zel/source/unix/UnixWindow.h"

namespace ZEL {

class ModalLoop;

// A dialog that runs a level of the GTK main loop for as long as it is shown.
class UnixModalWindow : public UnixWindow {
 public:
  UnixModalWindow(bool resizable, GtkWidget* parent)
      : UnixWindow(Window::kStyle_ModalWindow, resizable, parent) {}

  // Showing runs the loop, unless it runs already. Hiding only ends the loop: the window goes when
  // the loop returns, which is after every loop started inside it.
  Status SetVisibility(bool visible) override;
  void Teardown() override;

 private:
  void RunModalLoop();
  void QuitModalLoop();

  ModalLoop* loop_ = nullptr;
};

// A palette: a dialog that stays above its parent and is not modal.
class UnixFloatingWindow : public UnixWindow {
 public:
  UnixFloatingWindow(bool resizable, GtkWidget* parent)
      : UnixWindow(Window::kStyle_FloatingWindow, resizable, parent) {}

  // Brackets a time in which palettes should not stay on top.
  static void EnterModal();
  static void LeaveModal();

 private:
  // The window manager does the stacking on this platform.
  static void MakeAllTopMost(bool) {}

  static inline int32_t sModalCount = 0;
};

}  // namespace ZEL
