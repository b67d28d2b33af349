/* Check boxes. A click sends kZELEvent_Commit, and turns a mixed box on. */
#ifndef KIV_ZEL_CHECK_BOX_SUITE_H
#define KIV_ZEL_CHECK_BOX_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELCheckBoxSuite "ZEL CheckBox Suite"
#define kZELCheckBoxSuiteVersion 3

enum { kZELCheckBox_Off = 0, kZELCheckBox_On = 1, kZELCheckBox_Mixed = 2 };

typedef struct ZELCheckBoxSuite3 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELCheckBoxRef box, ZELItemRef* item);
  /* The same object as a check box, if it is one. */
  ZELErr (*DownCast)(ZELItemRef item, ZELCheckBoxRef* box);
  /* Makes a visible box that is off. This label is shown as it is, without mnemonic marks. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* label,
                   ZELCheckBoxRef* box);
  /* Sends kZELEvent_Destroy and removes it. */
  ZELErr (*Destroy)(ZELCheckBoxRef box);
  /* Takes 0 or 1. No effect on this platform. */
  ZELErr (*SetButtonStyle)(ZELCheckBoxRef box, int32_t style);
  /* Sends no event. An unknown state changes nothing. */
  ZELErr (*SetSelected)(ZELCheckBoxRef box, uint32_t state);
  /* One of the three states. */
  ZELErr (*GetSelected)(ZELCheckBoxRef box, uint32_t* state);
} ZELCheckBoxSuite3;

typedef ZELCheckBoxSuite3 ZELCheckBoxSuite;

#endif
