/* Groups radio buttons so that at most one of them is on. Every procedure gives 0, or 'Parm'
 * for a null output and for a reference that is null, destroyed or of another kind. Outputs are
 * written only on success. */
#ifndef KIV_RADIO_GROUP_SUITE_H
#define KIV_RADIO_GROUP_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVRadioGroupSuite "KIV Radio Group Suite"
#define kKIVRadioGroupSuiteVersion 1

typedef struct KIVRadioGroupSuite1 {
  /* Makes an empty group, which outlives the dialog: the client ends it with Destroy, and under
   * ModalZELWindow does so in the dialog's destroy procedure. */
  WRErr (*Create)(KIVDialogRef dialog, KIVRadioGroupRef* group);
  /* Destroys the group; its buttons stay. 'Parm' once the dialog is gone, and the group stays. */
  WRErr (*Destroy)(KIVDialogRef dialog, KIVRadioGroupRef group);
  /* Adds a radio button. Any other item is ignored. */
  WRErr (*Add)(KIVRadioGroupRef group, KIVItemRef item);
  /* Removes a member. Any other item is ignored. */
  WRErr (*Remove)(KIVRadioGroupRef group, KIVItemRef item);
  /* Gives the item's group, or null. */
  WRErr (*GetForItem)(KIVItemRef item, KIVRadioGroupRef* group);
} KIVRadioGroupSuite1;

#endif
