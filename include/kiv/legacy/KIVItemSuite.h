/* Older versions of the Item suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_ITEM_SUITE_H
#define KIV_LEGACY_ITEM_SUITE_H

#include "kiv/KIVItemSuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVItemSuiteRetired {
  /* Create with options 0. */
  KIVItemRef (*Create_V4)(KIVDialogRef dialog, int32_t id, const char* itemType,
                          const KIVRect* bounds, KIVItemInitProc initProc, void* userData);
  /* CreateTimer without options. */
  KIVTimerID (*CreateTimer_V4)(KIVItemRef item, uint32_t delay, uint32_t abortMask,
                               KIVItemTimerProc timerProc, KIVItemTimerAbortProc abortProc);
  /* SetCursorID without a name. */
  KIVBoolean (*SetCursorID_V4)(KIVItemRef item, WRPlugin* plugin, int32_t cursorID);
  /* GetCursorID without a name. */
  void (*GetCursorID_V4)(KIVItemRef item, WRPlugin** plugin, int32_t* cursorID);
  /* SetPictureID without a name. */
  void (*SetPictureID_V4)(KIVItemRef item, int32_t id);
  /* The ID that GetPictureID gives. */
  int32_t (*GetPictureID_V4)(KIVItemRef item);
  /* SetSelectedPictureID without a name. */
  void (*SetSelectedPictureID_V4)(KIVItemRef item, int32_t id);
  /* The ID that GetSelectedPictureID gives. */
  int32_t (*GetSelectedPictureID_V4)(KIVItemRef item);
  /* SetDisabledPictureID without a name. */
  void (*SetDisabledPictureID_V4)(KIVItemRef item, int32_t id);
  /* The ID that GetDisabledPictureID gives. */
  int32_t (*GetDisabledPictureID_V4)(KIVItemRef item);
  /* Does nothing. */
  void (*SetHelpID_DEPRECATED)(KIVItemRef item, int32_t id);
  /* Always 0. */
  int32_t (*GetHelpID_DEPRECATED)(KIVItemRef item);
  /* Does nothing. */
  void (*Help_DEPRECATED)(KIVItemRef item);
} KIVItemSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVItemSuite10, name);
/* Takes a slot from the retired table, for a signature or a slot that KIVItemSuite10 no longer
   has. Versions 3 and 4 use all 13 retired slots. Versions 5 to 8 use only the three Help slots,
   because the other ten have the newest signatures from version 5 on. Version 9 uses none. A slot
   has to be taken through the right macro in each list: the position stays the same with either
   one, but SAME(Create) and OLD(Create_V4) expect different arguments from the caller. */
#define OLD(name) KIV_SLOT_OF(KIVItemSuiteRetired, name);

/* Holds 125 slots, the shortest table of this suite here. Callers find a slot by its offset, so
   the order below is the contract and must not be tidied. Version 4 agrees with it only up to
   Invalidate, slot 53, because InvalidateRect is inserted right after that. Ten slots have older
   signatures than in version 5: Create, CreateTimer, the two for the cursor and the six for
   picture IDs. */
