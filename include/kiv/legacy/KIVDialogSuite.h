/* Older versions of the Dialog suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_DIALOG_SUITE_H
#define KIV_LEGACY_DIALOG_SUITE_H

#include "kiv/KIVDialogSuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVDialogSuiteRetired {
  /* Create with options 0. */
  KIVDialogRef (*Create_V3)(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                            KIVDialogInitProc initProc, void* userData);
  /* Modal with no name and options 0. */
  int32_t (*Modal_V2)(WRPlugin* plugin, int32_t id, KIVDialogStyle style,
                      KIVDialogInitProc initProc, void* userData);
  /* CreateTimer without options. */
  KIVTimerID (*CreateTimer_V3)(KIVDialogRef dialog, uint32_t delay, uint32_t abortMask,
                               KIVDialogTimerProc timerProc, KIVDialogTimerAbortProc abortProc);
  /* CreateItem with options 0. */
  KIVItemRef (*CreateItem_V3)(KIVDialogRef dialog, int32_t id, const char* itemType,
                              const KIVRect* bounds, KIVItemInitProc initProc, void* userData);
  /* Modal with options 0. */
  int32_t (*Modal_V3)(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                      KIVDialogInitProc initProc, void* userData);
} KIVDialogSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVDialogSuite9, name);
#define OLD(name) KIV_SLOT_OF(KIVDialogSuiteRetired, name);

typedef struct KIVDialogSuite2 {
  OLD(Create_V3) OLD(Modal_V2) SAME(Destroy) SAME(SetDrawProc) SAME(GetDrawProc) SAME(DefaultDraw)
  SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack) SAME(SetMask) SAME(GetMask)
  SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify) SAME(SendNotify) SAME(SetNotifierData)
  SAME(GetNotifierData) SAME(SetDestroyProc) SAME(GetDestroyProc) OLD(CreateTimer_V3)
  SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData) SAME(GetDialogName) SAME(GetID)
  SAME(GetPluginRef) SAME(GetWindowRef) SAME(SetDialogStyle) SAME(GetDialogStyle) SAME(Show)
  SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate) SAME(IsActive) SAME(SetLocalRect)
  SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect) SAME(Move) SAME(Size)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect) SAME(ScreenToLocalRect)
  SAME(Invalidate) SAME(Update) SAME(SetCursorID) SAME(GetCursorID) SAME(SetFont) SAME(GetFont)
  SAME(SetText) SAME(GetText) SAME(GetTextLength) SAME(SetMinWidth) SAME(GetMinWidth)
  SAME(SetMinHeight) SAME(GetMinHeight) SAME(SetMaxWidth) SAME(GetMaxWidth) SAME(SetMaxHeight)
  SAME(GetMaxHeight) SAME(SetHorizontalIncrement) SAME(GetHorizontalIncrement)
  SAME(SetVerticalIncrement) SAME(GetVerticalIncrement) SAME(GetItem) OLD(CreateItem_V3)
  SAME(DestroyItem) SAME(GetNextItem) SAME(GetPreviousItem) SAME(SetDefaultItemID)
  SAME(GetDefaultItemID) SAME(SetCancelItemID) SAME(GetCancelItemID) SAME(EndModal)
  SAME(RegisterItemType) SAME(UnregisterItemType) SAME(LoadToolTips) SAME(SetHelpID_DEPRECATED)
  SAME(GetHelpID_DEPRECATED) SAME(Help_DEPRECATED) SAME(IsCollapsed)
} KIVDialogSuite2;

