/* Older versions of the List suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_LIST_SUITE_H
#define KIV_LEGACY_LIST_SUITE_H

#include "kiv/KIVListSuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVListSuiteRetired {
  /* SetMenuID for a resource of the library itself. */
  void (*SetMenuID_V1)(KIVListRef list, int32_t id);
} KIVListSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVListSuite4, name);
#define OLD(name) KIV_SLOT_OF(KIVListSuiteRetired, name);

typedef struct KIVListSuite1 {
  OLD(SetMenuID_V1) SAME(GetMenuID) SAME(GetItem) SAME(SetUserData) SAME(GetUserData)
  SAME(SetInitProc) SAME(GetInitProc) SAME(SetDrawProc) SAME(GetDrawProc) SAME(SetTrackProc)
  SAME(GetTrackProc) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(SetDestroyProc)
  SAME(GetDestroyProc) SAME(SetEntryWidth) SAME(GetEntryWidth) SAME(SetEntryHeight)
  SAME(GetEntryHeight) SAME(SetEntryTextRect) SAME(GetEntryTextRect) SAME(InsertEntry)
  SAME(RemoveEntry) SAME(GetEntry) SAME(IndexEntry) SAME(FindEntry) SAME(PickEntry)
  SAME(GetActiveEntry) SAME(IndexSelectedEntry) SAME(NumberOfEntries) SAME(NumberOfSelectedEntries)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifierData) SAME(GetNotifierData)
} KIVListSuite1;

typedef struct KIVListSuite2 {
  SAME(SetMenuID) SAME(GetMenuID) SAME(GetItem) SAME(SetUserData) SAME(GetUserData)
  SAME(SetInitProc) SAME(GetInitProc) SAME(SetDrawProc) SAME(GetDrawProc) SAME(SetTrackProc)
  SAME(GetTrackProc) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(SetDestroyProc)
  SAME(GetDestroyProc) SAME(SetEntryWidth) SAME(GetEntryWidth) SAME(SetEntryHeight)
  SAME(GetEntryHeight) SAME(SetEntryTextRect) SAME(GetEntryTextRect) SAME(InsertEntry)
  SAME(RemoveEntry) SAME(GetEntry) SAME(IndexEntry) SAME(FindEntry) SAME(PickEntry)
  SAME(GetActiveEntry) SAME(IndexSelectedEntry) SAME(NumberOfEntries) SAME(NumberOfSelectedEntries)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifierData) SAME(GetNotifierData)
} KIVListSuite2;

typedef struct KIVListSuite3 {
  SAME(SetMenuID) SAME(GetMenuID) SAME(GetItem) SAME(SetUserData) SAME(GetUserData)
  SAME(SetInitProc) SAME(GetInitProc) SAME(SetDrawProc) SAME(GetDrawProc) SAME(SetTrackProc)
  SAME(GetTrackProc) SAME(SetNotifyProc) SAME(GetNotifyProc) SAME(SetDestroyProc)
  SAME(GetDestroyProc) SAME(SetEntryWidth) SAME(GetEntryWidth) SAME(SetEntryHeight)
  SAME(GetEntryHeight) SAME(SetEntryTextRect) SAME(GetEntryTextRect) SAME(InsertEntry)
  SAME(RemoveEntry) SAME(GetEntry) SAME(IndexEntry) SAME(FindEntry) SAME(PickEntry)
  SAME(GetActiveEntry) SAME(IndexSelectedEntry) SAME(NumberOfEntries) SAME(NumberOfSelectedEntries)
  SAME(SetMask) SAME(GetMask) SAME(SetNotifierData) SAME(GetNotifierData) SAME(SetBackgroundColor)
  SAME(SelectByText)
} KIVListSuite3;

#undef SAME
#undef OLD
/* clang-format on */

#endif