typedef struct KIVItemSuite3 {
  /* The slots for limits do not follow a regular order. They run minimum int, minimum fixed,
     maximum int, minimum float, maximum fixed, maximum float, as slots 94 to 105, and versions 4
     to 9 keep this sequence. Sorting them would put SetMinFloatValue in slot 98, where callers
     expect SetMaxIntValue, and with a different kind of argument. The three Help slots close the
     table as 123 to 125, setter before getter, the reverse of the order in the Entry suite. */
  OLD(Create_V4) SAME(Destroy) SAME(SetDrawProc) SAME(GetDrawProc) SAME(DefaultDraw)
  SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack) SAME(SetMask) SAME(GetMask)
  SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify) SAME(SendNotify) SAME(SetNotifierData)
  SAME(GetNotifierData) SAME(SetDestroyProc) SAME(GetDestroyProc) OLD(CreateTimer_V4)
  SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData) SAME(GetID) SAME(GetDialog)
  SAME(GetWindowRef) SAME(GetList) SAME(GetChildItem) SAME(SetPluginRef) SAME(GetPluginRef)
  SAME(SetItemType) SAME(GetItemType) SAME(SetItemStyle) SAME(GetItemStyle) SAME(Show)
  SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate) SAME(IsActive) SAME(Known)
  SAME(IsKnown) SAME(SetLocalRect) SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect)
  SAME(GetBestSize) SAME(Move) SAME(Size) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint)
  SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate) SAME(Update) OLD(SetCursorID_V4)
  OLD(GetCursorID_V4) OLD(SetPictureID_V4) OLD(GetPictureID_V4) OLD(SetSelectedPictureID_V4)
  OLD(GetSelectedPictureID_V4) OLD(SetDisabledPictureID_V4) OLD(GetDisabledPictureID_V4)
  SAME(SetTipString) SAME(GetTipString) SAME(GetTipStringLength) SAME(EnableTip) SAME(IsTipEnabled)
  SAME(ShowToolTip) SAME(HideToolTip) SAME(SetFont) SAME(GetFont) SAME(SetText) SAME(GetText)
  SAME(GetTextLength) SAME(SetMaxTextLength) SAME(GetMaxTextLength) SAME(SelectAll)
  SAME(SetSelectionRange) SAME(GetSelectionRange) SAME(SetJustify) SAME(GetJustify) SAME(SetUnits)
  SAME(GetUnits) SAME(SetPrecision) SAME(GetPrecision) SAME(SetBooleanValue) SAME(GetBooleanValue)
  SAME(SetIntValue) SAME(GetIntValue) SAME(SetFixedValue) SAME(GetFixedValue) SAME(SetFloatValue)
  SAME(GetFloatValue) SAME(SetMinIntValue) SAME(GetMinIntValue) SAME(SetMinFixedValue)
  SAME(GetMinFixedValue) SAME(SetMaxIntValue) SAME(GetMaxIntValue) SAME(SetMinFloatValue)
  SAME(GetMinFloatValue) SAME(SetMaxFixedValue) SAME(GetMaxFixedValue) SAME(SetMaxFloatValue)
  SAME(GetMaxFloatValue) SAME(SetSmallIncrement) SAME(GetSmallIncrement) SAME(SetLargeIncrement)
  SAME(GetLargeIncrement) SAME(SetAllowUnits) SAME(GetAllowUnits) SAME(SetAllowMath)
  SAME(GetAllowMath) SAME(SetFloatToTextProc) SAME(GetFloatToTextProc) SAME(DefaultFloatToText)
  SAME(SetTextToFloatProc) SAME(GetTextToFloatProc) SAME(DefaultTextToFloat) SAME(ShowUnits)
  SAME(GetShowUnits) SAME(WasPercentageChange) OLD(SetHelpID_DEPRECATED) OLD(GetHelpID_DEPRECATED)
  OLD(Help_DEPRECATED)
} KIVItemSuite3;

/* Version 3 with InvalidateRect inserted and two slots added at the end, 128 in all. The
   signatures are still the old ones, so the ten that change in version 5 come through OLD here as
   well. From slot 54 on, offsets from version 3 are one too small: its Update is slot 54, which is
   InvalidateRect in this version, and its last slot, Help_DEPRECATED, moves from 125 to 126. */