typedef struct KIVDialogSuite3 {
  OLD(Create_V3) OLD(Modal_V3) SAME(DisplayAsModal) SAME(Destroy) SAME(SetDrawProc)
  SAME(GetDrawProc) SAME(DefaultDraw) SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify)
  SAME(SendNotify) SAME(SetNotifierData) SAME(GetNotifierData) SAME(SetDestroyProc)
  SAME(GetDestroyProc) OLD(CreateTimer_V3) SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData)
  SAME(GetDialogName) SAME(GetID) SAME(GetPluginRef) SAME(GetWindowRef) SAME(SetDialogStyle)
  SAME(GetDialogStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate)
  SAME(IsActive) SAME(SetLocalRect) SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect)
  SAME(Move) SAME(Size) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect)
  SAME(ScreenToLocalRect) SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID)
  SAME(GetCursorID) SAME(SetFont) SAME(GetFont) SAME(SetText) SAME(GetText) SAME(GetTextLength)
  SAME(SetMinWidth) SAME(GetMinWidth) SAME(SetMinHeight) SAME(GetMinHeight) SAME(SetMaxWidth)
  SAME(GetMaxWidth) SAME(SetMaxHeight) SAME(GetMaxHeight) SAME(SetHorizontalIncrement)
  SAME(GetHorizontalIncrement) SAME(SetVerticalIncrement) SAME(GetVerticalIncrement) SAME(GetItem)
  OLD(CreateItem_V3) SAME(DestroyItem) SAME(GetNextItem) SAME(GetPreviousItem)
  SAME(SetDefaultItemID) SAME(GetDefaultItemID) SAME(SetCancelItemID) SAME(GetCancelItemID)
  SAME(EndModal) SAME(RegisterItemType) SAME(UnregisterItemType) SAME(LoadToolTips)
  SAME(SetHelpID_DEPRECATED) SAME(GetHelpID_DEPRECATED) SAME(Help_DEPRECATED) SAME(IsCollapsed)
} KIVDialogSuite3;

typedef struct KIVDialogSuite4 {
  SAME(Create) SAME(Modal) SAME(PopupModal) SAME(DisplayAsModal) SAME(Destroy) SAME(SetDrawProc)
  SAME(GetDrawProc) SAME(DefaultDraw) SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify)
  SAME(SendNotify) SAME(SetNotifierData) SAME(GetNotifierData) SAME(SetDestroyProc)
  SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData)
  SAME(GetDialogName) SAME(GetID) SAME(GetPluginRef) SAME(GetWindowRef) SAME(SetDialogStyle)
  SAME(GetDialogStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate)
  SAME(IsActive) SAME(SetLocalRect) SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect)
  SAME(Move) SAME(Size) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect)
  SAME(ScreenToLocalRect) SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID)
  SAME(GetCursorID) SAME(SetFont) SAME(GetFont) SAME(SetText) SAME(GetText) SAME(GetTextLength)
  SAME(SetMinWidth) SAME(GetMinWidth) SAME(SetMinHeight) SAME(GetMinHeight) SAME(SetMaxWidth)
  SAME(GetMaxWidth) SAME(SetMaxHeight) SAME(GetMaxHeight) SAME(SetHorizontalIncrement)
  SAME(GetHorizontalIncrement) SAME(SetVerticalIncrement) SAME(GetVerticalIncrement) SAME(GetItem)
  SAME(CreateItem) SAME(DestroyItem) SAME(GetNextItem) SAME(GetPreviousItem) SAME(SetDefaultItemID)
  SAME(GetDefaultItemID) SAME(SetCancelItemID) SAME(GetCancelItemID) SAME(EndModal)
  SAME(RegisterItemType) SAME(UnregisterItemType) SAME(LoadToolTips) SAME(SetHelpID_DEPRECATED)
  SAME(GetHelpID_DEPRECATED) SAME(Help_DEPRECATED) SAME(IsCollapsed) SAME(CreateGroupInDialog)
  SAME(SetWindowRef) SAME(SetDialogName)
} KIVDialogSuite4;

typedef struct KIVDialogSuite5 {
  SAME(Create) SAME(Modal) SAME(PopupModal) SAME(DisplayAsModal) SAME(Destroy) SAME(SetDrawProc)
  SAME(GetDrawProc) SAME(DefaultDraw) SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify)
  SAME(SendNotify) SAME(SetNotifierData) SAME(GetNotifierData) SAME(SetDestroyProc)
  SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData)
  SAME(GetDialogName) SAME(GetID) SAME(GetPluginRef) SAME(GetWindowRef) SAME(SetDialogStyle)
  SAME(GetDialogStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate)
  SAME(IsActive) SAME(SetLocalRect) SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect)
  SAME(Move) SAME(Size) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect)
  SAME(ScreenToLocalRect) SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID)
  SAME(GetCursorID) SAME(SetFont) SAME(GetFont) SAME(SetText) SAME(GetText) SAME(GetTextLength)
  SAME(SetMinWidth) SAME(GetMinWidth) SAME(SetMinHeight) SAME(GetMinHeight) SAME(SetMaxWidth)
  SAME(GetMaxWidth) SAME(SetMaxHeight) SAME(GetMaxHeight) SAME(SetHorizontalIncrement)
  SAME(GetHorizontalIncrement) SAME(SetVerticalIncrement) SAME(GetVerticalIncrement) SAME(GetItem)
  SAME(CreateItem) SAME(DestroyItem) SAME(GetNextItem) SAME(GetPreviousItem) SAME(SetDefaultItemID)
  SAME(GetDefaultItemID) SAME(SetCancelItemID) SAME(GetCancelItemID) SAME(EndModal)
  SAME(RegisterItemType) SAME(UnregisterItemType) SAME(LoadToolTips) SAME(SetHelpID_DEPRECATED)
  SAME(GetHelpID_DEPRECATED) SAME(Help_DEPRECATED) SAME(IsCollapsed) SAME(CreateGroupInDialog)
  SAME(SetWindowRef) SAME(SetDialogName) SAME(IsDialogContextHidden)
} KIVDialogSuite5;

