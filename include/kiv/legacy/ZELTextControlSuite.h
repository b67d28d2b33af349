/* The older version of the TextControl suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_TEXT_CONTROL_SUITE_H
#define KIV_LEGACY_ZEL_TEXT_CONTROL_SUITE_H

#include "kiv/ZELTextControlSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELTextControlSuite3, name);

typedef struct ZELTextControlSuite2 {
  SAME(UpCast) SAME(DownCast) SAME(GetIDConstants) SAME(Create) SAME(CreateSpinEdit) SAME(Destroy)
  SAME(SetSelectionRange) SAME(SetGlobalNumberErrorHandler) SAME(SetFloatValue)
  SAME(SetMinFloatValue) SAME(SetMaxFloatValue) SAME(SetSmallIncrement) SAME(SetLargeIncrement)
  SAME(SetPrecision) SAME(GetSelectionRange) SAME(GetFloatValue) SAME(GetMinFloatValue)
  SAME(GetMaxFloatValue) SAME(GetSmallIncrement) SAME(GetLargeIncrement) SAME(GetPrecision)
  SAME(SetMaxTextLength) SAME(GetMaxTextLength)
} ZELTextControlSuite2;

#undef SAME
/* clang-format on */

#endif
