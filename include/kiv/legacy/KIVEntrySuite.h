/* Older versions of the Entry suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_ENTRY_SUITE_H
#define KIV_LEGACY_ENTRY_SUITE_H

#include "kiv/KIVEntrySuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVEntrySuiteRetired {
  /* SetPictureID without a name. */
  void (*SetPictureID_V3)(KIVEntryRef entry, int32_t id);
  /* The ID that GetPictureID gives. */
  int32_t (*GetPictureID_V3)(KIVEntryRef entry);
  /* SetSelectedPictureID without a name. */
  void (*SetSelectedPictureID_V3)(KIVEntryRef entry, int32_t id);
  /* The ID that GetSelectedPictureID gives. */
  int32_t (*GetSelectedPictureID_V3)(KIVEntryRef entry);
  /* SetDisabledPictureID without a name. */
  void (*SetDisabledPictureID_V3)(KIVEntryRef entry, int32_t id);
  /* The ID that GetDisabledPictureID gives. */
  int32_t (*GetDisabledPictureID_V3)(KIVEntryRef entry);
  /* CreateTimer without options. */
  KIVTimerID (*CreateTimer_V3)(KIVEntryRef entry, uint32_t delay, uint32_t abortMask,
                               KIVEntryTimerProc timerProc, KIVEntryTimerAbortProc abortProc);
} KIVEntrySuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVEntrySuite6, name);
/* Takes a slot from the retired table. Versions 1 to 3 use all seven of its slots, the six for
   picture IDs and CreateTimer_V3; versions 4 and 5 use none. The Help slots do not come from here,
   since KIVEntrySuite6 still has them. */
#define OLD(name) KIV_SLOT_OF(KIVEntrySuiteRetired, name);

/* Holds 43 slots, found by callers through their offsets, so the order below is fixed. It is not a
   prefix of version 2: the two agree only up to IsSelected, slot 14. */
typedef struct KIVEntrySuite1 {
  /* MakeInBounds and IsInBounds are the last two slots here, 42 and 43, while versions 2 to 5 have
     them as 15 and 16. Slot 15 is Enable in this version, so a caller that took this table for
     version 2 would reach Enable when it meant MakeInBounds. */
  SAME(Create) SAME(Destroy) SAME(DefaultDraw) SAME(DefaultTrack) SAME(DefaultNotify)
  SAME(SendNotify) SAME(GetIndex) SAME(GetList) SAME(SetID) SAME(GetID) SAME(SetUserData)
  SAME(GetUserData) SAME(Select) SAME(IsSelected) SAME(Enable) SAME(IsEnabled) SAME(Activate)
  SAME(IsActive) SAME(Check) SAME(IsChecked) SAME(MakeSeparator) SAME(IsSeparator)
  SAME(GetLocalRect) SAME(GetBoundsRect) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint)
  SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate) SAME(Update) OLD(SetPictureID_V3)
  OLD(GetPictureID_V3) OLD(SetSelectedPictureID_V3) OLD(GetSelectedPictureID_V3)
  OLD(SetDisabledPictureID_V3) OLD(GetDisabledPictureID_V3) SAME(SetText) SAME(GetText)
  SAME(GetTextLength) OLD(CreateTimer_V3) SAME(AbortTimer) SAME(MakeInBounds) SAME(IsInBounds)
} KIVEntrySuite1;

/* Version 1 with one slot more, InvalidateRect, and with the two InBounds slots moved forward,
   which makes 44 in all. */
typedef struct KIVEntrySuite2 {
  /* The two InBounds slots push Enable from 15 to 17 and Invalidate from 29 to 31. InvalidateRect,
     slot 32, adds one more step, so Update goes from 30 to 33 and AbortTimer, now the last slot,
     from 41 to 44. */
  SAME(Create) SAME(Destroy) SAME(DefaultDraw) SAME(DefaultTrack) SAME(DefaultNotify)
  SAME(SendNotify) SAME(GetIndex) SAME(GetList) SAME(SetID) SAME(GetID) SAME(SetUserData)
  SAME(GetUserData) SAME(Select) SAME(IsSelected) SAME(MakeInBounds) SAME(IsInBounds) SAME(Enable)
  SAME(IsEnabled) SAME(Activate) SAME(IsActive) SAME(Check) SAME(IsChecked) SAME(MakeSeparator)
  SAME(IsSeparator) SAME(GetLocalRect) SAME(GetBoundsRect) SAME(LocalToScreenPoint)
  SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate)
  SAME(InvalidateRect) SAME(Update) OLD(SetPictureID_V3) OLD(GetPictureID_V3)
  OLD(SetSelectedPictureID_V3) OLD(GetSelectedPictureID_V3) OLD(SetDisabledPictureID_V3)
  OLD(GetDisabledPictureID_V3) SAME(SetText) SAME(GetText) SAME(GetTextLength) OLD(CreateTimer_V3)
  SAME(AbortTimer)
} KIVEntrySuite2;

/* Version 2 with the three Help slots added at the end, 47 in all. An offset from version 2 finds
   the same slot here. */