typedef struct KIVDialogSuite6 {
  SAME(Create) SAME(Modal) SAME(PopupModal) SAME(DisplayAsModal) SAME(Destroy) SAME(SetDrawProc)
  SAME(GetDrawProc) SAME(DefaultDraw) SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify)
  SAME(SendNotify) SAME(SetNotifierData) SAME(GetNotifierData) SAME(SetDestroyProc)
  SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData)
  SAME(GetDialogName) SAME(GetID) SAME(GetPluginRef) SAME(GetWindowRef) SAME(SetDialogStyle)
  SAME(GetDialogStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate)
  SAME(IsActive) SAME(SetLocalRect) SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect)
  SAME(Move) SAME(Size) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect)
  SAME(ScreenToLocalRect) SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID)
  SAME(GetCursorID) SAME(SetFont) SAME(GetFont) SAME(SetText) SAME(GetText) SAME(GetTextLength)
  SAME(SetMinWidth) SAME(GetMinWidth) SAME(SetMinHeight) SAME(GetMinHeight) SAME(SetMaxWidth)
  SAME(GetMaxWidth) SAME(SetMaxHeight) SAME(GetMaxHeight) SAME(SetHorizontalIncrement)
  SAME(GetHorizontalIncrement) SAME(SetVerticalIncrement) SAME(GetVerticalIncrement) SAME(GetItem)
  SAME(CreateItem) SAME(DestroyItem) SAME(GetNextItem) SAME(GetPreviousItem) SAME(SetDefaultItemID)
  SAME(GetDefaultItemID) SAME(SetCancelItemID) SAME(GetCancelItemID) SAME(EndModal)
  SAME(RegisterItemType) SAME(UnregisterItemType) SAME(LoadToolTips) SAME(SetHelpID_DEPRECATED)
  SAME(GetHelpID_DEPRECATED) SAME(Help_DEPRECATED) SAME(IsCollapsed) SAME(CreateGroupInDialog)
  SAME(SetWindowRef) SAME(SetDialogName) SAME(IsDialogContextHidden) SAME(SetUpdateEnabled)
  SAME(IsUpdateEnabled) SAME(SetForcedOnScreen) SAME(IsForcedOnScreen) SAME(DisplayAsPopupModal)
} KIVDialogSuite6;

