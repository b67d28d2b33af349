/* A titled frame around other controls. */
#ifndef KIV_ZEL_GROUP_BOX_SUITE_H
#define KIV_ZEL_GROUP_BOX_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELGroupBoxSuite "ZEL GroupBox Suite"
#define kZELGroupBoxSuiteVersion 2

typedef struct ZELGroupBoxSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELGroupBoxRef box, ZELItemRef* item);
  /* kZELErr_BadCast, with null written, for an item of another kind. */
  ZELErr (*DownCast)(ZELItemRef item, ZELGroupBoxRef* box);
  /* A group box that belongs to the pane. The title has no mnemonic. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* title,
                   ZELGroupBoxRef* box);
  /* Destroys the box and everything in it. */
  ZELErr (*Destroy)(ZELGroupBoxRef box);
  /* The parent for the controls in the box, which owns it. Null once a client has destroyed it. */
  ZELErr (*GetPane)(ZELGroupBoxRef box, ZELPaneRef* pane);
} ZELGroupBoxSuite2;
typedef ZELGroupBoxSuite2 ZELGroupBoxSuite;

#endif
