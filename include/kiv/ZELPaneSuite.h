/* Panes, the plain containers in which controls are made. */
#ifndef KIV_ZEL_PANE_SUITE_H
#define KIV_ZEL_PANE_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELPaneSuite "ZEL Pane Suite"
#define kZELPaneSuiteVersion 2

typedef struct ZELPaneSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELPaneRef pane, ZELItemRef* item);
  /* The same object as a pane, if it is one. */
  ZELErr (*DownCast)(ZELItemRef item, ZELPaneRef* pane);
  /* Makes a pane without parent or window inside the caller's GTK container; it is the caller's
   * until Destroy. The child of a GtkBin is taken out, and its reference passes to the caller. */
  ZELErr (*CreateInPlatformWindow)(struct _GtkWidget* container, const WRZELRect* bounds,
                                   ZELPaneRef* pane);
  /* Makes a pane inside another. */
  ZELErr (*CreateInPane)(ZELPaneRef parent, const WRZELRect* bounds, ZELPaneRef* pane);
  /* Destroys the pane and its items. A window that loses its main pane gets an empty one. */
  ZELErr (*Destroy)(ZELPaneRef pane);
} ZELPaneSuite2;

typedef ZELPaneSuite2 ZELPaneSuite;

#endif
