#pragma once

// GTK remembers the widget that a drag is over without holding on to it, and tells that widget at
// the drop, or at the next move, that the drag has left it. A client may destroy the widget in
// between, from a timer or from any other control's event.

#include <gtk/gtk.h>

namespace ZEL {

// From now on the widget that a drag is over is noted. Calls after the first do nothing.
void WatchDragDestinations();

// Call before the widget or anything of it is destroyed. When a drag is over it, or over a widget
// inside it, the widget under the drag is kept, destroyed but not freed, until GTK has done with
// the drag.
void KeepForTheDragOver(GtkWidget* widget);
// Call once the widgets that may have been kept are destroyed: from then on their own handlers do
// not hear that the drag has left, since they would work on what destruction has cleared.
void QuietenKeptWidgets();

}  // namespace ZEL
