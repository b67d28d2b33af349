#include "zel/source/unix/FocusGuard.h"

#include <utility>

#include "zel/source/unix/SignalConnection.h"

namespace ZEL {
namespace {

// Marks a guarded window, and holds the action that waits there.
constexpr char kWaitingActionKey[] = "kiv-focus-guard";
constexpr char kIncomingFocusKey[] = "kiv-incoming-focus";
constexpr char kSetFocus[] = "set-focus";

using Action = std::function<void()>;

Action* WaitingActionOf(gpointer window) {
  return static_cast<Action*>(g_object_get_data(G_OBJECT(window), kWaitingActionKey));
}

bool IsMovingFocus(GtkWidget* window) {
  const GSignalInvocationHint* emission = g_signal_get_invocation_hint(window);
  return emission && emission->signal_id == g_signal_lookup(kSetFocus, GTK_TYPE_WINDOW);
}

// If the window itself is destroyed meanwhile, the change is never finished here. The widget must
// then last as long as the window that points at it.
void BeginFocusChange(GtkWindow* window, GtkWidget* focus) {
  if (!focus) return;
  g_object_set_data_full(G_OBJECT(window), kIncomingFocusKey, g_object_ref(focus), g_object_unref);
}

void FinishFocusChange(GtkWindow* window, GtkWidget* requested) {
  GtkWidget* focus = gtk_window_get_focus(window);
  if (focus && !gtk_widget_is_ancestor(focus, GTK_WIDGET(window))) {
    gtk_window_set_focus(window, nullptr);
  }
  if (requested) g_object_set_data(G_OBJECT(window), kIncomingFocusKey, nullptr);
  if (const Action action = std::exchange(*WaitingActionOf(window), nullptr)) GuardCallback(action);
}

// The window's focus when it is the widget or one of its parts, else null.
GtkWidget* FocusWithin(GtkWidget* widget) {
  GtkWidget* window = gtk_widget_get_toplevel(widget);
  GtkWidget* focus = GTK_IS_WINDOW(window) ? gtk_window_get_focus(GTK_WINDOW(window)) : nullptr;
  return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget)) ? focus : nullptr;
}

}  // namespace

void GuardFocusChanges(GtkWidget* widget) {
  GtkWidget* window = gtk_widget_get_toplevel(widget);
  if (!GTK_IS_WINDOW(window) || WaitingActionOf(window)) return;
  g_object_set_data_full(G_OBJECT(window), kWaitingActionKey, new Action,
                         [](gpointer action) { delete static_cast<Action*>(action); });
  g_signal_connect(window, kSetFocus, G_CALLBACK(BeginFocusChange), nullptr);
  g_signal_connect_after(window, kSetFocus, G_CALLBACK(FinishFocusChange), nullptr);
}

void RestoreFocusPath(GtkWidget* widget) {
  GtkWidget* focus = FocusWithin(widget);
  if (!focus) return;
  GtkWidget* window = gtk_widget_get_toplevel(widget);
  for (GtkWidget* child = focus; child != window; child = gtk_widget_get_parent(child)) {
    gtk_container_set_focus_child(GTK_CONTAINER(gtk_widget_get_parent(child)), child);
  }
}

void TakeFocusFrom(GtkWidget* widget) {
  if (FocusWithin(widget))
    gtk_window_set_focus(GTK_WINDOW(gtk_widget_get_toplevel(widget)), nullptr);
}

void AfterFocusChange(GtkWidget* widget, Action action) {
  GtkWidget* window = gtk_widget_get_toplevel(widget);
  Action* waiting = WaitingActionOf(window);
  if (waiting && IsMovingFocus(window)) {
    *waiting = std::move(action);
  } else {
    action();
  }
}

bool FocusBeforeClick(GtkWidget* widget) {
  if (gtk_widget_get_mapped(widget) && !gtk_widget_has_focus(widget)) gtk_widget_grab_focus(widget);
  return gtk_widget_get_mapped(widget);
}

}  // namespace ZEL
