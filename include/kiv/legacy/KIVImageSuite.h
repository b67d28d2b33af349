/* Older versions of the Image suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_IMAGE_SUITE_H
#define KIV_LEGACY_IMAGE_SUITE_H

#include "kiv/KIVImageSuite.h"

/* The signatures that the newest version no longer has. Not a published table. */
typedef struct KIVImageSuiteRetired {
  /* The three ways of creating an image, without options. */
  KIVImageRef (*Create_V1)(int32_t width, int32_t height);
  KIVImageRef (*CreateBitmap_V1)(int32_t width, int32_t height);
  KIVImageRef (*CreateOffscreen_V1)(int32_t width, int32_t height);
} KIVImageSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVImageSuite2, name);
#define OLD(name) KIV_SLOT_OF(KIVImageSuiteRetired, name);

typedef struct KIVImageSuite1 {
  OLD(Create_V1) SAME(Destroy) SAME(GetWidth) SAME(GetHeight) SAME(GetByteWidth)
  SAME(GetBitsPerPixel) SAME(BeginBaseAddressAccess) SAME(EndBaseAddressAccess) SAME(BeginKIVDrawer)
  SAME(EndKIVDrawer) SAME(BeginVEKImageAccess) SAME(EndVEKImageAccess) SAME(GetPixel) SAME(SetPixel)
  OLD(CreateBitmap_V1) OLD(CreateOffscreen_V1)
} KIVImageSuite1;

#undef SAME
#undef OLD
/* clang-format on */

#endif
