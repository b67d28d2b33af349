/* The older version of the PictureStatic suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_PICTURE_STATIC_SUITE_H
#define KIV_LEGACY_ZEL_PICTURE_STATIC_SUITE_H

#include "kiv/ZELPictureStaticSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELPictureStaticSuite2, name);

typedef struct ZELPictureStaticSuite1 {
  SAME(UpCast) SAME(DownCast) SAME(Create) SAME(Destroy)
  /* SetImageListEventHandler without the ID. */
  ZELErr (*SetImageListEventHandler_Deprecated)(ZELPictureStaticRef picture, uint32_t event,
                                                ZELEventProc proc, void* userData);
  SAME(CreateImageList) SAME(AddImageState) SAME(SetCurrentImageState) SAME(GetCurrentImageState)
  SAME(RefreshControl)
} ZELPictureStaticSuite1;

#undef SAME
/* clang-format on */

#endif