typedef struct KIVItemSuite4 {
  /* GetHierarchyList is slot 127. The last slot, 128, is written out by hand because neither
     source table has a member for it. It keeps its pointer's room in the layout, so the table is
     128 * 8 = 1024 bytes long with 8-byte function pointers. As it is null, a caller must not call
     through it. Version 5 has AddItem in that very place, so code that wants AddItem has to know
     that it holds version 5, and cannot go by the offset. */
  OLD(Create_V4) SAME(Destroy) SAME(SetDrawProc) SAME(GetDrawProc) SAME(DefaultDraw)
  SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack) SAME(SetMask) SAME(GetMask)
  SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify) SAME(SendNotify) SAME(SetNotifierData)
  SAME(GetNotifierData) SAME(SetDestroyProc) SAME(GetDestroyProc) OLD(CreateTimer_V4)
  SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData) SAME(GetID) SAME(GetDialog)
  SAME(GetWindowRef) SAME(GetList) SAME(GetChildItem) SAME(SetPluginRef) SAME(GetPluginRef)
  SAME(SetItemType) SAME(GetItemType) SAME(SetItemStyle) SAME(GetItemStyle) SAME(Show)
  SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate) SAME(IsActive) SAME(Known)
  SAME(IsKnown) SAME(SetLocalRect) SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect)
  SAME(GetBestSize) SAME(Move) SAME(Size) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint)
  SAME(LocalToScreenRect) SAME(ScreenToLocalRect) SAME(Invalidate) SAME(InvalidateRect) SAME(Update)
  OLD(SetCursorID_V4) OLD(GetCursorID_V4) OLD(SetPictureID_V4) OLD(GetPictureID_V4)
  OLD(SetSelectedPictureID_V4) OLD(GetSelectedPictureID_V4) OLD(SetDisabledPictureID_V4)
  OLD(GetDisabledPictureID_V4) SAME(SetTipString) SAME(GetTipString) SAME(GetTipStringLength)
  SAME(EnableTip) SAME(IsTipEnabled) SAME(ShowToolTip) SAME(HideToolTip) SAME(SetFont) SAME(GetFont)
  SAME(SetText) SAME(GetText) SAME(GetTextLength) SAME(SetMaxTextLength) SAME(GetMaxTextLength)
  SAME(SelectAll) SAME(SetSelectionRange) SAME(GetSelectionRange) SAME(SetJustify) SAME(GetJustify)
  SAME(SetUnits) SAME(GetUnits) SAME(SetPrecision) SAME(GetPrecision) SAME(SetBooleanValue)
  SAME(GetBooleanValue) SAME(SetIntValue) SAME(GetIntValue) SAME(SetFixedValue) SAME(GetFixedValue)
  SAME(SetFloatValue) SAME(GetFloatValue) SAME(SetMinIntValue) SAME(GetMinIntValue)
  SAME(SetMinFixedValue) SAME(GetMinFixedValue) SAME(SetMaxIntValue) SAME(GetMaxIntValue)
  SAME(SetMinFloatValue) SAME(GetMinFloatValue) SAME(SetMaxFixedValue) SAME(GetMaxFixedValue)
  SAME(SetMaxFloatValue) SAME(GetMaxFloatValue) SAME(SetSmallIncrement) SAME(GetSmallIncrement)
  SAME(SetLargeIncrement) SAME(GetLargeIncrement) SAME(SetAllowUnits) SAME(GetAllowUnits)
  SAME(SetAllowMath) SAME(GetAllowMath) SAME(SetFloatToTextProc) SAME(GetFloatToTextProc)
  SAME(DefaultFloatToText) SAME(SetTextToFloatProc) SAME(GetTextToFloatProc)
  SAME(DefaultTextToFloat) SAME(ShowUnits) SAME(GetShowUnits) SAME(WasPercentageChange)
  OLD(SetHelpID_DEPRECATED) OLD(GetHelpID_DEPRECATED) OLD(Help_DEPRECATED) SAME(GetHierarchyList)
  void (*unused)(void); /* always null */
} KIVItemSuite4;

/* Keeps the order of version 4 for the first 127 slots, but ten of them change signature: Create,
   CreateTimer, SetCursorID, GetCursorID and the six for picture IDs now take the newest form
   through SAME. An equal offset is thus no proof that a call fits. Slot 128, empty in version 4,
   becomes AddItem, and nine more slots follow it, which makes 137 in all. */
