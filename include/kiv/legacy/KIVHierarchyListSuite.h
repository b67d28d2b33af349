/* Older versions of the Hierarchy List suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_HIERARCHY_LIST_SUITE_H
#define KIV_LEGACY_HIERARCHY_LIST_SUITE_H

#include "kiv/KIVHierarchyListSuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVHierarchyListSuiteRetired {
  /* SetMenuID for a resource of the library itself. */
  void (*SetMenuID_V1)(KIVHierarchyListRef list, int32_t id);
} KIVHierarchyListSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVHierarchyListSuite5, name);
/* Takes a slot from the retired table, which in this suite holds only SetMenuID_V1. Version 1 is
   its one user; versions 2 to 4 take their slots from KIVHierarchyListSuite5 through SAME alone.
   Both macros end at the bottom of this header, so that another suite can define them for its own
   tables. */
#define OLD(name) KIV_SLOT_OF(KIVHierarchyListSuiteRetired, name);

/* Holds 80 slots. The suite has grown only at its end from here to version 4, so each of these
   slots keeps its place in versions 2 to 4. The first slot still differs: it has the old signature
   in this version and the newest one in the others. A table of a later version can therefore not
   stand in for this one, although the offsets agree. */
typedef struct KIVHierarchyListSuite1 {
  /* Only the setter of the menu ID is retired; GetMenuID has the newest signature already. Many
     properties come as three slots, the setter, its Recursive form and the getter, such as
     SetMask, SetMaskRecursive and GetMask in 15 to 17. Some break the pattern and must be left so:
     user data, notifier data and the local left margin have no Recursive form, and
     GetNonLeafEntryWidth and GetGlobalLeftMargin have no setter of their own. */
  OLD(SetMenuID_V1) SAME(GetMenuID) SAME(GetItem) SAME(SetUserData) SAME(GetUserData)
  SAME(SetInitProc) SAME(SetInitProcRecursive) SAME(GetInitProc) SAME(SetDrawProc)
  SAME(SetDrawProcRecursive) SAME(GetDrawProc) SAME(SetTrackProc) SAME(SetTrackProcRecursive)
  SAME(GetTrackProc) SAME(SetMask) SAME(SetMaskRecursive) SAME(GetMask) SAME(SetNotifyProc)
  SAME(SetNotifyProcRecursive) SAME(GetNotifyProc) SAME(SetNotifierData) SAME(GetNotifierData)
  SAME(SetDestroyProc) SAME(SetDestroyProcRecursive) SAME(GetDestroyProc) SAME(SetEntryWidth)
  SAME(SetEntryWidthRecursive) SAME(GetEntryWidth) SAME(GetNonLeafEntryWidth) SAME(SetEntryHeight)
  SAME(SetEntryHeightRecursive) SAME(GetEntryHeight) SAME(SetEntryTextRect)
  SAME(SetEntryTextRectRecursive) SAME(GetEntryTextRect) SAME(SetNonLeafEntryTextRect)
  SAME(SetNonLeafEntryTextRectRecursive) SAME(GetNonLeafEntryTextRect) SAME(InsertEntry)
  SAME(RemoveEntry) SAME(GetEntry) SAME(IndexEntry) SAME(FindEntry) SAME(PickEntry)
  SAME(PickLeafEntry) SAME(GetActiveEntry) SAME(GetActiveLeafEntry) SAME(IndexSelectedEntry)
  SAME(IndexAllSelectedEntriesInHierarchy) SAME(IndexUnNestedSelectedEntriesInHierarchy)
  SAME(NumberOfEntries) SAME(NumberOfSelectedEntries) SAME(NumberOfAllSelectedEntriesInHierarchy)
  SAME(NumberOfUnNestedSelectedEntriesInHierarchy) SAME(GetParentEntry) SAME(GetLocalRect)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToGlobalPoint)
  SAME(GlobalToLocalPoint) SAME(LocalToGlobalRect) SAME(GlobalToLocalRect) SAME(SetIndentationWidth)
  SAME(SetIndentationWidthRecursive) SAME(GetIndentationWidth) SAME(SetLocalLeftMargin)
  SAME(GetLocalLeftMargin) SAME(GetGlobalLeftMargin) SAME(SetDivided) SAME(SetDividedRecursive)
  SAME(GetDivided) SAME(SetFlags) SAME(SetFlagsRecursive) SAME(GetFlags) SAME(Invalidate)
  SAME(IndexLeafEntry) SAME(GetLeafIndex) SAME(NumberOfLeafEntries) SAME(SwapEntries)
  SAME(InsertGivenEntry)
} KIVHierarchyListSuite1;

