/* The older version of the Item suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_ITEM_SUITE_H
#define KIV_LEGACY_ZEL_ITEM_SUITE_H

#include "kiv/ZELItemSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELItemSuite3, name);

typedef struct ZELItemSuite2 {
  SAME(UpCast) SAME(DownCast) SAME(GetIDConstants) SAME(ChangeParent) SAME(CallDefaultHandler)
  SAME(SetEventHandler) SAME(RemoveEventHandler) SAME(Enable) SAME(SetFocus) SAME(GetParent)
  SAME(GetWindow) SAME(IsEnabled) SAME(GetChildCount) SAME(GetNthChild)
} ZELItemSuite2;

#undef SAME
/* clang-format on */

#endif
