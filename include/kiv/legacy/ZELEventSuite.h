/* The older version of the Event suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_EVENT_SUITE_H
#define KIV_LEGACY_ZEL_EVENT_SUITE_H

#include "kiv/ZELEventSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELEventTranslatorSuite2, name);

typedef struct ZELEventTranslatorSuite1 {
  SAME(SetPropagate) SAME(GetZELEvent) SAME(GetEventTarget) SAME(GetUserData) SAME(GetClickCount)
  SAME(GetCursorPosition) SAME(GetCharacter) SAME(GetUpdateRect) SAME(GetContextRefForDrawing)
  SAME(GetImageStateForDrawing) SAME(GetImageBoundsForDrawing) SAME(GetImageHandleForDrawing)
  SAME(GetListEventRowID)
} ZELEventTranslatorSuite1;

#undef SAME
/* clang-format on */

#endif