typedef struct KIVDialogSuite7 {
  SAME(Create) SAME(Modal) SAME(PopupModal) SAME(DisplayAsModal) SAME(Destroy) SAME(SetDrawProc)
  SAME(GetDrawProc) SAME(DefaultDraw) SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify)
  SAME(SendNotify) SAME(SetNotifierData) SAME(GetNotifierData) SAME(SetDestroyProc)
  SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData)
  SAME(GetDialogName) SAME(GetID) SAME(GetPluginRef) SAME(GetWindowRef) SAME(SetDialogStyle)
  SAME(GetDialogStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate)
  SAME(IsActive) SAME(SetLocalRect) SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect)
  SAME(Move) SAME(Size) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect)
  SAME(ScreenToLocalRect) SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID)
  SAME(GetCursorID) SAME(SetFont) SAME(GetFont) SAME(SetText) SAME(SetTextW) SAME(GetText)
  SAME(GetTextW) SAME(GetTextLength) SAME(GetTextLengthW) SAME(SetMinWidth) SAME(GetMinWidth)
  SAME(SetMinHeight) SAME(GetMinHeight) SAME(SetMaxWidth) SAME(GetMaxWidth) SAME(SetMaxHeight)
  SAME(GetMaxHeight) SAME(SetHorizontalIncrement) SAME(GetHorizontalIncrement)
  SAME(SetVerticalIncrement) SAME(GetVerticalIncrement) SAME(GetItem) SAME(CreateItem)
  SAME(DestroyItem) SAME(GetNextItem) SAME(GetPreviousItem) SAME(SetDefaultItemID)
  SAME(GetDefaultItemID) SAME(SetCancelItemID) SAME(GetCancelItemID) SAME(EndModal)
  SAME(RegisterItemType) SAME(UnregisterItemType) SAME(LoadToolTips) SAME(SetHelpID_DEPRECATED)
  SAME(GetHelpID_DEPRECATED) SAME(Help_DEPRECATED) SAME(IsCollapsed) SAME(CreateGroupInDialog)
  SAME(SetWindowRef) SAME(SetDialogName) SAME(IsDialogContextHidden) SAME(SetUpdateEnabled)
  SAME(IsUpdateEnabled) SAME(SetForcedOnScreen) SAME(IsForcedOnScreen) SAME(DisplayAsPopupModal)
} KIVDialogSuite7;

typedef struct KIVDialogSuite8 {
  SAME(Create) SAME(Modal) SAME(PopupModal) SAME(DisplayAsModal) SAME(Destroy) SAME(SetDrawProc)
  SAME(GetDrawProc) SAME(DefaultDraw) SAME(SetTrackProc) SAME(GetTrackProc) SAME(DefaultTrack)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(DefaultNotify)
  SAME(SendNotify) SAME(SetNotifierData) SAME(GetNotifierData) SAME(SetDestroyProc)
  SAME(GetDestroyProc) SAME(CreateTimer) SAME(AbortTimer) SAME(SetUserData) SAME(GetUserData)
  SAME(GetDialogName) SAME(GetID) SAME(GetPluginRef) SAME(GetWindowRef) SAME(SetDialogStyle)
  SAME(GetDialogStyle) SAME(Show) SAME(IsVisible) SAME(Enable) SAME(IsEnabled) SAME(Activate)
  SAME(IsActive) SAME(SetLocalRect) SAME(GetLocalRect) SAME(SetBoundsRect) SAME(GetBoundsRect)
  SAME(Move) SAME(Size) SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToScreenRect)
  SAME(ScreenToLocalRect) SAME(Invalidate) SAME(InvalidateRect) SAME(Update) SAME(SetCursorID)
  SAME(GetCursorID) SAME(SetFont) SAME(GetFont) SAME(SetText) SAME(SetTextW) SAME(GetText)
  SAME(GetTextW) SAME(GetTextLength) SAME(GetTextLengthW) SAME(SetMinWidth) SAME(GetMinWidth)
  SAME(SetMinHeight) SAME(GetMinHeight) SAME(SetMaxWidth) SAME(GetMaxWidth) SAME(SetMaxHeight)
  SAME(GetMaxHeight) SAME(SetHorizontalIncrement) SAME(GetHorizontalIncrement)
  SAME(SetVerticalIncrement) SAME(GetVerticalIncrement) SAME(GetItem) SAME(CreateItem)
  SAME(DestroyItem) SAME(GetNextItem) SAME(GetPreviousItem) SAME(SetDefaultItemID)
  SAME(GetDefaultItemID) SAME(SetCancelItemID) SAME(GetCancelItemID) SAME(EndModal)
  SAME(RegisterItemType) SAME(UnregisterItemType) SAME(LoadToolTips) SAME(SetHelpID_DEPRECATED)
  SAME(GetHelpID_DEPRECATED) SAME(Help_DEPRECATED) SAME(IsCollapsed) SAME(CreateGroupInDialog)
  SAME(SetWindowRef) SAME(SetDialogName) SAME(IsDialogContextHidden) SAME(SetUpdateEnabled)
  SAME(IsUpdateEnabled) SAME(SetForcedOnScreen) SAME(IsForcedOnScreen) SAME(DisplayAsPopupModal)
  SAME(DEPRECATED_AdjustItemTabOrder)
} KIVDialogSuite8;

#undef SAME
#undef OLD
/* clang-format on */

#endif
