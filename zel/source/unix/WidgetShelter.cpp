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
  gtk_widget_reparent(widget, container_);
}

}  // namespace ZEL
