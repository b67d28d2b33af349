/* The older version of the PicturePushButton suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_PICTURE_PUSH_BUTTON_SUITE_H
#define KIV_LEGACY_ZEL_PICTURE_PUSH_BUTTON_SUITE_H

#include "kiv/ZELPicturePushButtonSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELPicturePushButtonSuite3, name);

typedef struct ZELPicturePushButtonSuite2 {
  SAME(UpCast) SAME(DownCast) SAME(Create) SAME(Destroy)
  /* SetImageListEventHandler without the ID. */
  ZELErr (*SetImageListEventHandler_Deprecated)(ZELPicturePushButtonRef button, uint32_t event,
                                                ZELEventProc proc, void* userData);
  SAME(CreateImageList) SAME(AddImageState) SAME(SetCurrentImageState) SAME(GetButtonOperationMode)
  SAME(GetCurrentImageState) SAME(RefreshControl)
} ZELPicturePushButtonSuite2;

#undef SAME
/* clang-format on */

#endif