typedef struct KIVItemSuite5 {
  /* Create is slot 1 and CreateTimer slot 19, as before, but both now take options, and the cursor
     and picture ID slots deal in names as well as IDs. The Help slots stay as 124 to 126; they no
     longer exist in the newest table, hence OLD. The new part runs from AddItem, 128, through
     RemoveItem and the six picture slots, 130 to 135, to the popup dialog pair, 136 and 137. */
  SAME(Create) SAME(Destroy) SAME(SetDrawProc) SAME(GetDrawProc) SAME(DefaultDraw)
  SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack) SAME(SetMask) SAME(GetMask)
  SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify) SAME(SendNotify) SAME(SetNotifierData)
  SAME(GetNotifierData) SAME(SetDestroyProc) SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer)
  SAME(SetUserData) SAME(GetUserData) SAME(GetID) SAME(GetDialog) SAME(GetWindowRef) SAME(GetList)
  SAME(GetChildItem) SAME(SetPluginRef) SAME(GetPluginRef) SAME(SetItemType) SAME(GetItemType)
  SAME(SetItemStyle) SAME(GetItemStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled)
  SAME(Activate) SAME(IsActive) SAME(Known) SAME(IsKnown) SAME(SetLocalRect) SAME(GetLocalRect)
  SAME(SetBoundsRect) SAME(GetBoundsRect) SAME(GetBestSize) SAME(Move) SAME(Size)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect)
  SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID) SAME(GetCursorID)
  SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID) SAME(GetSelectedPictureID)
  SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetTipString) SAME(GetTipString)
  SAME(GetTipStringLength) SAME(EnableTip) SAME(IsTipEnabled) SAME(ShowToolTip) SAME(HideToolTip)
  SAME(SetFont) SAME(GetFont) SAME(SetText) SAME(GetText) SAME(GetTextLength) SAME(SetMaxTextLength)
  SAME(GetMaxTextLength) SAME(SelectAll) SAME(SetSelectionRange) SAME(GetSelectionRange)
  SAME(SetJustify) SAME(GetJustify) SAME(SetUnits) SAME(GetUnits) SAME(SetPrecision)
  SAME(GetPrecision) SAME(SetBooleanValue) SAME(GetBooleanValue) SAME(SetIntValue) SAME(GetIntValue)
  SAME(SetFixedValue) SAME(GetFixedValue) SAME(SetFloatValue) SAME(GetFloatValue)
  SAME(SetMinIntValue) SAME(GetMinIntValue) SAME(SetMinFixedValue) SAME(GetMinFixedValue)
  SAME(SetMaxIntValue) SAME(GetMaxIntValue) SAME(SetMinFloatValue) SAME(GetMinFloatValue)
  SAME(SetMaxFixedValue) SAME(GetMaxFixedValue) SAME(SetMaxFloatValue) SAME(GetMaxFloatValue)
  SAME(SetSmallIncrement) SAME(GetSmallIncrement) SAME(SetLargeIncrement) SAME(GetLargeIncrement)
  SAME(SetAllowUnits) SAME(GetAllowUnits) SAME(SetAllowMath) SAME(GetAllowMath)
  SAME(SetFloatToTextProc) SAME(GetFloatToTextProc) SAME(DefaultFloatToText)
  SAME(SetTextToFloatProc) SAME(GetTextToFloatProc) SAME(DefaultTextToFloat) SAME(ShowUnits)
  SAME(GetShowUnits) SAME(WasPercentageChange) OLD(SetHelpID_DEPRECATED) OLD(GetHelpID_DEPRECATED)
  OLD(Help_DEPRECATED) SAME(GetHierarchyList) SAME(AddItem) SAME(RemoveItem) SAME(SetPicture)
  SAME(GetPicture) SAME(SetSelectedPicture) SAME(GetSelectedPicture) SAME(SetDisabledPicture)
  SAME(GetDisabledPicture) SAME(SetPopupDialog) SAME(GetPopupDialog)
} KIVItemSuite5;

/* Version 5 with eight W slots inserted and six slots added at the end, 151 in all. The insertions
   come in four places, so the distance to version 5 grows along the table: none up to
   SetTipString, slot 64, then up to three after the tip strings, six after the text slots, seven
   after DefaultFloatToTextW and eight after DefaultTextToFloatW. No signature changes. */