/* Version 1 with two slots added at the end, 82 in all, and with the newest SetMenuID as slot 1.
   That slot keeps its place but not its parameters: a caller that passes just the list and an ID
   fits version 1 and not this one. */
typedef struct KIVHierarchyListSuite2 {
  /* Slots 2 to 80 are those of version 1, in the same order and with the same signatures.
     UnlinkEntry is slot 81 and DeselectAll slot 82. They stand at the end, and not beside
     RemoveEntry or the slots for selected entries, because a slot put there would move all that
     follow it. */
  SAME(SetMenuID) SAME(GetMenuID) SAME(GetItem) SAME(SetUserData) SAME(GetUserData)
  SAME(SetInitProc) SAME(SetInitProcRecursive) SAME(GetInitProc) SAME(SetDrawProc)
  SAME(SetDrawProcRecursive) SAME(GetDrawProc) SAME(SetTrackProc) SAME(SetTrackProcRecursive)
  SAME(GetTrackProc) SAME(SetMask) SAME(SetMaskRecursive) SAME(GetMask) SAME(SetNotifyProc)
  SAME(SetNotifyProcRecursive) SAME(GetNotifyProc) SAME(SetNotifierData) SAME(GetNotifierData)
  SAME(SetDestroyProc) SAME(SetDestroyProcRecursive) SAME(GetDestroyProc) SAME(SetEntryWidth)
  SAME(SetEntryWidthRecursive) SAME(GetEntryWidth) SAME(GetNonLeafEntryWidth) SAME(SetEntryHeight)
  SAME(SetEntryHeightRecursive) SAME(GetEntryHeight) SAME(SetEntryTextRect)
  SAME(SetEntryTextRectRecursive) SAME(GetEntryTextRect) SAME(SetNonLeafEntryTextRect)
  SAME(SetNonLeafEntryTextRectRecursive) SAME(GetNonLeafEntryTextRect) SAME(InsertEntry)
  SAME(RemoveEntry) SAME(GetEntry) SAME(IndexEntry) SAME(FindEntry) SAME(PickEntry)
  SAME(PickLeafEntry) SAME(GetActiveEntry) SAME(GetActiveLeafEntry) SAME(IndexSelectedEntry)
  SAME(IndexAllSelectedEntriesInHierarchy) SAME(IndexUnNestedSelectedEntriesInHierarchy)
  SAME(NumberOfEntries) SAME(NumberOfSelectedEntries) SAME(NumberOfAllSelectedEntriesInHierarchy)
  SAME(NumberOfUnNestedSelectedEntriesInHierarchy) SAME(GetParentEntry) SAME(GetLocalRect)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToGlobalPoint)
  SAME(GlobalToLocalPoint) SAME(LocalToGlobalRect) SAME(GlobalToLocalRect) SAME(SetIndentationWidth)
  SAME(SetIndentationWidthRecursive) SAME(GetIndentationWidth) SAME(SetLocalLeftMargin)
  SAME(GetLocalLeftMargin) SAME(GetGlobalLeftMargin) SAME(SetDivided) SAME(SetDividedRecursive)
  SAME(GetDivided) SAME(SetFlags) SAME(SetFlagsRecursive) SAME(GetFlags) SAME(Invalidate)
  SAME(IndexLeafEntry) SAME(GetLeafIndex) SAME(NumberOfLeafEntries) SAME(SwapEntries)
  SAME(InsertGivenEntry) SAME(UnlinkEntry) SAME(DeselectAll)
} KIVHierarchyListSuite2;

