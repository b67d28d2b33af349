/* Images. On this platform one made here has a size and a depth but no pixels; only the image of an
 * icon read from PNG data has any. With a bad reference or a null pointer a procedure does nothing
 * and gives 0 or null, or kWRErr_BadParameter where it returns a code. */
#ifndef KIV_IMAGE_SUITE_H
#define KIV_IMAGE_SUITE_H

#include "kiv/KIVDrawingTypes.h"

#define kKIVImageSuite "KIV Image Suite"
#define kKIVImageSuiteVersion 2

typedef struct KIVImageSuite2 {
  /* An image of 8 bits a pixel, the caller's to destroy. The size is not checked. */
  KIVImageRef (*Create)(int32_t width, int32_t height, int32_t options);
  /* Not for an image that an icon owns. */
  void (*Destroy)(KIVImageRef image);
  /* The size it was made with. */
  int32_t (*GetWidth)(KIVImageRef image);
  int32_t (*GetHeight)(KIVImageRef image);
  /* The bytes of a row, padded to 32 bits. */
  int32_t (*GetByteWidth)(KIVImageRef image);
  /* 8, 1 for a bitmap, or 0 for an offscreen image. */
  int32_t (*GetBitsPerPixel)(KIVImageRef image);
  /* The address of the pixels; null on this platform. */
  void* (*BeginBaseAddressAccess)(KIVImageRef image);
  /* No effect on this platform. */
  void (*EndBaseAddressAccess)(KIVImageRef image);
  /* Lends the image's drawer, which on this platform measures text and draws nothing. Calls nest.
   */
  KIVDrawerRef (*BeginKIVDrawer)(KIVImageRef image);
  /* The last call destroys the drawer; one too many is ignored. */
  void (*EndKIVDrawer)(KIVImageRef image);
  /* On this platform writes only the record's bounds. */
  void (*BeginVEKImageAccess)(KIVImageRef image, KIVVEKImageRecord* record);
  /* No effect on this platform. */
  void (*EndVEKImageAccess)(KIVImageRef image);
  /* Black on this platform. */
  WRErr (*GetPixel)(KIVImageRef image, const KIVPoint* point, KIVRGBColor* color);
  /* No effect on this platform. */
  WRErr (*SetPixel)(KIVImageRef image, const KIVPoint* point, const KIVRGBColor* color);
  /* As Create, with 1 bit a pixel. */
  KIVImageRef (*CreateBitmap)(int32_t width, int32_t height, int32_t options);
  /* As Create, with a depth of 0. */
  KIVImageRef (*CreateOffscreen)(int32_t width, int32_t height, int32_t options);
} KIVImageSuite2;

typedef KIVImageSuite2 KIVImageSuite;

#endif
