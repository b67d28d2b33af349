#include "zel/source/unix/WidgetShelter.h"

#include <utility>

namespace ZEL {
namespace {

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

gboolean DestroyWindowOf(gpointer widget) {
  gtk_widget_destroy(gtk_widget_get_toplevel(GTK_WIDGET(widget)));
  return G_SOURCE_REMOVE;
}

}  // namespace

WidgetShelter::Callback::~Callback() {
  if (--shelter_.depth_ > 0 || !shelter_.container_) return;
  g_idle_add(DestroyWindowOf, std::exchange(shelter_.container_, nullptr));
}

void WidgetShelter::DestroyWidget(GtkWidget* widget) {
  if (depth_ == 0 || !gtk_widget_get_parent(widget)) {
    gtk_widget_destroy(widget);
    return;
  }
  if (!container_) container_ = NewHiddenContainer();
  gtk_widget_hide(widget);
  if (gtk_widget_get_realized(widget)) RealizePartsOf(widget);
  gtk_widget_reparent(widget, container_);
}

}  // namespace ZEL
