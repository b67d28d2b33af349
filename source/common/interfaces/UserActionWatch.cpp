#include "source/common/interfaces/UserActionWatch.h"

#include <gtk/gtk.h>

#include <optional>

#include "framework/Shell.h"

namespace KIVSpace {
namespace {

guint EventSignal() {
  // The signal exists only once the class does, which the host need not have caused yet.
  static const gpointer widgetClass = g_type_class_ref(GTK_TYPE_WIDGET);
  return g_signal_lookup("event", G_TYPE_FROM_CLASS(widgetClass));
}

std::optional<KIVAction> ActionOf(const GdkEvent& event) {
  switch (event.type) {
    case GDK_BUTTON_PRESS: return kKIVAction_ButtonDown;
    case GDK_BUTTON_RELEASE: return kKIVAction_ButtonUp;
    case GDK_KEY_PRESS: return kKIVAction_KeyStroke;
    default: return std::nullopt;
  }
}

// Only the toolkit's windows carry this object data.
bool IsInToolkitWindow(GtkWidget* widget) {
  return g_object_get_data(G_OBJECT(gtk_widget_get_toplevel(widget)), "user-data") != nullptr;
}

}  // namespace

// A window's own "event" signal would miss the presses that its buttons consume. An emission hook
// sees every widget's, and so also each ancestor to which GTK passes an event on.
struct UserActionWatch::Hook {
  static gboolean S_event(GSignalInvocationHint*, guint, const GValue* arguments, gpointer watch) {
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&arguments[0]));
    auto* event = static_cast<GdkEvent*>(g_value_get_boxed(&arguments[1]));
    const std::optional<KIVAction> action = ActionOf(*event);
    if (action && gtk_get_event_widget(event) == widget && IsInToolkitWindow(widget)) {
      static_cast<UserActionWatch*>(watch)->Report(*action);
    }
    return TRUE;
  }
};

void UserActionWatch::SetActive(bool active) {
  active_ = active;
  UpdateHook();
}

void UserActionWatch::Report(KIVAction action) {
  ++reports_running_;
  if (active_) Trellis::CatchAndDrop([&] { listener_(action); });
  --reports_running_;
  UpdateHook();
}

void UserActionWatch::UpdateHook() {
  // The hook stays during a report: one added anew would be given the same event again.
  const bool wanted = active_ || reports_running_ > 0;
  if (wanted == (hook_ != 0)) return;
  if (wanted) {
    hook_ = g_signal_add_emission_hook(EventSignal(), 0, Hook::S_event, this, nullptr);
  } else {
    g_signal_remove_emission_hook(EventSignal(), std::exchange(hook_, 0));
  }
}

}  // namespace KIVSpace
