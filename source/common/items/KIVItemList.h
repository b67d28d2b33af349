#pragma once

#include <vector>

#include "framework/NoCopy.h"
#include "kiv/KIVTypes.h"
#include "source/common/dialogs/ObjectWalk.h"

class KIVItem;

// The items of a dialog in focus order. It owns them, and an item that is destroyed leaves it.
// Look-ups that miss give null.
class KIVItemList : Trellis::NoCopy {
 public:
  ~KIVItemList() { DestroyAll(); }

  void Append(KIVItem* item) { items_.push_back(item); }
  // These two leave the old item alive, and give '!Fnd' when it is not listed.
  WRErr RemoveItem(KIVItem* item);
  WRErr SwapItem(KIVItem* old_item, KIVItem* new_item);
  // Puts the item just before the one that has the index now, or last for the count. Any other
  // index, or an item that is not listed, gives 'PARM'.
  WRErr MoveItem(KIVItem* item, int32_t index);
  // From the front.
  void DestroyAll();

  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // -1 when the item is not listed.
  int32_t GetIndex(const KIVItem* item) const { return IndexIn(items_, item); }
  KIVItem* GetNthItem(int32_t index) const { return ObjectAt(items_, index); }
  KIVItem* FirstItem() const { return GetNthItem(0); }
  KIVItem* LastItem() const { return GetNthItem(Count() - 1); }
  KIVItem* GetItem(int32_t id) const;
  KIVItem* GetNextItem(const KIVItem* item) const { return NeighbourIn(items_, item, 1); }
  KIVItem* GetPreviousItem(const KIVItem* item) const { return NeighbourIn(items_, item, -1); }
  KIVItem* GetNextItem(int32_t id) const { return GetNextItem(GetItem(id)); }
  KIVItem* GetPreviousItem(int32_t id) const { return GetPreviousItem(GetItem(id)); }

  // An ID that no item has: above all others, or below them and below the IDs with a meaning.
  int32_t UniqueItemID(bool negative) const;

  // For a walk that calls no client.
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Visits the items that are listed now, skipping those that a client destroys meanwhile.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    ForEachSurvivor(items_, visit);
  }

 private:
  std::vector<KIVItem*> items_;
};
