/* Older versions of the Custom Resource suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_CUSTOM_RESOURCE_SUITE_H
#define KIV_LEGACY_CUSTOM_RESOURCE_SUITE_H

#include "kiv/KIVCustomResourceSuite.h"

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVCustomResourceSuite3, name);

typedef struct KIVCustomResourceSuite1 {
  SAME(AddCustomResource) SAME(RemoveCustomResource) SAME(OpenResourceStream)
  SAME(CloseResourceStream) SAME(FindAResource) SAME(CountCustomResources)
  SAME(GetNthCustomResource) SAME(GetResourcePlugin) SAME(GetResourceInfo) SAME(GetResourceType)
} KIVCustomResourceSuite1;

typedef struct KIVCustomResourceSuite2 {
  SAME(AddCustomResource) SAME(RemoveCustomResource) SAME(OpenResourceStream)
  SAME(CloseResourceStream) SAME(FindAResource) SAME(CountCustomResources)
  SAME(GetNthCustomResource) SAME(GetResourcePlugin) SAME(GetResourceInfo) SAME(GetResourceType)
  SAME(FindCustomResource)
} KIVCustomResourceSuite2;

#undef SAME
/* clang-format on */

#endif
