/* Older versions of the Icon suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ICON_SUITE_H
#define KIV_LEGACY_ICON_SUITE_H

#include "kiv/KIVIconSuite.h"

/* The signatures that the newest version no longer has. Not a published table. */
typedef struct KIVIconSuiteRetired {
  /* GetFromResource without a name. */
  KIVIconRef (*GetFromResource_V1)(WRPlugin* plugin, int32_t id, int32_t index);
} KIVIconSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVIconSuite2, name);
#define OLD(name) KIV_SLOT_OF(KIVIconSuiteRetired, name);

typedef struct KIVIconSuite1 {
  OLD(GetFromResource_V1) SAME(Create) SAME(Destroy) SAME(GetType) SAME(GetWidth) SAME(GetHeight)
  SAME(GetData) SAME(IsFromResource)
} KIVIconSuite1;

#undef SAME
#undef OLD
/* clang-format on */

#endif
