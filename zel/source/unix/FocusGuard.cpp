#include "zel/source/unix/FocusGuard.h"

#include <utility>
#include <vector>

#include "zel/source/unix/SignalConnection.h"

namespace ZEL {
namespace {

// Marks a guarded window, and holds what it keeps.
constexpr char kGuardKey[] = "kiv-focus-guard";
constexpr char kSetFocus[] = "set-focus";

using Action = std::function<void()>;

// A window names its focus without holding it, and GTK clears that name only when the widget
// leaves by way of the containers that record it as focused; a client called from a focus signal
// may have moved it meanwhile. So a guarded window holds its focus, and lets go of it as soon as
// the widget is no longer inside.
struct Guard {
  // The action that waits for the change under way to end.
  Action waiting;
  // The widgets that the changes under way, one inside the other, are moving the focus to.
  std::vector<ObjectRef<GtkWidget>> incoming;
  // The focus, held, and watched for leaving the window.
  SignalConnection focus;
  GtkWidget* held = nullptr;
};

Guard* GuardOf(gpointer window) {
  return static_cast<Guard*>(g_object_get_data(G_OBJECT(window), kGuardKey));
}

bool IsMovingFocus(GtkWidget* window) {
  const GSignalInvocationHint* emission = g_signal_get_invocation_hint(window);
  return emission && emission->signal_id == g_signal_lookup(kSetFocus, GTK_TYPE_WINDOW);
}

void ForgetFocusOutside(GtkWindow* window) {
  GtkWidget* focus = gtk_window_get_focus(window);
  if (focus && !gtk_widget_is_ancestor(focus, GTK_WIDGET(window))) {
    gtk_window_set_focus(window, nullptr);
  }
}

void Hold(GtkWindow* window, Guard& guard) {
  GtkWidget* focus = gtk_window_get_focus(window);
  if (focus == guard.held) return;
  guard.held = focus;
  // Letting go of the widget before may end it, which is safe now that the window names another.
  guard.focus = focus ? SignalConnection(focus, "hierarchy-changed",
                                         [window](GtkWidget*) { ForgetFocusOutside(window); })
                      : SignalConnection();
}

// If the window itself is destroyed meanwhile, the change is never finished here. The widget must
// then last as long as the window that points at it.
void BeginFocusChange(GtkWindow* window, GtkWidget* focus) {
  if (focus) GuardOf(window)->incoming.push_back(Retain(focus));
}

void FinishFocusChange(GtkWindow* window, GtkWidget* requested) {
  Guard& guard = *GuardOf(window);
  ForgetFocusOutside(window);
  Hold(window, guard);
  if (requested && !guard.incoming.empty()) guard.incoming.pop_back();
  if (const Action action = std::exchange(guard.waiting, nullptr)) GuardCallback(action);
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
  if (!GTK_IS_WINDOW(window) || GuardOf(window)) return;
  auto* guard = new Guard;
  g_object_set_data_full(G_OBJECT(window), kGuardKey, guard,
                         [](gpointer guard) { delete static_cast<Guard*>(guard); });
  g_signal_connect(window, kSetFocus, G_CALLBACK(BeginFocusChange), nullptr);
  g_signal_connect_after(window, kSetFocus, G_CALLBACK(FinishFocusChange), nullptr);
  Hold(GTK_WINDOW(window), *guard);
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
  Guard* guard = GTK_IS_WINDOW(window) ? GuardOf(window) : nullptr;
  if (guard && IsMovingFocus(window)) {
    guard->waiting = std::move(action);
  } else {
    action();
  }
}

bool FocusBeforeClick(GtkWidget* widget) {
  if (gtk_widget_get_mapped(widget) && !gtk_widget_has_focus(widget)) gtk_widget_grab_focus(widget);
  return gtk_widget_get_mapped(widget);
}

}  // namespace ZEL
