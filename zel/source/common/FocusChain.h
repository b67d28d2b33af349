#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>

#include "zel/source/common/Lifetime.h"

namespace ZEL {

class CyclicFocusChainIterator;
class Item;
class RadioButtonGroup;
class Window;

// The order in which a window's items take the focus, and the one that has it. An item occurs at
// most once and is not owned.
class FocusChain {
 public:
  using Position = std::list<Item*>::const_iterator;
  using ItemPredicate = std::function<bool(Item*)>;

  FocusChain() = default;
  FocusChain(const FocusChain&) = delete;
  FocusChain& operator=(const FocusChain&) = delete;

  Position begin() const { return items_.begin(); }
  Position end() const { return items_.end(); }
  bool empty() const { return items_.empty(); }

  // An item that is already in the chain stays where it is.
  void AppendItem(Item* item);
  void PrependItem(Item* item);
  // Puts `new_item` after `old_item`, which must be in the chain, or last if that is null.
  void InsertItem(Item* old_item, Item* new_item);
  void RemoveItem(Item* item);
  void Clear();
  // Moves the entries of `other` that the predicate accepts behind `target`, or to the front if
  // that is null.
  void Splice(Item* target, FocusChain& other, const ItemPredicate& predicate);

  // Null clears the current item; an item that is not in the chain changes nothing.
  void SetCurrentItem(Item* item);
  void SetCurrentItem(Position position);
  Item* GetCurrentItem() const { return current_; }

  Position FindItem(const Item* item) const;
  bool Contains(const Item* item) const { return positions_.contains(item); }
  // Null when the item is absent or last.
  Item* GetNextItemRelativeTo(Item* item) const;

  Position GetFirstRadioButtonForGroup(const RadioButtonGroup& group) const;
  // Throws when the chain holds no member of the group.
  Item* GetFirstRadioButtonItemForGroup(const RadioButtonGroup& group) const;

  // Starts at the current item, or at the first entry without one. A radio-aware iterator starts at
  // the first member of the current item's group.
  CyclicFocusChainIterator GetCyclicIterator(bool radio_aware) const;
  // An iterator with the same start, moved to `item`.
  CyclicFocusChainIterator GetFocusIterator(const CyclicFocusChainIterator& iterator,
                                            const Item& item) const;

  // Takes note of the changes unless they are frozen. GTK is not told: where Tab follows the chain,
  // the window reads it at each press.
  void UpdatePlatform();
  bool IsPlatformUpToDate() const { return reported_ == modifications_; }

 private:
  friend class CyclicFocusChainIterator;
  friend class StFreezeFocusChainUpdates;

  void Add(Position before, Item* item);
  void Erase(Item* item);

  std::list<Item*> items_;
  std::unordered_map<const Item*, Position> positions_;
  Item* current_ = nullptr;
  uint32_t modifications_ = 0;
  uint32_t reported_ = 0;
  uint32_t freezes_ = 0;
};

// Walks a chain round and round, and is done on coming back to its start. Using it after the chain
// has changed throws std::runtime_error.
class CyclicFocusChainIterator {
 public:
  using Position = FocusChain::Position;

  // Done, and without a chain.
  CyclicFocusChainIterator() = default;
  CyclicFocusChainIterator(const FocusChain& chain, Position start, Position current);
  CyclicFocusChainIterator(const FocusChain& chain, Position start)
      : CyclicFocusChainIterator(chain, start, start) {}

  // The chain's end stands for its first entry.
  void Initialize(Position start, Position current);
  void Clear() { *this = {}; }

  CyclicFocusChainIterator& operator++() { return Step(true); }
  CyclicFocusChainIterator& operator--() { return Step(false); }
  CyclicFocusChainIterator& Step(bool forward);

  // Null without a position.
  Item* operator*() const { return ItemAt(current_); }
  Item* GetStartItem() const { return ItemAt(start_); }
  bool IsDone() const { return done_; }

 private:
  void CheckValid() const;
  Item* ItemAt(const Position& position) const;

  const FocusChain* chain_ = nullptr;
  Position start_{};
  Position current_{};
  uint32_t snapshot_ = 0;
  bool done_ = true;
};

// Batches the changes to a window's chain for as long as it lives, or for good if `keep_frozen`.
class StFreezeFocusChainUpdates {
 public:
  StFreezeFocusChainUpdates(Window* window, bool keep_frozen);
  StFreezeFocusChainUpdates(const StFreezeFocusChainUpdates&) = delete;
  StFreezeFocusChainUpdates& operator=(const StFreezeFocusChainUpdates&) = delete;
  ~StFreezeFocusChainUpdates();

 private:
  InUse keep_window_;
  FocusChain* chain_ = nullptr;
};

}  // namespace ZEL
