/* Radio buttons, which the RadioButtonGroup suite ties together. A click selects the button and
 * sends kZELEvent_Commit. */
#ifndef KIV_ZEL_RADIO_BUTTON_SUITE_H
#define KIV_ZEL_RADIO_BUTTON_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELRadioButtonSuite "ZEL RadioButton Suite"
#define kZELRadioButtonSuiteVersion 2

typedef struct ZELRadioButtonSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELRadioButtonRef button, ZELItemRef* item);
  /* The same object as a radio button, if it is one. */
  ZELErr (*DownCast)(ZELItemRef item, ZELRadioButtonRef* button);
  /* Makes a visible, unselected button. This label is shown as it is, without mnemonic marks. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* label,
                   ZELRadioButtonRef* button);
  /* Sends kZELEvent_Destroy and removes it. */
  ZELErr (*Destroy)(ZELRadioButtonRef button);
  /* Selecting deselects the rest of its group. Sends no event. */
  ZELErr (*SetSelected)(ZELRadioButtonRef button, int32_t selected);
  /* 1 or 0. */
  ZELErr (*GetSelected)(ZELRadioButtonRef button, int32_t* selected);
} ZELRadioButtonSuite2;

typedef ZELRadioButtonSuite2 ZELRadioButtonSuite;

#endif