typedef struct KIVItemSuite6 {
  /* A few slots show the shift against version 5: SetFont goes from 71 to 74, SetMaxTextLength
     from 76 to 82, SetTextToFloatProc from 118 to 125 and ShowUnits from 121 to 129. Only the two
     Default conversions gain a W slot; the setters and getters of the conversion procs do not. The
     six added slots are the focus pair, 146 and 147, and the two colour pairs, 148 to 151. Version
     9 has the focus pair elsewhere, so its place here must not be carried over. */
  SAME(Create) SAME(Destroy) SAME(SetDrawProc) SAME(GetDrawProc) SAME(DefaultDraw)
  SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack) SAME(SetMask) SAME(GetMask)
  SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify) SAME(SendNotify) SAME(SetNotifierData)
  SAME(GetNotifierData) SAME(SetDestroyProc) SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer)
  SAME(SetUserData) SAME(GetUserData) SAME(GetID) SAME(GetDialog) SAME(GetWindowRef) SAME(GetList)
  SAME(GetChildItem) SAME(SetPluginRef) SAME(GetPluginRef) SAME(SetItemType) SAME(GetItemType)
  SAME(SetItemStyle) SAME(GetItemStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled)
  SAME(Activate) SAME(IsActive) SAME(Known) SAME(IsKnown) SAME(SetLocalRect) SAME(GetLocalRect)
  SAME(SetBoundsRect) SAME(GetBoundsRect) SAME(GetBestSize) SAME(Move) SAME(Size)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect)
  SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID) SAME(GetCursorID)
  SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID) SAME(GetSelectedPictureID)
  SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetTipString) SAME(SetTipStringW)
  SAME(GetTipString) SAME(GetTipStringW) SAME(GetTipStringLength) SAME(GetTipStringLengthW)
  SAME(EnableTip) SAME(IsTipEnabled) SAME(ShowToolTip) SAME(HideToolTip) SAME(SetFont) SAME(GetFont)
  SAME(SetText) SAME(SetTextW) SAME(GetText) SAME(GetTextW) SAME(GetTextLength) SAME(GetTextLengthW)
  SAME(SetMaxTextLength) SAME(GetMaxTextLength) SAME(SelectAll) SAME(SetSelectionRange)
  SAME(GetSelectionRange) SAME(SetJustify) SAME(GetJustify) SAME(SetUnits) SAME(GetUnits)
  SAME(SetPrecision) SAME(GetPrecision) SAME(SetBooleanValue) SAME(GetBooleanValue)
  SAME(SetIntValue) SAME(GetIntValue) SAME(SetFixedValue) SAME(GetFixedValue) SAME(SetFloatValue)
  SAME(GetFloatValue) SAME(SetMinIntValue) SAME(GetMinIntValue) SAME(SetMinFixedValue)
  SAME(GetMinFixedValue) SAME(SetMaxIntValue) SAME(GetMaxIntValue) SAME(SetMinFloatValue)
  SAME(GetMinFloatValue) SAME(SetMaxFixedValue) SAME(GetMaxFixedValue) SAME(SetMaxFloatValue)
  SAME(GetMaxFloatValue) SAME(SetSmallIncrement) SAME(GetSmallIncrement) SAME(SetLargeIncrement)
  SAME(GetLargeIncrement) SAME(SetAllowUnits) SAME(GetAllowUnits) SAME(SetAllowMath)
  SAME(GetAllowMath) SAME(SetFloatToTextProc) SAME(GetFloatToTextProc) SAME(DefaultFloatToText)
  SAME(DefaultFloatToTextW) SAME(SetTextToFloatProc) SAME(GetTextToFloatProc)
  SAME(DefaultTextToFloat) SAME(DefaultTextToFloatW) SAME(ShowUnits) SAME(GetShowUnits)
  SAME(WasPercentageChange) OLD(SetHelpID_DEPRECATED) OLD(GetHelpID_DEPRECATED) OLD(Help_DEPRECATED)
  SAME(GetHierarchyList) SAME(AddItem) SAME(RemoveItem) SAME(SetPicture) SAME(GetPicture)
  SAME(SetSelectedPicture) SAME(GetSelectedPicture) SAME(SetDisabledPicture)
  SAME(GetDisabledPicture) SAME(SetPopupDialog) SAME(GetPopupDialog) SAME(SetWantsFocus)
  SAME(GetWantsFocus) SAME(SetForeColor) SAME(GetForeColor) SAME(SetBackColor) SAME(GetBackColor)
} KIVItemSuite6;

/* Version 6 with eight slots for the rollover state added at the end, 159 in all. Version 6 is an
   exact prefix, so its offsets and signatures hold here without change. The three Help slots are
   still in the middle, as 132 to 134, and have to stay: without them GetHierarchyList would slide
   from 135 to 132, and each slot after it would move by three as well. */
