/* Groups of radio buttons. A group owns none of its members; they are numbered from 1, in the order
 * they were added. Nothing here sends a click. */
#ifndef KIV_ZEL_RADIO_BUTTON_GROUP_SUITE_H
#define KIV_ZEL_RADIO_BUTTON_GROUP_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELRadioButtonGroupSuite "ZEL RadioButtonGroup Suite"
#define kZELRadioButtonGroupSuiteVersion 1

typedef struct ZELRadioButtonGroupSuite1 {
  /* Makes an empty group, the caller's until Destroy. */
  ZELErr (*Create)(ZELRadioButtonGroupRef* group);
  /* The buttons stay as they are, no longer linked. */
  ZELErr (*Destroy)(ZELRadioButtonGroupRef group);
  /* Ignores a button that already has a group. A destroyed button leaves by itself. */
  ZELErr (*AddToGroup)(ZELRadioButtonGroupRef group, ZELRadioButtonRef button);
  /* Deselects every member but that one. */
  ZELErr (*DeselectOthers)(ZELRadioButtonGroupRef group, ZELRadioButtonRef button);
  /* Enables or disables every member. */
  ZELErr (*Enable)(ZELRadioButtonGroupRef group, int32_t enable);
  /* The button keeps its selection. Ignores one that is not a member. */
  ZELErr (*RemoveFromGroup)(ZELRadioButtonGroupRef group, ZELRadioButtonRef button);
  /* Ignores a number that no member has. */
  ZELErr (*SetSelected)(ZELRadioButtonGroupRef group, uint32_t number);
  /* Shows or hides every member. */
  ZELErr (*SetVisibility)(ZELRadioButtonGroupRef group, int32_t visible);
  /* The number of members. */
  ZELErr (*GetGroupSize)(ZELRadioButtonGroupRef group, uint32_t* size);
  /* 0 when no member is selected. */
  ZELErr (*GetSelected)(ZELRadioButtonGroupRef group, uint32_t* number);
  /* 1 when every member is. */
  ZELErr (*IsEnabled)(ZELRadioButtonGroupRef group, int32_t* enabled);
  /* 1 when every member is. */
  ZELErr (*IsVisible)(ZELRadioButtonGroupRef group, int32_t* visible);
} ZELRadioButtonGroupSuite1;

typedef ZELRadioButtonGroupSuite1 ZELRadioButtonGroupSuite;

#endif
