/* Older versions of the Notifier suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_NOTIFIER_SUITE_H
#define KIV_LEGACY_NOTIFIER_SUITE_H

#include "kiv/KIVNotifierSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVNotifierSuite2, name);

typedef struct KIVNotifierSuite1 {
  SAME(GetItem) SAME(GetDialog) SAME(IsNotifierType) SAME(GetNotifierType)
} KIVNotifierSuite1;

#undef SAME
/* clang-format on */

#endif
