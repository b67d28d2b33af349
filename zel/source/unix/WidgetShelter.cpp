#include "zel/source/unix/WidgetShelter.h"

#include <map>
#include <utility>

#include "zel/source/unix/FocusGuard.h"
#include "zel/source/unix/GLibHolders.h"
#include "zel/source/unix/HeldRepaint.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

// How often a shelter that is due looks again whether GTK has finished with every event.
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
  if (gtk_widget_get_has_window(widget)) return;
  for (const auto& part : PartsOf(widget)) {
    gtk_widget_realize(part.get());
    RealizePartsOf(part.get());
  }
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

// The hidden windows that wait to go, each with the source that will look again.
std::map<GtkWidget*, guint>& Waiting() {
  static auto* const waiting = new std::map<GtkWidget*, guint>;
  return *waiting;
}

// Where items wait for their owners, who destroy them before they return; so it is empty by the
// time it goes.
GtkWidget* sLifeboat = nullptr;

gboolean DestroyWhenDone(gpointer window) {
  // GTK goes on using the widgets of an event once the handlers have returned, and a sheltered
  // view may be among them, so nothing goes until every event has been handled.
  if (IsHandlingAnEvent()) {
    Waiting()[GTK_WIDGET(window)] = g_timeout_add(kRetryMilliseconds, DestroyWhenDone, window);
  } else {
    Waiting().erase(GTK_WIDGET(window));
    gtk_widget_destroy(GTK_WIDGET(window));
  }
  return G_SOURCE_REMOVE;
}

void DestroyWhenIdle(GtkWidget* container, GSourceFunc destroy = DestroyWhenDone) {
  GtkWidget* window = gtk_widget_get_toplevel(container);
  Waiting()[window] = g_idle_add(destroy, window);
}

}  // namespace

WidgetShelter::Callback::~Callback() {
  if (--shelter_.depth_ > 0 || !shelter_.container_) return;
  DestroyWhenIdle(std::exchange(shelter_.container_, nullptr));
}

void WidgetShelter::DestroyWidget(GtkWidget* widget) {
  // Not only our own handlers may end the widget whose event GTK is handling: another item's may,
  // and the event may have come to the widget by way of its window, as a key does.
  const bool in_use = depth_ > 0 || IsHandlingAnEvent();
  const HeldRepaint held(widget);
  // Else a window whose focus is inside the widget may go on naming a widget that has gone.
  RestoreFocusPath(widget);
  if (!in_use || !gtk_widget_get_parent(widget)) {
    gtk_widget_destroy(widget);
    return;
  }
  if (!container_) container_ = NewHiddenContainer();
  MoveInto(container_, widget);
  if (depth_ == 0) DestroyWhenIdle(std::exchange(container_, nullptr));
}

void WidgetShelter::DestroyAllWaiting() {
  // While GTK handles an event the windows go once it is idle, by a source that calls GTK alone.
  const bool in_use = IsHandlingAnEvent();
  for (const auto& [window, source] : std::exchange(Waiting(), {})) {
    g_source_remove(source);
    if (in_use) {
      g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, G_SOURCE_FUNC(gtk_false), window,
                      reinterpret_cast<GDestroyNotify>(gtk_widget_destroy));
    } else {
      gtk_widget_destroy(window);
    }
  }
  sLifeboat = nullptr;
}

void WidgetShelter::Evacuate(GtkWidget* widget) {
  if (!gtk_widget_get_parent(widget)) return;
  if (!sLifeboat) {
    sLifeboat = NewHiddenContainer();
    DestroyWhenIdle(sLifeboat, [](gpointer window) {
      sLifeboat = nullptr;
      return DestroyWhenDone(window);
    });
  }
  const HeldRepaint held(widget);
  RestoreFocusPath(widget);
  MoveInto(sLifeboat, widget);
}

}  // namespace ZEL