typedef struct KIVItemSuite7 {
  /* The new slots run from SetRolloverPictureID, 152, to IsInRollOverState, 159. Their names are
     spelled in two ways, Rollover in the four picture slots and RollOver in the four for the
     property and the state. SAME looks a slot up by its exact name in KIVItemSuite10, so the
     spelling cannot be made uniform in this list alone. The last of them is a getter that begins
     with Is, like IsVisible and IsEnabled, and pairs with SetInRollOverState. */
  SAME(Create) SAME(Destroy) SAME(SetDrawProc) SAME(GetDrawProc) SAME(DefaultDraw)
  SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack) SAME(SetMask) SAME(GetMask)
  SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify) SAME(SendNotify) SAME(SetNotifierData)
  SAME(GetNotifierData) SAME(SetDestroyProc) SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer)
  SAME(SetUserData) SAME(GetUserData) SAME(GetID) SAME(GetDialog) SAME(GetWindowRef) SAME(GetList)
  SAME(GetChildItem) SAME(SetPluginRef) SAME(GetPluginRef) SAME(SetItemType) SAME(GetItemType)
  SAME(SetItemStyle) SAME(GetItemStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled)
  SAME(Activate) SAME(IsActive) SAME(Known) SAME(IsKnown) SAME(SetLocalRect) SAME(GetLocalRect)
  SAME(SetBoundsRect) SAME(GetBoundsRect) SAME(GetBestSize) SAME(Move) SAME(Size)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect)
  SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID) SAME(GetCursorID)
  SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID) SAME(GetSelectedPictureID)
  SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetTipString) SAME(SetTipStringW)
  SAME(GetTipString) SAME(GetTipStringW) SAME(GetTipStringLength) SAME(GetTipStringLengthW)
  SAME(EnableTip) SAME(IsTipEnabled) SAME(ShowToolTip) SAME(HideToolTip) SAME(SetFont) SAME(GetFont)
  SAME(SetText) SAME(SetTextW) SAME(GetText) SAME(GetTextW) SAME(GetTextLength) SAME(GetTextLengthW)
  SAME(SetMaxTextLength) SAME(GetMaxTextLength) SAME(SelectAll) SAME(SetSelectionRange)
  SAME(GetSelectionRange) SAME(SetJustify) SAME(GetJustify) SAME(SetUnits) SAME(GetUnits)
  SAME(SetPrecision) SAME(GetPrecision) SAME(SetBooleanValue) SAME(GetBooleanValue)
  SAME(SetIntValue) SAME(GetIntValue) SAME(SetFixedValue) SAME(GetFixedValue) SAME(SetFloatValue)
  SAME(GetFloatValue) SAME(SetMinIntValue) SAME(GetMinIntValue) SAME(SetMinFixedValue)
  SAME(GetMinFixedValue) SAME(SetMaxIntValue) SAME(GetMaxIntValue) SAME(SetMinFloatValue)
  SAME(GetMinFloatValue) SAME(SetMaxFixedValue) SAME(GetMaxFixedValue) SAME(SetMaxFloatValue)
  SAME(GetMaxFloatValue) SAME(SetSmallIncrement) SAME(GetSmallIncrement) SAME(SetLargeIncrement)
  SAME(GetLargeIncrement) SAME(SetAllowUnits) SAME(GetAllowUnits) SAME(SetAllowMath)
  SAME(GetAllowMath) SAME(SetFloatToTextProc) SAME(GetFloatToTextProc) SAME(DefaultFloatToText)
  SAME(DefaultFloatToTextW) SAME(SetTextToFloatProc) SAME(GetTextToFloatProc)
  SAME(DefaultTextToFloat) SAME(DefaultTextToFloatW) SAME(ShowUnits) SAME(GetShowUnits)
  SAME(WasPercentageChange) OLD(SetHelpID_DEPRECATED) OLD(GetHelpID_DEPRECATED) OLD(Help_DEPRECATED)
  SAME(GetHierarchyList) SAME(AddItem) SAME(RemoveItem) SAME(SetPicture) SAME(GetPicture)
  SAME(SetSelectedPicture) SAME(GetSelectedPicture) SAME(SetDisabledPicture)
  SAME(GetDisabledPicture) SAME(SetPopupDialog) SAME(GetPopupDialog) SAME(SetWantsFocus)
  SAME(GetWantsFocus) SAME(SetForeColor) SAME(GetForeColor) SAME(SetBackColor) SAME(GetBackColor)
  SAME(SetRolloverPictureID) SAME(GetRolloverPictureID) SAME(SetRolloverPicture)
  SAME(GetRolloverPicture) SAME(SetHasRollOverProperty) SAME(GetHasRollOverProperty)
  SAME(SetInRollOverState) SAME(IsInRollOverState)
} KIVItemSuite7;

/* Version 7 with one slot added at the end, IgnoreForceRoman, 160 in all. Versions 6 and 7 are
   exact prefixes of it. This is the last version with the Help slots and so the last user of OLD.
   Version 9 has 160 slots too, but in another order, so the size of a table does not tell the two
   apart; a caller has to go by the version it asked for. */