typedef struct KIVEntrySuite3 {
  /* The Help slots are 45 to 47, with the getter before the setter. The Item suite has its setter
     first, so the order cannot be copied from one suite to the other. */
  SAME(Create) SAME(Destroy) SAME(DefaultDraw) SAME(DefaultTrack) SAME(DefaultNotify)
  SAME(SendNotify) SAME(GetIndex) SAME(GetList) SAME(SetID) SAME(GetID) SAME(SetUserData)
  SAME(GetUserData) SAME(Select) SAME(IsSelected) SAME(MakeInBounds) SAME(IsInBounds) SAME(Enable)
  SAME(IsEnabled) SAME(Activate) SAME(IsActive) SAME(Check) SAME(IsChecked) SAME(MakeSeparator)
  SAME(IsSeparator) SAME(GetLocalRect) SAME(GetBoundsRect) SAME(LocalToScreenPoint)
  SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate)
  SAME(InvalidateRect) SAME(Update) OLD(SetPictureID_V3) OLD(GetPictureID_V3)
  OLD(SetSelectedPictureID_V3) OLD(GetSelectedPictureID_V3) OLD(SetDisabledPictureID_V3)
  OLD(GetDisabledPictureID_V3) SAME(SetText) SAME(GetText) SAME(GetTextLength) OLD(CreateTimer_V3)
  SAME(AbortTimer) SAME(GetHelpID_DEPRECATED) SAME(SetHelpID_DEPRECATED) SAME(Help_DEPRECATED)
} KIVEntrySuite3;

/* The first version without retired slots. The picture ID slots and CreateTimer keep their order
   but take the newest signatures, so a caller of version 3 does not fit them even where the offset
   is the same. It has 55 slots: the 47 of version 3, six for pictures and two for the check glyph. */
typedef struct KIVEntrySuite4 {
  /* SetPictureID is still slot 34, as in version 3, but now takes a name too. The six picture
     slots without ID in their names fill 40 to 45 and move SetText from 40 to 46 and CreateTimer
     from 43 to 49. The glyph slots come last, 54 and 55. */
  SAME(Create) SAME(Destroy) SAME(DefaultDraw) SAME(DefaultTrack) SAME(DefaultNotify)
  SAME(SendNotify) SAME(GetIndex) SAME(GetList) SAME(SetID) SAME(GetID) SAME(SetUserData)
  SAME(GetUserData) SAME(Select) SAME(IsSelected) SAME(MakeInBounds) SAME(IsInBounds) SAME(Enable)
  SAME(IsEnabled) SAME(Activate) SAME(IsActive) SAME(Check) SAME(IsChecked) SAME(MakeSeparator)
  SAME(IsSeparator) SAME(GetLocalRect) SAME(GetBoundsRect) SAME(LocalToScreenPoint)
  SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate)
  SAME(InvalidateRect) SAME(Update) SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID)
  SAME(GetSelectedPictureID) SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetPicture)
  SAME(GetPicture) SAME(SetSelectedPicture) SAME(GetSelectedPicture) SAME(SetDisabledPicture)
  SAME(GetDisabledPicture) SAME(SetText) SAME(GetText) SAME(GetTextLength) SAME(CreateTimer)
  SAME(AbortTimer) SAME(GetHelpID_DEPRECATED) SAME(SetHelpID_DEPRECATED) SAME(Help_DEPRECATED)
  SAME(SetCheckGlyph) SAME(GetCheckGlyph)
} KIVEntrySuite4;

/* Version 4 with three W slots inserted among the text slots, 58 in all. The two versions agree up
   to SetText, slot 46. */
typedef struct KIVEntrySuite5 {
  /* SetTextW is slot 47, where version 4 has GetText. After GetTextLengthW, slot 51, each later
     slot lies three places further on than in version 4: CreateTimer goes from 49 to 52 and
     GetCheckGlyph from 55 to 58. */
  SAME(Create) SAME(Destroy) SAME(DefaultDraw) SAME(DefaultTrack) SAME(DefaultNotify)
  SAME(SendNotify) SAME(GetIndex) SAME(GetList) SAME(SetID) SAME(GetID) SAME(SetUserData)
  SAME(GetUserData) SAME(Select) SAME(IsSelected) SAME(MakeInBounds) SAME(IsInBounds) SAME(Enable)
  SAME(IsEnabled) SAME(Activate) SAME(IsActive) SAME(Check) SAME(IsChecked) SAME(MakeSeparator)
  SAME(IsSeparator) SAME(GetLocalRect) SAME(GetBoundsRect) SAME(LocalToScreenPoint)
  SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate)
  SAME(InvalidateRect) SAME(Update) SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID)
  SAME(GetSelectedPictureID) SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetPicture)
  SAME(GetPicture) SAME(SetSelectedPicture) SAME(GetSelectedPicture) SAME(SetDisabledPicture)
  SAME(GetDisabledPicture) SAME(SetText) SAME(SetTextW) SAME(GetText) SAME(GetTextW)
  SAME(GetTextLength) SAME(GetTextLengthW) SAME(CreateTimer) SAME(AbortTimer)
  SAME(GetHelpID_DEPRECATED) SAME(SetHelpID_DEPRECATED) SAME(Help_DEPRECATED) SAME(SetCheckGlyph)
  SAME(GetCheckGlyph)
} KIVEntrySuite5;

#undef SAME
#undef OLD
/* clang-format on */

#endif
