/* A picture that shows one state of its image list. ZELImageSuite.h has the formats and states. */
#ifndef KIV_ZEL_PICTURE_STATIC_SUITE_H
#define KIV_ZEL_PICTURE_STATIC_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELPictureStaticSuite "ZEL PictureStatic Suite"
#define kZELPictureStaticSuiteVersion 2

typedef struct ZELPictureStaticSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELPictureStaticRef picture, ZELItemRef* item);
  /* kZELErr_BadCast, with null written, for an item of another kind. */
  ZELErr (*DownCast)(ZELItemRef item, ZELPictureStaticRef* picture);
  /* A picture without an image list that belongs to the pane. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, ZELPictureStaticRef* picture);
  /* Destroys the picture and its image list. */
  ZELErr (*Destroy)(ZELPictureStaticRef picture);
  /* Has the procedure called for an event of the image list, which is kZELEvent_DrawImageState with
   * a null target. `userData` and `handlerID` may be null. kZELErr_Failed without a list. */
  ZELErr (*SetImageListEventHandler)(ZELPictureStaticRef picture, uint32_t event, ZELEventProc proc,
                                     void* userData, uint32_t* handlerID);
  /* An unknown ID is ignored. kZELErr_Failed without a list. */
  ZELErr (*RemoveImageListEventHandler)(ZELPictureStaticRef picture, uint32_t handlerID);
  /* Replaces the image list, with its states and handlers. A refused format keeps the old one. */
  ZELErr (*CreateImageList)(ZELPictureStaticRef picture, uint32_t format, uint32_t width,
                            uint32_t height, uint32_t bitDepth);
  /* Replaces any handle that the state had; a null pixbuf draws nothing. kZELErr_Failed without a
   * list. */
  ZELErr (*AddImageState)(ZELPictureStaticRef picture, uint32_t state, void* handle);
  /* The state to show while the picture is enabled. */
  ZELErr (*SetCurrentImageState)(ZELPictureStaticRef picture, uint32_t state);
  /* At first 0. */
  ZELErr (*GetCurrentImageState)(ZELPictureStaticRef picture, uint32_t* state);
  /* Has the picture drawn again. */
  ZELErr (*RefreshControl)(ZELPictureStaticRef picture);
} ZELPictureStaticSuite2;
typedef ZELPictureStaticSuite2 ZELPictureStaticSuite;

#endif
