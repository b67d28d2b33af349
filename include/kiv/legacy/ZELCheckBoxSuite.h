/* The older version of the CheckBox suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_CHECK_BOX_SUITE_H
#define KIV_LEGACY_ZEL_CHECK_BOX_SUITE_H

#include "kiv/ZELCheckBoxSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELCheckBoxSuite3, name);

typedef struct ZELCheckBoxSuite2 {
  SAME(UpCast) SAME(DownCast) SAME(Create) SAME(Destroy) SAME(SetSelected) SAME(GetSelected)
} ZELCheckBoxSuite2;

#undef SAME
/* clang-format on */

#endif
