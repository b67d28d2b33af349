#pragma once

#include "zel/source/common/VisualObject.h"

namespace KIVSpace {

// Null when nothing is stored under the key.
inline void* AssociatedDataOf(const ZEL::VisualObject& object, const ZEL::ID& key) {
  void* data = nullptr;
  object.GetAssociatedData(key, data);
  return data;
}

}  // namespace KIVSpace
