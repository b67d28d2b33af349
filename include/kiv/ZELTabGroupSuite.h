/* A strip of tabs over the contents of the selected one. The Tab suite makes the tabs. A change of
 * selection sends kZELEvent_TabSwitched, also when a program makes it. */
#ifndef KIV_ZEL_TAB_GROUP_SUITE_H
#define KIV_ZEL_TAB_GROUP_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELTabGroupSuite "ZEL TabGroup Suite"
#define kZELTabGroupSuiteVersion 2

typedef struct ZELTabGroupSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELTabGroupRef group, ZELItemRef* item);
  /* kZELErr_BadCast, with null written, for an item of another kind. */
  ZELErr (*DownCast)(ZELItemRef item, ZELTabGroupRef* group);
  /* A group without tabs that belongs to the pane. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, ZELTabGroupRef* group);
  /* Destroys the group and its tabs. */
  ZELErr (*Destroy)(ZELTabGroupRef group);
  /* Selects the tab in its group. kZELErr_Failed if it is not in the strip. */
  ZELErr (*SetSelectedTab)(ZELTabRef tab);
  /* Null while no tab is in the strip. If the selected tab leaves it, the first one is selected. */
  ZELErr (*GetSelectedTab)(ZELTabGroupRef group, ZELTabRef* tab);
} ZELTabGroupSuite2;
typedef ZELTabGroupSuite2 ZELTabGroupSuite;

#endif
