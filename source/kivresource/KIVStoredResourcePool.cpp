/*
 * Keeps the registered bytes in a map that the runtime owns and that is made on first use; lookups
 * never add entries.
 */
#include "source/kivresource/KIVStoredResourcePool.h"

#include "source/common/runtime/KIV.h"

KIVStoredResourcePool& KIVStoredResourcePool::OfRuntime() {
  auto& pool = Runtime().stored_resources;
  if (!pool) pool = std::make_shared<KIVStoredResourcePool>();
  return *pool;
}

void KIVStoredResourcePool::RegisterResourceData(const KIVStoredResourceIndex& index,
                                                 const char* data, int32_t size) {
  // Both checks come before `data + size` is formed. Size 0 accepts null data and stores an empty
  // entry, whose size reads as 0 like a missing one.
  if (size < 0) throw std::bad_alloc();
  if (size > 0) Trellis::Required(data);
  entries_.try_emplace(index, data, data + size);
}

int32_t KIVStoredResourcePool::GetDataSize(const KIVStoredResourceIndex& index) const {
  const auto found = entries_.find(index);
  return found == entries_.end() ? 0 : static_cast<int32_t>(found->second.size());
}

const char* KIVStoredResourcePool::GetData(const KIVStoredResourceIndex& index) const {
  const auto found = entries_.find(index);
  return found == entries_.end() ? nullptr : found->second.data();
}