typedef struct KIVItemSuite8 {
  /* IgnoreForceRoman is slot 160 here and slot 155 in version 9, where slot 160 is MoveFocusItem.
     A caller that mixed up the two versions would still land on a valid function pointer, only for
     another function, so nothing would show the mistake at the point of the lookup. The first 131
     slots, up to WasPercentageChange, are the same in versions 6 to 9; what lies after them has to
     be checked for each version. */
  SAME(Create) SAME(Destroy) SAME(SetDrawProc) SAME(GetDrawProc) SAME(DefaultDraw)
  SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack) SAME(SetMask) SAME(GetMask)
  SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify) SAME(SendNotify) SAME(SetNotifierData)
  SAME(GetNotifierData) SAME(SetDestroyProc) SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer)
  SAME(SetUserData) SAME(GetUserData) SAME(GetID) SAME(GetDialog) SAME(GetWindowRef) SAME(GetList)
  SAME(GetChildItem) SAME(SetPluginRef) SAME(GetPluginRef) SAME(SetItemType) SAME(GetItemType)
  SAME(SetItemStyle) SAME(GetItemStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled)
  SAME(Activate) SAME(IsActive) SAME(Known) SAME(IsKnown) SAME(SetLocalRect) SAME(GetLocalRect)
  SAME(SetBoundsRect) SAME(GetBoundsRect) SAME(GetBestSize) SAME(Move) SAME(Size)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect)
  SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID) SAME(GetCursorID)
  SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID) SAME(GetSelectedPictureID)
  SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetTipString) SAME(SetTipStringW)
  SAME(GetTipString) SAME(GetTipStringW) SAME(GetTipStringLength) SAME(GetTipStringLengthW)
  SAME(EnableTip) SAME(IsTipEnabled) SAME(ShowToolTip) SAME(HideToolTip) SAME(SetFont) SAME(GetFont)
  SAME(SetText) SAME(SetTextW) SAME(GetText) SAME(GetTextW) SAME(GetTextLength) SAME(GetTextLengthW)
  SAME(SetMaxTextLength) SAME(GetMaxTextLength) SAME(SelectAll) SAME(SetSelectionRange)
  SAME(GetSelectionRange) SAME(SetJustify) SAME(GetJustify) SAME(SetUnits) SAME(GetUnits)
  SAME(SetPrecision) SAME(GetPrecision) SAME(SetBooleanValue) SAME(GetBooleanValue)
  SAME(SetIntValue) SAME(GetIntValue) SAME(SetFixedValue) SAME(GetFixedValue) SAME(SetFloatValue)
  SAME(GetFloatValue) SAME(SetMinIntValue) SAME(GetMinIntValue) SAME(SetMinFixedValue)
  SAME(GetMinFixedValue) SAME(SetMaxIntValue) SAME(GetMaxIntValue) SAME(SetMinFloatValue)
  SAME(GetMinFloatValue) SAME(SetMaxFixedValue) SAME(GetMaxFixedValue) SAME(SetMaxFloatValue)
  SAME(GetMaxFloatValue) SAME(SetSmallIncrement) SAME(GetSmallIncrement) SAME(SetLargeIncrement)
  SAME(GetLargeIncrement) SAME(SetAllowUnits) SAME(GetAllowUnits) SAME(SetAllowMath)
  SAME(GetAllowMath) SAME(SetFloatToTextProc) SAME(GetFloatToTextProc) SAME(DefaultFloatToText)
  SAME(DefaultFloatToTextW) SAME(SetTextToFloatProc) SAME(GetTextToFloatProc)
  SAME(DefaultTextToFloat) SAME(DefaultTextToFloatW) SAME(ShowUnits) SAME(GetShowUnits)
  SAME(WasPercentageChange) OLD(SetHelpID_DEPRECATED) OLD(GetHelpID_DEPRECATED) OLD(Help_DEPRECATED)
  SAME(GetHierarchyList) SAME(AddItem) SAME(RemoveItem) SAME(SetPicture) SAME(GetPicture)
  SAME(SetSelectedPicture) SAME(GetSelectedPicture) SAME(SetDisabledPicture)
  SAME(GetDisabledPicture) SAME(SetPopupDialog) SAME(GetPopupDialog) SAME(SetWantsFocus)
  SAME(GetWantsFocus) SAME(SetForeColor) SAME(GetForeColor) SAME(SetBackColor) SAME(GetBackColor)
  SAME(SetRolloverPictureID) SAME(GetRolloverPictureID) SAME(SetRolloverPicture)
  SAME(GetRolloverPicture) SAME(SetHasRollOverProperty) SAME(GetHasRollOverProperty)
  SAME(SetInRollOverState) SAME(IsInRollOverState) SAME(IgnoreForceRoman)
} KIVItemSuite8;

/* Not an extension of version 8. It drops the three Help slots, moves the focus pair from the
   middle of the tail to near its end, and adds three focus slots after it. Three out and three in
   leave the count at 160. The two versions agree up to WasPercentageChange, slot 131, and from
   GetHierarchyList on, slot 132 here and 135 there, offsets must not be shared. */
