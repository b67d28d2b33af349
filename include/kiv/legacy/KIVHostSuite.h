/* Older versions of the Host suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_HOST_SUITE_H
#define KIV_LEGACY_HOST_SUITE_H

#include "kiv/KIVHostSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVHostSuite6, name);

/* Holds five slots. This suite has no retired signatures, so SAME is the only macro it needs, and
   each version from here to 5 is an exact prefix of the next. */
typedef struct KIVHostSuite1 {
  SAME(SetVEKCalibrationProc) SAME(GetVEKCalibrationProc) SAME(PointerInUse)
  SAME(SetModifyPaletteLayoutBoundsProc) SAME(GetModifyPaletteLayoutBoundsProc)
} KIVHostSuite1;

/* Version 1 with nine slots added at the end, 14 in all. */
typedef struct KIVHostSuite2 {
  /* GetKIVVersion, slot 12, is a getter without a setter; the other added slots come in pairs,
     setter first. */
  SAME(SetVEKCalibrationProc) SAME(GetVEKCalibrationProc) SAME(PointerInUse)
  SAME(SetModifyPaletteLayoutBoundsProc) SAME(GetModifyPaletteLayoutBoundsProc)
  SAME(SetKIVHostAppContextProcs) SAME(GetKIVHostAppContextProcs) SAME(SetKIVHostAppName)
  SAME(GetKIVHostAppName) SAME(SetKIVResourceAccessProcs) SAME(GetKIVResourceAccessProcs)
  SAME(GetKIVVersion) SAME(SetKIVDefaultTextInfo) SAME(GetKIVDefaultTextInfo)
} KIVHostSuite2;

/* Version 2 with four slots added at the end, 18 in all. */
typedef struct KIVHostSuite3 {
  /* The language code takes slots 15 and 16, the modal mode 17 and 18. */
  SAME(SetVEKCalibrationProc) SAME(GetVEKCalibrationProc) SAME(PointerInUse)
  SAME(SetModifyPaletteLayoutBoundsProc) SAME(GetModifyPaletteLayoutBoundsProc)
  SAME(SetKIVHostAppContextProcs) SAME(GetKIVHostAppContextProcs) SAME(SetKIVHostAppName)
  SAME(GetKIVHostAppName) SAME(SetKIVResourceAccessProcs) SAME(GetKIVResourceAccessProcs)
  SAME(GetKIVVersion) SAME(SetKIVDefaultTextInfo) SAME(GetKIVDefaultTextInfo)
  SAME(SetKIVLanguageCode) SAME(GetKIVLanguageCode) SAME(SetKIVModalMode) SAME(GetKIVModalMode)
} KIVHostSuite3;

/* Version 3 with IsKIVHandledKey added as slot 19. */
typedef struct KIVHostSuite4 {
  SAME(SetVEKCalibrationProc) SAME(GetVEKCalibrationProc) SAME(PointerInUse)
  SAME(SetModifyPaletteLayoutBoundsProc) SAME(GetModifyPaletteLayoutBoundsProc)
  SAME(SetKIVHostAppContextProcs) SAME(GetKIVHostAppContextProcs) SAME(SetKIVHostAppName)
  SAME(GetKIVHostAppName) SAME(SetKIVResourceAccessProcs) SAME(GetKIVResourceAccessProcs)
  SAME(GetKIVVersion) SAME(SetKIVDefaultTextInfo) SAME(GetKIVDefaultTextInfo)
  SAME(SetKIVLanguageCode) SAME(GetKIVLanguageCode) SAME(SetKIVModalMode) SAME(GetKIVModalMode)
  SAME(IsKIVHandledKey)
} KIVHostSuite4;

/* Version 4 with CommitActiveTextItem added as slot 20. Any change to the 19 slots before it has
   to be weighed against the four older lists, which share their opening slots with this one. */
typedef struct KIVHostSuite5 {
  SAME(SetVEKCalibrationProc) SAME(GetVEKCalibrationProc) SAME(PointerInUse)
  SAME(SetModifyPaletteLayoutBoundsProc) SAME(GetModifyPaletteLayoutBoundsProc)
  SAME(SetKIVHostAppContextProcs) SAME(GetKIVHostAppContextProcs) SAME(SetKIVHostAppName)
  SAME(GetKIVHostAppName) SAME(SetKIVResourceAccessProcs) SAME(GetKIVResourceAccessProcs)
  SAME(GetKIVVersion) SAME(SetKIVDefaultTextInfo) SAME(GetKIVDefaultTextInfo)
  SAME(SetKIVLanguageCode) SAME(GetKIVLanguageCode) SAME(SetKIVModalMode) SAME(GetKIVModalMode)
  SAME(IsKIVHandledKey) SAME(CommitActiveTextItem)
} KIVHostSuite5;

#undef SAME
/* clang-format on */

#endif