/* Version 2 with four slots added at the end, 86 in all. Version 2 is an exact prefix of it, first
   slot included, so code that knows only the 82 older slots finds each at its usual offset. */
typedef struct KIVHierarchyListSuite3 {
  /* The added slots are SetBackgroundColor, 83, and three for expanded entries, 84 to 86. Those
     three follow the pattern of the leaf slots 76 to 78: an entry by index, the index of an entry,
     then the number of entries. The two groups lie apart, since the later one could only go at the
     end. */
  SAME(SetMenuID) SAME(GetMenuID) SAME(GetItem) SAME(SetUserData) SAME(GetUserData)
  SAME(SetInitProc) SAME(SetInitProcRecursive) SAME(GetInitProc) SAME(SetDrawProc)
  SAME(SetDrawProcRecursive) SAME(GetDrawProc) SAME(SetTrackProc) SAME(SetTrackProcRecursive)
  SAME(GetTrackProc) SAME(SetMask) SAME(SetMaskRecursive) SAME(GetMask) SAME(SetNotifyProc)
  SAME(SetNotifyProcRecursive) SAME(GetNotifyProc) SAME(SetNotifierData) SAME(GetNotifierData)
  SAME(SetDestroyProc) SAME(SetDestroyProcRecursive) SAME(GetDestroyProc) SAME(SetEntryWidth)
  SAME(SetEntryWidthRecursive) SAME(GetEntryWidth) SAME(GetNonLeafEntryWidth) SAME(SetEntryHeight)
  SAME(SetEntryHeightRecursive) SAME(GetEntryHeight) SAME(SetEntryTextRect)
  SAME(SetEntryTextRectRecursive) SAME(GetEntryTextRect) SAME(SetNonLeafEntryTextRect)
  SAME(SetNonLeafEntryTextRectRecursive) SAME(GetNonLeafEntryTextRect) SAME(InsertEntry)
  SAME(RemoveEntry) SAME(GetEntry) SAME(IndexEntry) SAME(FindEntry) SAME(PickEntry)
  SAME(PickLeafEntry) SAME(GetActiveEntry) SAME(GetActiveLeafEntry) SAME(IndexSelectedEntry)
  SAME(IndexAllSelectedEntriesInHierarchy) SAME(IndexUnNestedSelectedEntriesInHierarchy)
  SAME(NumberOfEntries) SAME(NumberOfSelectedEntries) SAME(NumberOfAllSelectedEntriesInHierarchy)
  SAME(NumberOfUnNestedSelectedEntriesInHierarchy) SAME(GetParentEntry) SAME(GetLocalRect)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToGlobalPoint)
  SAME(GlobalToLocalPoint) SAME(LocalToGlobalRect) SAME(GlobalToLocalRect) SAME(SetIndentationWidth)
  SAME(SetIndentationWidthRecursive) SAME(GetIndentationWidth) SAME(SetLocalLeftMargin)
  SAME(GetLocalLeftMargin) SAME(GetGlobalLeftMargin) SAME(SetDivided) SAME(SetDividedRecursive)
  SAME(GetDivided) SAME(SetFlags) SAME(SetFlagsRecursive) SAME(GetFlags) SAME(Invalidate)
  SAME(IndexLeafEntry) SAME(GetLeafIndex) SAME(NumberOfLeafEntries) SAME(SwapEntries)
  SAME(InsertGivenEntry) SAME(UnlinkEntry) SAME(DeselectAll) SAME(SetBackgroundColor)
  SAME(IndexExpandedEntry) SAME(GetExpandedIndex) SAME(NumberOfExpandedEntries)
} KIVHierarchyListSuite3;

