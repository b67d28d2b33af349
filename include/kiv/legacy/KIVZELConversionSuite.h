/* Older versions of the ZEL Conversion suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_ZEL_CONVERSION_SUITE_H
#define KIV_LEGACY_ZEL_CONVERSION_SUITE_H

#include "kiv/KIVZELConversionSuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVZELConversionSuiteRetired {
  /* CreateZELWindow without a parent. */
  KIVDialogRef (*CreateZELWindow_Deprecated)(WRPlugin* plugin, const char* name, int32_t id,
                                             KIVDialogStyle style, KIVDialogInitProc initProc,
                                             void* userData, int32_t options);
  /* ModalZELWindow without a parent. */
  int32_t (*ModalZELWindow_Deprecated)(WRPlugin* plugin, const char* name, int32_t id,
                                       KIVDialogStyle style, KIVDialogInitProc initProc,
                                       void* userData, int32_t options);
} KIVZELConversionSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVZELConversionSuite2, name);
#define OLD(name) KIV_SLOT_OF(KIVZELConversionSuiteRetired, name);

typedef struct KIVZELConversionSuite1 {
  SAME(GetKIVItemRef) SAME(GetZELItemRef) OLD(CreateZELWindow_Deprecated)
  OLD(ModalZELWindow_Deprecated) SAME(GetKIVDialogRef) SAME(GetZELWindowRef) SAME(GetChildItemByID)
  SAME(CreateAdapterForUnadaptedItem)
} KIVZELConversionSuite1;

#undef SAME
#undef OLD
/* clang-format on */

#endif
