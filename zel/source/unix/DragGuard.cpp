#include "zel/source/unix/DragGuard.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "zel/source/unix/GLibHolders.h"

namespace ZEL {
namespace {

// The parameters of "drag-motion" and "drag-leave" begin with the widget and the drag.
constexpr guint kWidgetParameter = 0;
constexpr guint kDragParameter = 1;

// A destroyed widget, with a reference, and the drag that it waits for.
struct Kept {
  GtkWidget* widget;
  GdkDragContext* drag;
  bool quiet = false;
};

struct DragOver {
  WeakObject<GtkWidget> widget;
  WeakObject<GdkDragContext> drag;
  // Each until GTK has told it that the drag has left, or the drag has ended.
  std::vector<Kept> kept;
};

// Never destroyed: a drag may still move while the process exits.
DragOver& Current() {
  static auto* const current = new DragOver;
  return *current;
}

gpointer Parameter(const GValue* parameters, guint index) {
  return g_value_get_object(&parameters[index]);
}

gboolean NoteMotion(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  Current().widget.reset(GTK_WIDGET(Parameter(parameters, kWidgetParameter)));
  Current().drag.reset(GDK_DRAG_CONTEXT(Parameter(parameters, kDragParameter)));
  return true;
}

gboolean UnrefWidget(gpointer widget) {
  g_object_unref(widget);
  return G_SOURCE_REMOVE;
}

void LetGoWithTheDrag(gpointer widget, GObject* drag);

// GTK goes on using the widget after it has told it, so the reference goes from the main loop.
void LetGo(gpointer widget, bool drag_gone) {
  std::vector<Kept>& kept = Current().kept;
  const auto found = std::ranges::find(kept, widget, &Kept::widget);
  if (found == kept.end()) return;
  if (!drag_gone) g_object_weak_unref(G_OBJECT(found->drag), LetGoWithTheDrag, widget);
  kept.erase(found);
  g_idle_add(UnrefWidget, widget);
}

// A drag may also end without telling the widget, when its source or its window goes.
void LetGoWithTheDrag(gpointer widget, GObject*) { LetGo(widget, true); }

gboolean NoteLeave(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  gpointer widget = Parameter(parameters, kWidgetParameter);
  if (Current().widget.get() == widget) {
    Current().widget.reset();
    Current().drag.reset();
  }
  LetGo(widget, false);
  return true;
}

// GTK's own handler would work on what the widget's destruction has cleared: a text view's drop
// mark, for one. The emission hooks have run by then.
void StopLeaving(GtkWidget* widget, GdkDragContext*, guint, gpointer) {
  g_signal_stop_emission_by_name(widget, "drag-leave");
}

void Hook(const char* signal, GSignalEmissionHook hook) {
  g_signal_add_emission_hook(g_signal_lookup(signal, GTK_TYPE_WIDGET), 0, hook, nullptr, nullptr);
}

}  // namespace

void WatchDragDestinations() {
  // The library is never unloaded, so the hooks may stay for the life of the process.
  static const bool watching =
      (Hook("drag-motion", NoteMotion), Hook("drag-leave", NoteLeave), true);
  (void)watching;
}

void KeepForTheDragOver(GtkWidget* widget) {
  GtkWidget* over = Current().widget.get();
  GdkDragContext* drag = Current().drag.get();
  if (!over || !drag || (over != widget && !gtk_widget_is_ancestor(over, widget))) return;
  Current().kept.push_back({GTK_WIDGET(g_object_ref(over)), drag});
  g_object_weak_ref(G_OBJECT(drag), LetGoWithTheDrag, over);
  Current().widget.reset();
  Current().drag.reset();
}

void QuietenKeptWidgets() {
  for (Kept& kept : Current().kept) {
    if (std::exchange(kept.quiet, true)) continue;
    g_signal_connect(kept.widget, "drag-leave", G_CALLBACK(StopLeaving), nullptr);
  }
}

}  // namespace ZEL
