/* Older versions of the List Entry suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_LIST_ENTRY_SUITE_H
#define KIV_LEGACY_LIST_ENTRY_SUITE_H

#include "kiv/KIVListEntrySuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVListEntrySuiteRetired {
  /* SetPictureID without a name. */
  void (*SetPictureID_V1)(KIVListEntryRef entry, int32_t id);
  /* The ID that GetPictureID gives. */
  int32_t (*GetPictureID_V1)(KIVListEntryRef entry);
  /* SetSelectedPictureID without a name. */
  void (*SetSelectedPictureID_V1)(KIVListEntryRef entry, int32_t id);
  /* The ID that GetSelectedPictureID gives. */
  int32_t (*GetSelectedPictureID_V1)(KIVListEntryRef entry);
  /* SetDisabledPictureID without a name. */
  void (*SetDisabledPictureID_V1)(KIVListEntryRef entry, int32_t id);
  /* The ID that GetDisabledPictureID gives. */
  int32_t (*GetDisabledPictureID_V1)(KIVListEntryRef entry);
  /* CreateTimer without options. */
  KIVTimerID (*CreateTimer_V1)(KIVListEntryRef entry, uint32_t delay, uint32_t abortMask,
                               KIVListEntryTimerProc timerProc,
                               KIVListEntryTimerAbortProc abortProc);
} KIVListEntrySuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVListEntrySuite4, name);
#define OLD(name) KIV_SLOT_OF(KIVListEntrySuiteRetired, name);

typedef struct KIVListEntrySuite1 {
  SAME(Create) SAME(Destroy) SAME(GetIndex) SAME(GetItem) SAME(GetList) SAME(GetChildList)
  SAME(CreateChildList) SAME(DeleteChildList) SAME(ExpandHierarchy) SAME(IsHierarchyExpanded)
  SAME(HideEntryName) SAME(IsEntryNameHidden) SAME(EnableChildSelection) SAME(IsChildSelectable)
  SAME(GetHierarchyDepth) SAME(GetVisualHierarchyDepth) SAME(SetID) SAME(GetID) SAME(SetUserData)
  SAME(GetUserData) SAME(DefaultDraw) SAME(DefaultTrack) SAME(DefaultNotify) SAME(SendNotify)
  SAME(Select) SAME(IsSelected) SAME(AreChildrenSelected) SAME(Enable) SAME(IsEnabled)
  SAME(Activate) SAME(IsActive) SAME(Check) SAME(IsChecked) SAME(MakeSeparator) SAME(IsSeparator)
  SAME(GetLocalRect) SAME(GetExpandArrowLocalRect) SAME(GetBoundsRect) SAME(LocalToScreenPoint)
  SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate)
  SAME(Update) OLD(SetPictureID_V1) OLD(GetPictureID_V1) OLD(SetSelectedPictureID_V1)
  OLD(GetSelectedPictureID_V1) OLD(SetDisabledPictureID_V1) OLD(GetDisabledPictureID_V1)
  SAME(SetText) SAME(GetText) SAME(GetTextLength) OLD(CreateTimer_V1) SAME(AbortTimer)
  SAME(MakeInBounds) SAME(IsInBounds) SAME(GetHelpID_DEPRECATED) SAME(SetHelpID_DEPRECATED)
  SAME(Help_DEPRECATED)
} KIVListEntrySuite1;

typedef struct KIVListEntrySuite2 {
  SAME(Create) SAME(Destroy) SAME(GetIndex) SAME(GetItem) SAME(GetList) SAME(GetChildList)
  SAME(CreateChildList) SAME(DeleteChildList) SAME(ExpandHierarchy) SAME(IsHierarchyExpanded)
  SAME(HideEntryName) SAME(IsEntryNameHidden) SAME(EnableChildSelection) SAME(IsChildSelectable)
  SAME(GetHierarchyDepth) SAME(GetVisualHierarchyDepth) SAME(SetID) SAME(GetID) SAME(SetUserData)
  SAME(GetUserData) SAME(DefaultDraw) SAME(DefaultTrack) SAME(DefaultNotify) SAME(SendNotify)
  SAME(Select) SAME(IsSelected) SAME(AreChildrenSelected) SAME(Enable) SAME(IsEnabled)
  SAME(Activate) SAME(IsActive) SAME(Check) SAME(IsChecked) SAME(MakeSeparator) SAME(IsSeparator)
  SAME(GetLocalRect) SAME(GetExpandArrowLocalRect) SAME(GetBoundsRect) SAME(LocalToScreenPoint)
  SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate)
  SAME(Update) SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID)
  SAME(GetSelectedPictureID) SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetText)
  SAME(GetText) SAME(GetTextLength) SAME(CreateTimer) SAME(AbortTimer) SAME(MakeInBounds)
  SAME(IsInBounds) SAME(GetHelpID_DEPRECATED) SAME(SetHelpID_DEPRECATED) SAME(Help_DEPRECATED)
  SAME(SetPicture) SAME(GetPicture) SAME(SetSelectedPicture) SAME(GetSelectedPicture)
  SAME(SetDisabledPicture) SAME(GetDisabledPicture)
} KIVListEntrySuite2;

typedef struct KIVListEntrySuite3 {
  SAME(Create) SAME(Destroy) SAME(GetIndex) SAME(GetItem) SAME(GetList) SAME(GetChildList)
  SAME(CreateChildList) SAME(DeleteChildList) SAME(ExpandHierarchy) SAME(IsHierarchyExpanded)
  SAME(HideEntryName) SAME(IsEntryNameHidden) SAME(EnableChildSelection) SAME(IsChildSelectable)
  SAME(GetHierarchyDepth) SAME(GetVisualHierarchyDepth) SAME(SetID) SAME(GetID) SAME(SetUserData)
  SAME(GetUserData) SAME(DefaultDraw) SAME(DefaultTrack) SAME(DefaultNotify) SAME(SendNotify)
  SAME(Select) SAME(IsSelected) SAME(AreChildrenSelected) SAME(Enable) SAME(IsEnabled)
  SAME(Activate) SAME(IsActive) SAME(Check) SAME(IsChecked) SAME(MakeSeparator) SAME(IsSeparator)
  SAME(GetLocalRect) SAME(GetExpandArrowLocalRect) SAME(GetBoundsRect) SAME(LocalToScreenPoint)
  SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate)
  SAME(Update) SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID)
  SAME(GetSelectedPictureID) SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetText)
  SAME(GetText) SAME(GetTextLength) SAME(CreateTimer) SAME(AbortTimer) SAME(MakeInBounds)
  SAME(IsInBounds) SAME(GetHelpID_DEPRECATED) SAME(SetHelpID_DEPRECATED) SAME(Help_DEPRECATED)
  SAME(SetPicture) SAME(GetPicture) SAME(SetSelectedPicture) SAME(GetSelectedPicture)
  SAME(SetDisabledPicture) SAME(GetDisabledPicture) SAME(SetEntryTextRect) SAME(GetEntryItem)
  SAME(SetEntryItem) SAME(SetFont) SAME(SetTextColor) SAME(SetBackgroundColor)
  SAME(SetDividingLineColor)
} KIVListEntrySuite3;

#undef SAME
#undef OLD
/* clang-format on */

#endif
