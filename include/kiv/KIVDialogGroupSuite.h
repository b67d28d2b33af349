/* Works on tab groups and docks of palettes, and on all floating dialogs at once. Windows on
 * this platform join no group and are not in the list of dialogs. A procedure fails when a
 * reference is null, destroyed or of another kind, or when a pointer is null that it does not
 * say may be. It then changes nothing and gives 0, false or null unless it says otherwise; one
 * with an error code gives 'Parm'. */
#ifndef KIV_DIALOG_GROUP_SUITE_H
#define KIV_DIALOG_GROUP_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVDialogGroupSuite "KIV Dialog Group Suite"
#define kKIVDialogGroupSuiteVersion 3

typedef struct KIVDialogGroupSuite3 {
  /* Gives the dialog's name, which the library owns. Always empty on this platform. */
  WRErr (*GetDialogName)(KIVDialogRef dialog, const char** name);
  /* Gives the dialog's group and its place there. Always null and kKIVPositionCode_None on this
   * platform. */
  WRErr (*GetDialogGroupInfo)(KIVDialogRef dialog, const char** groupName, int32_t* positionCode);
  /* Puts the dialog back where GetDialogGroupInfo found it. Gives 0 even if it could not. No
   * effect on this platform. */
  WRErr (*SetDialogGroupInfo)(KIVDialogRef dialog, const char* groupName, int32_t positionCode);
  /* Whether the code has neither a dock nor a tab position. */
  KIVBoolean (*IsStandAlonePalette)(int32_t positionCode);
  /* Always true. */
  KIVBoolean (*IsDockVisible)(int32_t positionCode);
  /* The code's kKIVPositionCode_FrontTab bit, in place. */
  int32_t (*IsFrontTab)(int32_t positionCode);
  /* The code's kKIVPositionCode_Collapsed bit, in place. */
  int32_t (*IsCollapsed)(int32_t positionCode);
  /* Makes the dialog a tab of the named one. Gives 0 even if it could not. No effect on this
   * platform. */
  WRErr (*SetTabGroup)(KIVDialogRef dialog, const char* groupName, KIVBoolean bringToFront);
  /* Gives the length of the list of dialogs. Always 0 on this platform. */
  WRErr (*CountDialogs)(int32_t* count);
  /* Gives the dialog at the index, counted from 0, or null. */
  WRErr (*GetNthDialog)(int32_t index, KIVDialogRef* dialog);
  /* Gives the first dialog with that name, or null. */
  WRErr (*GetNamedDialog)(const char* name, KIVDialogRef* dialog);
  /* Brings back the floating dialogs that it hid, or else hides them. */
  void (*ToggleAllFloatingDialogs)(void);
  /* The same, leaving those of the no-close styles alone. */
  void (*ToggleAllButNoCloseFloatingDialogs)(void);
  /* Shows or hides all floating dialogs. No effect on this platform. */
  void (*ShowAllFloatingDialogs)(KIVBoolean show);
} KIVDialogGroupSuite3;

#endif
