#include "zel/source/unix/WidgetShelter.h"

#include <utility>
#include <vector>

#include "zel/source/unix/FocusGuard.h"
#include "zel/source/unix/GLibHolders.h"

namespace ZEL {
namespace {

// How often widgets that are due look again whether GTK has finished with every event.
constexpr guint kRetryMilliseconds = 100;

GtkWidget* NewHiddenContainer() {
  GtkWidget* container = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(gtk_window_new(GTK_WINDOW_POPUP)), container);
  gtk_widget_realize(container);
  return container;
}

// Reparenting gives every part without a window of its own a reference to the new window, which
// only a realized part lets go of. A scroll bar that was never needed is not realized.
void RealizePartsOf(GtkWidget* widget) {
  if (!GTK_IS_CONTAINER(widget) || gtk_widget_get_has_window(widget)) return;
  const auto realize = [](GtkWidget* part, gpointer) {
    gtk_widget_realize(part);
    RealizePartsOf(part);
  };
  gtk_container_forall(GTK_CONTAINER(widget), realize, nullptr);
}

// Whether GTK is handling an event. A client's handler may start a modal loop, inside which the
// event that the handler came from is still being handled.
bool IsHandlingAnEvent() {
  return CPointer<GdkEvent, gdk_event_free>(gtk_get_current_event()) != nullptr;
}

void MoveInto(GtkWidget* container, GtkWidget* widget) {
  gtk_widget_hide(widget);
  if (gtk_widget_get_realized(widget)) RealizePartsOf(widget);
  gtk_widget_reparent(widget, container);
}

// The hidden windows whose widgets are due to go. GTK goes on using the widgets of an event once
// the handlers have returned, and a sheltered view may be among them, so nothing goes until every
// event has been handled: when the main loop is next idle, or else when a later look finds none.
class DueWindows {
 public:
  static DueWindows& Get() {
    // Never destroyed: widgets may still be destroyed while the process exits.
    static auto* const due = new DueWindows;
    return *due;
  }

  void Add(GtkWidget* container) {
    windows_.push_back(gtk_widget_get_toplevel(container));
    if (!source_.IsActive()) source_ = MainLoopSource::Idle([this] { return DestroyOrRetry(); });
  }

  // A container for widgets that go with the next of them.
  GtkWidget* Container() {
    if (!container_) {
      container_ = NewHiddenContainer();
      Add(container_);
    }
    return container_;
  }

 private:
  bool DestroyOrRetry() {
    if (IsHandlingAnEvent()) {
      source_ = MainLoopSource::Timeout(kRetryMilliseconds, [this] { return DestroyOrRetry(); });
      return false;
    }
    container_ = nullptr;
    for (GtkWidget* window : std::exchange(windows_, {})) gtk_widget_destroy(window);
    return false;
  }

  std::vector<GtkWidget*> windows_;
  GtkWidget* container_ = nullptr;
  MainLoopSource source_;
};

}  // namespace

WidgetShelter::Callback::~Callback() {
  if (--shelter_.depth_ > 0 || !shelter_.container_) return;
  DueWindows::Get().Add(std::exchange(shelter_.container_, nullptr));
}

void WidgetShelter::DestroyWidget(GtkWidget* widget) {
  // Not only our own handlers may end the widget whose event GTK is handling: another item's may,
  // and the event may have come to the widget by way of its window, as a key does.
  const bool in_use = depth_ > 0 || IsHandlingAnEvent();
  // Else a window whose focus is inside the widget may go on naming a widget that has gone.
  RestoreFocusPath(widget);
  if (!in_use || !gtk_widget_get_parent(widget)) {
    gtk_widget_destroy(widget);
    return;
  }
  if (depth_ > 0) {
    if (!container_) container_ = NewHiddenContainer();
    MoveInto(container_, widget);
  } else {
    MoveInto(DueWindows::Get().Container(), widget);
  }
}

void WidgetShelter::Evacuate(GtkWidget* widget) {
  // Its owners destroy what it holds before they return, so it is empty by the time it goes.
  if (!gtk_widget_get_parent(widget)) return;
  RestoreFocusPath(widget);
  MoveInto(DueWindows::Get().Container(), widget);
}

}  // namespace ZEL
