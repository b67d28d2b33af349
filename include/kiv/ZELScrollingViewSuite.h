/* An area for scrollable contents. On this platform it is a coloured rectangle that cannot be
 * scrolled, moved or resized and sends no event, not even when it is destroyed. */
#ifndef KIV_ZEL_SCROLLING_VIEW_SUITE_H
#define KIV_ZEL_SCROLLING_VIEW_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELScrollingViewSuite "ZEL ScrollingView Suite"
#define kZELScrollingViewSuiteVersion 2

typedef struct ZELScrollingViewIDConstants1 {
  ZELIDRef kRect_ViewBounds; /* the view's size, at the origin */
} ZELScrollingViewIDConstants1;

typedef struct ZELScrollingViewSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELScrollingViewRef view, ZELItemRef* item);
  /* kZELErr_BadCast, with null written, for an item of another kind. */
  ZELErr (*DownCast)(ZELItemRef item, ZELScrollingViewRef* view);
  /* Fills the record; `size` is its sizeof. */
  ZELErr (*GetIDConstants)(ZELScrollingViewIDConstants1* constants, uint32_t version,
                           uint32_t size);
  /* A view that belongs to the pane. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, ZELScrollingViewRef* view);
  /* Destroys the view and everything in it. */
  ZELErr (*Destroy)(ZELScrollingViewRef view);
  /* No effect on this platform. */
  ZELErr (*SetPageSize)(ZELScrollingViewRef view, int32_t horizontal, int32_t vertical);
  /* No effect on this platform. */
  ZELErr (*SetScrollPosition)(ZELScrollingViewRef view, int32_t horizontal, int32_t vertical);
  /* Writes nothing on this platform. */
  ZELErr (*GetScrollPosition)(ZELScrollingViewRef view, int32_t* horizontal, int32_t* vertical);
} ZELScrollingViewSuite2;
typedef ZELScrollingViewSuite2 ZELScrollingViewSuite;

#endif
