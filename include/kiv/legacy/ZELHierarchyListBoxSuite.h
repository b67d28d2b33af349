/* The older version of the HierarchyListBox suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_HIERARCHY_LIST_BOX_SUITE_H
#define KIV_LEGACY_ZEL_HIERARCHY_LIST_BOX_SUITE_H

#include "kiv/ZELHierarchyListBoxSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELHierarchyListBoxSuite3, name);

typedef struct ZELHierarchyListBoxSuite2 {
  SAME(UpCast) SAME(DownCast) SAME(GetIDConstants) SAME(Create) SAME(Destroy)
} ZELHierarchyListBoxSuite2;

#undef SAME
/* clang-format on */

#endif
