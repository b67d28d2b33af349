/* Older versions of the Dialog Group suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_DIALOG_GROUP_SUITE_H
#define KIV_LEGACY_DIALOG_GROUP_SUITE_H

#include "kiv/KIVDialogGroupSuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVDialogGroupSuiteRetired {
  /* One of the two toggles, chosen by the modifier keys now held. */
  void (*ToggleAllFloatingDialogs_DEPRECATED)(void);
} KIVDialogGroupSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVDialogGroupSuite3, name);
#define OLD(name) KIV_SLOT_OF(KIVDialogGroupSuiteRetired, name);

typedef struct KIVDialogGroupSuite1 {
  SAME(GetDialogName) SAME(GetDialogGroupInfo) SAME(SetDialogGroupInfo) SAME(IsStandAlonePalette)
  SAME(IsDockVisible) SAME(IsFrontTab) SAME(IsCollapsed) SAME(SetTabGroup) SAME(CountDialogs)
  SAME(GetNthDialog) SAME(GetNamedDialog) OLD(ToggleAllFloatingDialogs_DEPRECATED)
} KIVDialogGroupSuite1;

typedef struct KIVDialogGroupSuite2 {
  SAME(GetDialogName) SAME(GetDialogGroupInfo) SAME(SetDialogGroupInfo) SAME(IsStandAlonePalette)
  SAME(IsDockVisible) SAME(IsFrontTab) SAME(IsCollapsed) SAME(SetTabGroup) SAME(CountDialogs)
  SAME(GetNthDialog) SAME(GetNamedDialog) OLD(ToggleAllFloatingDialogs_DEPRECATED)
  SAME(ShowAllFloatingDialogs)
} KIVDialogGroupSuite2;

#undef SAME
#undef OLD
/* clang-format on */

#endif