typedef struct KIVItemSuite9 {
  /* Past slot 131 the distance to version 8 changes twice. Without the Help slots,
     GetHierarchyList to GetPopupDialog lie three places earlier, the latter as 142 and not 145.
     SetWantsFocus and GetWantsFocus are then missing from their former place, so SetForeColor to
     IgnoreForceRoman lie five places earlier, SetForeColor as 143 and not 148. The focus pair
     follows as 156 and 157, and SetNextFocus, SetFirstFocus and MoveFocusItem end the table as 158
     to 160. All five focus slots thus stand together. */
  SAME(Create) SAME(Destroy) SAME(SetDrawProc) SAME(GetDrawProc) SAME(DefaultDraw)
  SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack) SAME(SetMask) SAME(GetMask)
  SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify) SAME(SendNotify) SAME(SetNotifierData)
  SAME(GetNotifierData) SAME(SetDestroyProc) SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer)
  SAME(SetUserData) SAME(GetUserData) SAME(GetID) SAME(GetDialog) SAME(GetWindowRef) SAME(GetList)
  SAME(GetChildItem) SAME(SetPluginRef) SAME(GetPluginRef) SAME(SetItemType) SAME(GetItemType)
  SAME(SetItemStyle) SAME(GetItemStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled)
  SAME(Activate) SAME(IsActive) SAME(Known) SAME(IsKnown) SAME(SetLocalRect) SAME(GetLocalRect)
  SAME(SetBoundsRect) SAME(GetBoundsRect) SAME(GetBestSize) SAME(Move) SAME(Size)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect)
  SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID) SAME(GetCursorID)
  SAME(SetPictureID) SAME(GetPictureID) SAME(SetSelectedPictureID) SAME(GetSelectedPictureID)
  SAME(SetDisabledPictureID) SAME(GetDisabledPictureID) SAME(SetTipString) SAME(SetTipStringW)
  SAME(GetTipString) SAME(GetTipStringW) SAME(GetTipStringLength) SAME(GetTipStringLengthW)
  SAME(EnableTip) SAME(IsTipEnabled) SAME(ShowToolTip) SAME(HideToolTip) SAME(SetFont) SAME(GetFont)
  SAME(SetText) SAME(SetTextW) SAME(GetText) SAME(GetTextW) SAME(GetTextLength) SAME(GetTextLengthW)
  SAME(SetMaxTextLength) SAME(GetMaxTextLength) SAME(SelectAll) SAME(SetSelectionRange)
  SAME(GetSelectionRange) SAME(SetJustify) SAME(GetJustify) SAME(SetUnits) SAME(GetUnits)
  SAME(SetPrecision) SAME(GetPrecision) SAME(SetBooleanValue) SAME(GetBooleanValue)
  SAME(SetIntValue) SAME(GetIntValue) SAME(SetFixedValue) SAME(GetFixedValue) SAME(SetFloatValue)
  SAME(GetFloatValue) SAME(SetMinIntValue) SAME(GetMinIntValue) SAME(SetMinFixedValue)
  SAME(GetMinFixedValue) SAME(SetMaxIntValue) SAME(GetMaxIntValue) SAME(SetMinFloatValue)
  SAME(GetMinFloatValue) SAME(SetMaxFixedValue) SAME(GetMaxFixedValue) SAME(SetMaxFloatValue)
  SAME(GetMaxFloatValue) SAME(SetSmallIncrement) SAME(GetSmallIncrement) SAME(SetLargeIncrement)
  SAME(GetLargeIncrement) SAME(SetAllowUnits) SAME(GetAllowUnits) SAME(SetAllowMath)
  SAME(GetAllowMath) SAME(SetFloatToTextProc) SAME(GetFloatToTextProc) SAME(DefaultFloatToText)
  SAME(DefaultFloatToTextW) SAME(SetTextToFloatProc) SAME(GetTextToFloatProc)
  SAME(DefaultTextToFloat) SAME(DefaultTextToFloatW) SAME(ShowUnits) SAME(GetShowUnits)
  SAME(WasPercentageChange) SAME(GetHierarchyList) SAME(AddItem) SAME(RemoveItem) SAME(SetPicture)
  SAME(GetPicture) SAME(SetSelectedPicture) SAME(GetSelectedPicture) SAME(SetDisabledPicture)
  SAME(GetDisabledPicture) SAME(SetPopupDialog) SAME(GetPopupDialog) SAME(SetForeColor)
  SAME(GetForeColor) SAME(SetBackColor) SAME(GetBackColor) SAME(SetRolloverPictureID)
  SAME(GetRolloverPictureID) SAME(SetRolloverPicture) SAME(GetRolloverPicture)
  SAME(SetHasRollOverProperty) SAME(GetHasRollOverProperty) SAME(SetInRollOverState)
  SAME(IsInRollOverState) SAME(IgnoreForceRoman) SAME(SetWantsFocus) SAME(GetWantsFocus)
  SAME(SetNextFocus) SAME(SetFirstFocus) SAME(MoveFocusItem)
} KIVItemSuite9;

#undef SAME
#undef OLD
/* clang-format on */

#endif
