/* Identifiers of rectangles, texts and styles. Two made from one name are the same to the toolkit.
 */
#ifndef KIV_ZELID_SUITE_H
#define KIV_ZELID_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELIDSuite "ZEL ID Suite"
#define kZELIDSuiteVersion 1

typedef struct ZELIDSuite1 {
  /* The ID is the caller's until Destroy. */
  ZELErr (*Create)(const char* name, ZELIDRef* id);
  /* Only for an ID from Create. */
  ZELErr (*Destroy)(ZELIDRef id);
} ZELIDSuite1;

typedef ZELIDSuite1 ZELIDSuite;

#endif
