/* The older version of the Window suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_WINDOW_SUITE_H
#define KIV_LEGACY_ZEL_WINDOW_SUITE_H

#include "kiv/ZELWindowSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELWindowSuite3, name);

typedef struct ZELWindowSuite2 {
  SAME(UpCast) SAME(DownCast) SAME(GetIDConstants)
  /* Create without a parent. */
  ZELErr (*Create_Deprecated)(ZELWindowRef* window, ZELIDRef style, int32_t resizable);
  SAME(Destroy) SAME(SetTitle) SAME(MainPane) SAME(SetMinHeight) SAME(SetMinWidth)
  SAME(GetMinHeight) SAME(GetMinWidth) SAME(GetUseAutomaticFocusChain)
  SAME(SetUseAutomaticFocusChain) SAME(GetCurrentFocusItem)
} ZELWindowSuite2;

#undef SAME
/* clang-format on */

#endif
