/*
 * Gathers successor requests as pairs and then walks them from the first item, moving each item to
 * the next position in the dialog's list.
 */
#include "source/common/dialogs/KIVFocusOrder.h"

#include "source/common/items/KIVItem.h"

void KIVFocusListConstructor::SetFirstItem(KIVItem* item) { first_ = item; }

void KIVFocusListConstructor::AddPair(KIVItem* item, KIVItem* next) {
  if (!item || !next || item == next) throw Trellis::WRErrException(kWRErr_BadArgument);
  if (!first_) first_ = item;
  // One pair per item keeps the successor unambiguous.
  std::erase_if(pairs_, [&](const Pair& pair) { return pair.item.get() == item; });
  pairs_.push_back({item, next});
}

void KIVFocusListConstructor::ConstructFocusChain(KIVDialog& dialog) {
  const KIVFocusListConstructor requests = std::exchange(*this, {});
  // One move more than there are pairs, which also ends a chain that runs in a ring.
  const auto moves = static_cast<int32_t>(requests.pairs_.size()) + 1;
  KIVItem* item = requests.first_.get();
  // With the pairs A to B and B to C there are three moves: A to 0, B to 1, C to 2. A destroyed
  // item reads as null and ends the chain early.
  for (int32_t position = 0; item && position < moves; ++position) {
    Trellis::ThrowIfError(dialog.GetItemList().MoveItem(item, position));
    item = requests.SuccessorOf(item);
  }
}

KIVItem* KIVFocusListConstructor::SuccessorOf(const KIVItem* item) const {
  for (const Pair& pair : pairs_) {
    if (pair.item.get() == item) return pair.next.get();
  }
  return nullptr;
}
