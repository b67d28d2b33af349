/* Push buttons. A click sends kZELEvent_Commit. */
#ifndef KIV_ZEL_PUSH_BUTTON_SUITE_H
#define KIV_ZEL_PUSH_BUTTON_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELPushButtonSuite "ZEL PushButton Suite"
#define kZELPushButtonSuiteVersion 2

typedef struct ZELPushButtonSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELPushButtonRef button, ZELItemRef* item);
  /* The same object as a push button, if it is one. */
  ZELErr (*DownCast)(ZELItemRef item, ZELPushButtonRef* button);
  /* Makes a visible button. This label is shown as it is, without mnemonic marks. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* label,
                   ZELPushButtonRef* button);
  /* Sends kZELEvent_Destroy and removes it. */
  ZELErr (*Destroy)(ZELPushButtonRef button);
} ZELPushButtonSuite2;

typedef ZELPushButtonSuite2 ZELPushButtonSuite;

#endif
