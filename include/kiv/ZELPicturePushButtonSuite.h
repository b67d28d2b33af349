/* A button that shows one state of its image list. ZELImageSuite.h has the formats and states. */
#ifndef KIV_ZEL_PICTURE_PUSH_BUTTON_SUITE_H
#define KIV_ZEL_PICTURE_PUSH_BUTTON_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELPicturePushButtonSuite "ZEL PicturePushButton Suite"
#define kZELPicturePushButtonSuiteVersion 3

/* Any other number counts as kZELButtonMode_Push. */
enum {
  kZELButtonMode_Push = 0, /* in the selected state only while it is held down */
  kZELButtonMode_Radio = 1 /* stays in the selected state */
};

typedef struct ZELPicturePushButtonSuite3 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELPicturePushButtonRef button, ZELItemRef* item);
  /* kZELErr_BadCast, with null written, for an item of another kind. */
  ZELErr (*DownCast)(ZELItemRef item, ZELPicturePushButtonRef* button);
  /* A button without an image list that belongs to the pane. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, uint32_t mode,
                   ZELPicturePushButtonRef* button);
  /* Destroys the button and its image list. */
  ZELErr (*Destroy)(ZELPicturePushButtonRef button);
  /* Has the procedure called for an event of the image list, which is kZELEvent_DrawImageState with
   * a null target. `userData` and `handlerID` may be null. kZELErr_Failed without a list. */
  ZELErr (*SetImageListEventHandler)(ZELPicturePushButtonRef button, uint32_t event,
                                     ZELEventProc proc, void* userData, uint32_t* handlerID);
  /* An unknown ID is ignored. kZELErr_Failed without a list. */
  ZELErr (*RemoveImageListEventHandler)(ZELPicturePushButtonRef button, uint32_t handlerID);
  /* Replaces the image list, with its states and handlers. A refused format keeps the old one. */
  ZELErr (*CreateImageList)(ZELPicturePushButtonRef button, uint32_t format, uint32_t width,
                            uint32_t height, uint32_t bitDepth);
  /* Replaces any handle that the state had; a null pixbuf draws nothing. kZELErr_Failed without a
   * list. */
  ZELErr (*AddImageState)(ZELPicturePushButtonRef button, uint32_t state, void* handle);
  /* States 2 and 4 press the button and send kZELEvent_ButtonDown; the others release it and send
   * kZELEvent_ButtonUp. */
  ZELErr (*SetCurrentImageState)(ZELPicturePushButtonRef button, uint32_t state);
  /* The mode given to Create. */
  ZELErr (*GetButtonOperationMode)(ZELPicturePushButtonRef button, uint32_t* mode);
  /* At first 0. */
  ZELErr (*GetCurrentImageState)(ZELPicturePushButtonRef button, uint32_t* state);
  /* Has the picture drawn again. */
  ZELErr (*RefreshControl)(ZELPicturePushButtonRef button);
} ZELPicturePushButtonSuite3;
typedef ZELPicturePushButtonSuite3 ZELPicturePushButtonSuite;

#endif
