/*
 * Edits and searches a vector of item pointers whose order matters, as look-ups, neighbours and
 * moves go by position. An item that is not found gives an error or null and leaves the list as it
 * was.
 */
#include "source/common/items/KIVItemList.h"

#include "source/common/items/KIVItem.h"

WRErr KIVItemList::RemoveItem(KIVItem* item) {
  return std::erase(items_, item) > 0 ? kWRErr_None : kWRErr_NotFound;
}

WRErr KIVItemList::SwapItem(KIVItem* old_item, KIVItem* new_item) {
  return ReplaceIn(items_, old_item, new_item) ? kWRErr_None : kWRErr_NotFound;
}

WRErr KIVItemList::MoveItem(KIVItem* item, int32_t index) {
  const int32_t from = GetIndex(item);
  if (from < 0 || index < 0 || index > Count()) return kWRErr_BadArgument;
  // Taking the item out first shifts those behind it, so a forward move inserts one place lower.
  // With A B C D, moving A to 3 leaves B C D and inserts at 2: B C A D.
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + (from < index ? index - 1 : index), item);
  return kWRErr_None;
}

void KIVItemList::DestroyAll() { DestroyFromFront(items_); }

KIVItem* KIVItemList::GetItem(int32_t id) const {
  const int32_t count = Count();
  if (count == 0) return nullptr;
  // IDs usually count from 1 in list order, so the search starts there and goes round.
  int32_t index = std::clamp(id, 1, count) - 1;
  // A step of count - 1 is one step back, modulo count.
  const int32_t step = items_[index]->GetID() < id ? 1 : count - 1;
  for (int32_t tried = 0; tried < count; ++tried, index = (index + step) % count) {
    if (items_[index]->GetID() == id) return items_[index];
  }
  return nullptr;
}

int32_t KIVItemList::UniqueItemID(bool negative) const {
  // A negative result is therefore -9 or lower, even for an empty list.
  constexpr int32_t kLowestReservedID = -8;
  int32_t lowest = kLowestReservedID;
  int32_t highest = 0;
  for (const KIVItem* item : items_) {
    lowest = std::min(lowest, item->GetID());
    highest = std::max(highest, item->GetID());
  }
  return negative ? WrappingSub(lowest, 1) : WrappingAdd(highest, 1);
}
