/* Free-standing images: sets of picture handles of one size, by state number. The formats and
 * states here are also those of the image lists that controls own. */
#ifndef KIV_ZEL_IMAGE_SUITE_H
#define KIV_ZEL_IMAGE_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELImageSuite "ZEL Image Suite"
#define kZELImageSuiteVersion 2

/* Any other format gives kZELErr_Failed. */
enum {
  /* A handle is any pointer; a handler of kZELEvent_DrawImageState draws it. */
  kZELImageFormat_ClientDrawn = 1,
  /* In these two a handle is a GdkPixbuf. The image holds a reference of its own. No suite hands
   * out pixbufs: make them with the GDK that the host has loaded into the process. A handle that
   * is not a pixbuf is not checked, and is used as one. */
  kZELImageFormat_Pixbuf = 4,
  kZELImageFormat_AlternatePixbuf = 5
};

/* The states that picture controls choose by themselves. */
enum {
  kZELImageState_Normal = 1, /* also drawn in place of a state that the list lacks */
  kZELImageState_Selected = 2,
  kZELImageState_Disabled = 5
};

typedef struct ZELImageSuite2 {
  /* An image without states, which the caller destroys. The bit depth has no effect. */
  ZELErr (*Create)(ZELImageRef* image, uint32_t format, uint32_t width, uint32_t height,
                   uint32_t bitDepth);
  /* Destroys the image and lets go of its pixbufs. */
  ZELErr (*Destroy)(ZELImageRef image);
  /* Replaces any handle that the state had. A null handle gives kZELErr_BadArgument. */
  ZELErr (*AddImageState)(ZELImageRef image, uint32_t state, void* handle);
  /* An unknown state is ignored. */
  ZELErr (*DeleteImageState)(ZELImageRef image, uint32_t state);
  /* The height given to Create. */
  ZELErr (*GetImageHeight)(ZELImageRef image, uint32_t* height);
  /* The width given to Create. */
  ZELErr (*GetImageWidth)(ZELImageRef image, uint32_t* width);
  /* Writes 1 or 0. */
  ZELErr (*DoesImageStateExist)(ZELImageRef image, uint32_t state, KIVBoolean* exists);
} ZELImageSuite2;
typedef ZELImageSuite2 ZELImageSuite;

#endif
