/*
 * Searches GTK's top-level windows for one that is visible and of type GTK_WINDOW_TOPLEVEL, which
 * leaves out pop-ups.
 */
#include "host/library/OpenWindows.h"

#include <gtk/gtk.h>

namespace KIVHost {

bool IsAnyWindowOpen() {
  GList* windows = gtk_window_list_toplevels();
  bool open = false;
  for (GList* each = windows; each && !open; each = each->next) {
    GtkWindow* window = GTK_WINDOW(each->data);
    open = gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL &&
           gtk_widget_get_visible(GTK_WIDGET(window));
  }
  // Only the list is ours to free, not its windows.
  g_list_free(windows);
  return open;
}

}  // namespace KIVHost
