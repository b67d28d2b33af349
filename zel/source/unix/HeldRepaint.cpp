#include "zel/source/unix/HeldRepaint.h"

#include <algorithm>

namespace ZEL {
namespace {

// The holds in force, the innermost last.
std::vector<HeldRepaint*>& Holds() {
  static auto* const holds = new std::vector<HeldRepaint*>;
  return *holds;
}

}  // namespace

HeldRepaint::HeldRepaint(GtkWidget* widget) {
  // A window's own GDK window is native, so the count is kept on it and on no other.
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  GdkWindow* window = gtk_widget_is_toplevel(toplevel) ? gtk_widget_get_window(toplevel) : nullptr;
  if (!window) return;
  window_ = Retain(window);
  // Listed first, so that nothing can leave the window held.
  Holds().push_back(this);
  Hold(true);
}

HeldRepaint::~HeldRepaint() {
  if (!window_) return;
  Hold(false);
  std::erase(Holds(), this);
}

void HeldRepaint::Hold(bool hold) {
  // A window that has gone has no updates to hold.
  if (holding_ == hold || gdk_window_is_destroyed(window_.get())) return;
  holding_ = hold;
  if (hold) {
    gdk_window_freeze_updates(window_.get());
  } else {
    gdk_window_thaw_updates(window_.get());
  }
}

HeldRepaint::LetGo::LetGo() {
  for (HeldRepaint* held : Holds()) {
    if (!held->holding_) continue;
    held->Hold(false);
    released_.push_back(held);
  }
}

HeldRepaint::LetGo::~LetGo() {
  for (HeldRepaint* held : released_) held->Hold(true);
}

}  // namespace ZEL
