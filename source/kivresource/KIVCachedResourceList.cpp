/*
 * Keeps composite answers in two linked lists, one bounded and reordered by look-ups, the other
 * only growing. List nodes do not move in memory, so a returned pointer or reference survives
 * later insertions and reordering, until its own entry is dropped.
 */
#include "source/kivresource/KIVCachedResourceList.h"

void KIVCachedResourceList::AddCachedResource(const KIVResourceKey& key,
                                              KIVCompositeAnswer answer) {
  // Dropping one first keeps the list at ten entries at most. The new entry goes to the back and
  // is itself next to go unless a hit moves it forward.
  if (entries_.size() == kCapacity) entries_.pop_back();
  entries_.emplace_back(key, std::move(answer));
}

const KIVCompositeAnswer* KIVCachedResourceList::CheckCompositeResourceCache(
    const KIVResourceKey& key) {
  const KIVCompositeAnswer* hit = nullptr;
  for (auto next = entries_.begin(); next != entries_.end();) {
    // The iterator steps on before the splice, because the entry's successor is then the former
    // front and the walk would start over.
    const auto entry = next++;
    if (entry->first != key) continue;
    hit = &entry->second;
    entries_.splice(entries_.begin(), entries_, entry);
  }
  return hit;
}

const KIVCompositeAnswer& KIVCachedResourceList::KeepUncached(KIVCompositeAnswer answer) {
  return uncached_.emplace_back(std::move(answer));
}
