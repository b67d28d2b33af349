#include "zel/source/common/FocusChain.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "zel/source/common/RadioButtonProtocol.h"
#include "zel/source/common/Window.h"

namespace ZEL {

void FocusChain::Add(Position before, Item* item) {
  if (!Contains(item)) positions_.emplace(item, items_.insert(before, item));
}

void FocusChain::Erase(Item* item) {
  if (item == current_) current_ = nullptr;
  if (const auto entry = positions_.extract(item)) items_.erase(entry.mapped());
}

void FocusChain::AppendItem(Item* item) {
  ++modifications_;
  Add(end(), item);
  UpdatePlatform();
}

void FocusChain::PrependItem(Item* item) {
  ++modifications_;
  Add(begin(), item);
  UpdatePlatform();
}

void FocusChain::InsertItem(Item* old_item, Item* new_item) {
  ++modifications_;
  if (Contains(new_item)) return;
  if (old_item && !Contains(old_item)) {
    throw std::runtime_error("FocusChain::InsertItem failed. inOldItem not in list");
  }
  Add(old_item ? std::next(FindItem(old_item)) : end(), new_item);
  UpdatePlatform();
}

void FocusChain::RemoveItem(Item* item) {
  ++modifications_;
  Erase(item);
  UpdatePlatform();
}

void FocusChain::Clear() {
  if (!empty()) ++modifications_;
  current_ = nullptr;
  items_.clear();
  positions_.clear();
}

void FocusChain::Splice(Item* target, FocusChain& other, const ItemPredicate& predicate) {
  if (target && !Contains(target)) {
    throw std::runtime_error("FocusChain::Splice failed. inTargetItem not in list");
  }
  const Position before = target ? std::next(FindItem(target)) : begin();
  std::vector<Item*> moving;
  std::ranges::copy_if(other.items_, std::back_inserter(moving), predicate);
  for (Item* item : moving) {
    other.Erase(item);
    Add(before, item);
  }
  if (!moving.empty()) {
    ++modifications_;
    ++other.modifications_;
  }
  UpdatePlatform();
}

void FocusChain::SetCurrentItem(Item* item) {
  if (!item || Contains(item)) current_ = item;
}

void FocusChain::SetCurrentItem(Position position) {
  Item* item = position == end() ? nullptr : *position;
  if (item && !Contains(item)) {
    throw std::runtime_error(
        "FocusChain::SetCurrentItem(ChainListType::iterator) was passed a inLocation pointing to "
        "an item, that was not in the focus chain");
  }
  current_ = item;
}

FocusChain::Position FocusChain::FindItem(const Item* item) const {
  const auto found = positions_.find(item);
  return found == positions_.end() ? end() : found->second;
}

Item* FocusChain::GetNextItemRelativeTo(Item* item) const {
  if (!Contains(item)) return nullptr;
  const Position next = std::next(FindItem(item));
  return next == end() ? nullptr : *next;
}

FocusChain::Position FocusChain::GetFirstRadioButtonForGroup(const RadioButtonGroup& group) const {
  return std::ranges::find(items_, &group, RadioGroupOf);
}

Item* FocusChain::GetFirstRadioButtonItemForGroup(const RadioButtonGroup& group) const {
  const Position first = GetFirstRadioButtonForGroup(group);
  if (first == end()) {
    throw std::runtime_error(
        "ChainListType::GetFirstRadioButtonItemForGroup failed. first item could not be found");
  }
  return *first;
}

CyclicFocusChainIterator FocusChain::GetCyclicIterator(bool radio_aware) const {
  const RadioButtonGroup* group = radio_aware ? RadioGroupOf(current_) : nullptr;
  return {*this, group ? GetFirstRadioButtonForGroup(*group) : FindItem(current_)};
}

CyclicFocusChainIterator FocusChain::GetFocusIterator(const CyclicFocusChainIterator& iterator,
                                                      const Item& item) const {
  if (!Contains(&item)) {
    throw std::runtime_error("FocusChain::GetFocusIterator failed. inItem not in list");
  }
  return {*this, FindItem(iterator.GetStartItem()), FindItem(&item)};
}

void FocusChain::UpdatePlatform() {
  if (freezes_ == 0) reported_ = modifications_;
}

CyclicFocusChainIterator::CyclicFocusChainIterator(const FocusChain& chain, Position start,
                                                   Position current)
    : chain_(&chain) {
  Initialize(start, current);
}

void CyclicFocusChainIterator::Initialize(Position start, Position current) {
  start_ = start == chain_->end() ? chain_->begin() : start;
  current_ = current == chain_->end() ? chain_->begin() : current;
  snapshot_ = chain_->modifications_;
  done_ = chain_->empty();
}

CyclicFocusChainIterator& CyclicFocusChainIterator::Step(bool forward) {
  CheckValid();
  if (!chain_ || chain_->empty()) return *this;
  if (forward) {
    if (++current_ == chain_->end()) current_ = chain_->begin();
  } else {
    if (current_ == chain_->begin()) current_ = chain_->end();
    --current_;
  }
  if (current_ == start_) done_ = true;
  return *this;
}

void CyclicFocusChainIterator::CheckValid() const {
  if (chain_ && chain_->modifications_ != snapshot_) {
    throw std::runtime_error("Cyclic iterator invalid");
  }
}

Item* CyclicFocusChainIterator::ItemAt(const Position& position) const {
  CheckValid();
  return chain_ && position != chain_->end() ? *position : nullptr;
}

StFreezeFocusChainUpdates::StFreezeFocusChainUpdates(Window* window, bool keep_frozen)
    : keep_window_(window) {
  if (!window) return;
  FocusChain& chain = window->GetFocusChain(false);
  ++chain.freezes_;
  if (!keep_frozen) chain_ = &chain;
}

StFreezeFocusChainUpdates::~StFreezeFocusChainUpdates() {
  if (!chain_) return;
  --chain_->freezes_;
  chain_->UpdatePlatform();
}

}  // namespace ZEL
