/* The pages of a tab group. A tab is a pane, and the Pane suite destroys it. The VisualObject
 * suite's SetVisibility puts it into the strip, and its title text is its label there. */
#ifndef KIV_ZEL_TAB_SUITE_H
#define KIV_ZEL_TAB_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELTabSuite "ZEL Tab Suite"
#define kZELTabSuiteVersion 2

typedef struct ZELTabSuite2 {
  /* The same object as a pane. */
  ZELErr (*UpCast)(ZELTabRef tab, ZELPaneRef* pane);
  /* kZELErr_BadCast, with null written, for a pane of another kind. */
  ZELErr (*DownCast)(ZELPaneRef pane, ZELTabRef* tab);
  /* A last tab, which belongs to the group. It has no title and is not yet in the strip. */
  ZELErr (*Create)(ZELTabGroupRef group, ZELTabRef* tab);
  /* The group that the tab is in. */
  ZELErr (*GetTabGroup)(ZELTabRef tab, ZELTabGroupRef* group);
} ZELTabSuite2;
typedef ZELTabSuite2 ZELTabSuite;

#endif
