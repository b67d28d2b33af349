/* What every window and item has. Setting or getting by an ID that the object does not have gives
 * kZELErr_Failed. */
#ifndef KIV_ZEL_VISUAL_OBJECT_SUITE_H
#define KIV_ZEL_VISUAL_OBJECT_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELVisualObjectSuite "ZEL VisualObject Suite"
#define kZELVisualObjectSuiteVersion 1

typedef struct ZELVisualObjectIDConstants1 {
  ZELIDRef kText_Title; /* a title, a label or a content */
} ZELVisualObjectIDConstants1;

typedef struct ZELVisualObjectSuite1 {
  /* Fills the record; see kZELIDConstantsVersion. */
  ZELErr (*GetIDConstants)(ZELVisualObjectIDConstants1* constants, uint32_t version, uint32_t size);
  /* Moves and sizes the object. A root pane ignores it. A window is centred instead the first time
   * that it would leave the screen, or has no visible application window. */
  ZELErr (*SetRect)(ZELVisualObjectRef object, ZELIDRef id, const WRZELRect* rect);
  /* On a button "&" marks the mnemonic and "&&" is an ampersand. */
  ZELErr (*SetText)(ZELVisualObjectRef object, ZELIDRef id, const uint16_t* text);
  /* 0 is the default font and 64 the host's. No effect on windows and panes. */
  ZELErr (*SetFont)(ZELVisualObjectRef object, int32_t font);
  /* Showing a modal window returns once it has been hidden or destroyed. Hiding can give
   * kZELErr_VisibilityNotValidated. */
  ZELErr (*SetVisibility)(ZELVisualObjectRef object, int32_t visible);
  /* The rectangle of that ID. */
  ZELErr (*GetRect)(ZELVisualObjectRef object, ZELIDRef id, WRZELRect* rect);
  /* 1 when the object has a rectangle of that ID. */
  ZELErr (*HasRect)(ZELVisualObjectRef object, ZELIDRef id, int32_t* has);
  /* The units that GetText needs, terminator included. */
  ZELErr (*GetTextBufferLength)(ZELVisualObjectRef object, ZELIDRef id, uint32_t* length);
  /* Copies at most `length` units; see kZELErr_BufferTooSmall. A button's "&OK" reads "_OK". */
  ZELErr (*GetText)(ZELVisualObjectRef object, ZELIDRef id, uint32_t length, uint16_t* buffer);
  /* 1 when the object has a text of that ID. */
  ZELErr (*HasText)(ZELVisualObjectRef object, ZELIDRef id, int32_t* has);
  /* The object's own flag, whatever its parents' are. */
  ZELErr (*IsVisible)(ZELVisualObjectRef object, int32_t* visible);
} ZELVisualObjectSuite1;

typedef ZELVisualObjectSuite1 ZELVisualObjectSuite;

#endif