/* Version 3 with two slots added at the end, 88 in all. Versions 2 and 3 are both exact prefixes
   of it. A slot that is added, dropped or swapped in just one of the three lists breaks this, so
   the first 82 slots have to stay alike in all of them. */
typedef struct KIVHierarchyListSuite4 {
  /* StartMultipleItemInvalidate is slot 87 and StopMultipleItemInvalidate slot 88. Callers built
     against version 3 know nothing of them, as their table ends at slot 86, or 86 * 8 = 688 bytes
     with 8-byte function pointers. */
  SAME(SetMenuID) SAME(GetMenuID) SAME(GetItem) SAME(SetUserData) SAME(GetUserData)
  SAME(SetInitProc) SAME(SetInitProcRecursive) SAME(GetInitProc) SAME(SetDrawProc)
  SAME(SetDrawProcRecursive) SAME(GetDrawProc) SAME(SetTrackProc) SAME(SetTrackProcRecursive)
  SAME(GetTrackProc) SAME(SetMask) SAME(SetMaskRecursive) SAME(GetMask) SAME(SetNotifyProc)
  SAME(SetNotifyProcRecursive) SAME(GetNotifyProc) SAME(SetNotifierData) SAME(GetNotifierData)
  SAME(SetDestroyProc) SAME(SetDestroyProcRecursive) SAME(GetDestroyProc) SAME(SetEntryWidth)
  SAME(SetEntryWidthRecursive) SAME(GetEntryWidth) SAME(GetNonLeafEntryWidth) SAME(SetEntryHeight)
  SAME(SetEntryHeightRecursive) SAME(GetEntryHeight) SAME(SetEntryTextRect)
  SAME(SetEntryTextRectRecursive) SAME(GetEntryTextRect) SAME(SetNonLeafEntryTextRect)
  SAME(SetNonLeafEntryTextRectRecursive) SAME(GetNonLeafEntryTextRect) SAME(InsertEntry)
  SAME(RemoveEntry) SAME(GetEntry) SAME(IndexEntry) SAME(FindEntry) SAME(PickEntry)
  SAME(PickLeafEntry) SAME(GetActiveEntry) SAME(GetActiveLeafEntry) SAME(IndexSelectedEntry)
  SAME(IndexAllSelectedEntriesInHierarchy) SAME(IndexUnNestedSelectedEntriesInHierarchy)
  SAME(NumberOfEntries) SAME(NumberOfSelectedEntries) SAME(NumberOfAllSelectedEntriesInHierarchy)
  SAME(NumberOfUnNestedSelectedEntriesInHierarchy) SAME(GetParentEntry) SAME(GetLocalRect)
  SAME(LocalToScreenPoint) SAME(ScreenToLocalPoint) SAME(LocalToGlobalPoint)
  SAME(GlobalToLocalPoint) SAME(LocalToGlobalRect) SAME(GlobalToLocalRect) SAME(SetIndentationWidth)
  SAME(SetIndentationWidthRecursive) SAME(GetIndentationWidth) SAME(SetLocalLeftMargin)
  SAME(GetLocalLeftMargin) SAME(GetGlobalLeftMargin) SAME(SetDivided) SAME(SetDividedRecursive)
  SAME(GetDivided) SAME(SetFlags) SAME(SetFlagsRecursive) SAME(GetFlags) SAME(Invalidate)
  SAME(IndexLeafEntry) SAME(GetLeafIndex) SAME(NumberOfLeafEntries) SAME(SwapEntries)
  SAME(InsertGivenEntry) SAME(UnlinkEntry) SAME(DeselectAll) SAME(SetBackgroundColor)
  SAME(IndexExpandedEntry) SAME(GetExpandedIndex) SAME(NumberOfExpandedEntries)
  SAME(StartMultipleItemInvalidate) SAME(StopMultipleItemInvalidate)
} KIVHierarchyListSuite4;

#undef SAME
#undef OLD
/* clang-format on */

#endif
