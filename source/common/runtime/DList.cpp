#include "source/common/runtime/DList.h"

#include <algorithm>
#include <new>

#include "framework/WRErrException.h"
#include "source/common/runtime/Sorting.h"

namespace {

// Short lists grow by a fixed step, longer ones by a quarter.
constexpr int32_t kShortList = 20;
constexpr int32_t kShortListGrowth = 5;

}  // namespace

DList& DList::operator=(const DList& other) {
  if (this == &other) return *this;
  Clear();
  for (int32_t i = 0; i < other.count_; ++i) Trellis::ThrowIfError(Append(other.items_[i]));
  return *this;
}

int32_t DList::GetIndex(const void* item) const {
  void** const found = std::find(items_, items_ + count_, item);
  return found == items_ + count_ ? -1 : static_cast<int32_t>(found - items_);
}

WRErr DList::Push(void* item) {
  if (items_ > block_) {
    *--items_ = item;
    ++count_;
  } else if (const WRErr error = InsertAt(0, item)) {
    return error;
  }
  if (state_.walk_counter > 0 || (!IsWalking() && state_.cursor == 0)) ++state_.walk_counter;
  ListHasBeenModified();
  return kWRErr_None;
}

WRErr DList::Append(void* item) {
  const bool onLast = state_.cursor == count_ - 1;
  if (const WRErr error = InsertAt(count_, item)) return error;
  if (state_.walk_counter < 0 || (!IsWalking() && onLast)) --state_.walk_counter;
  ListHasBeenModified();
  return kWRErr_None;
}

WRErr DList::Insert(void* item) {
  const int32_t index = std::clamp(state_.cursor + 1, 0, count_);
  if (const WRErr error = InsertAt(index, item)) return error;
  if (state_.walk_counter > 0 || (!IsWalking() && state_.cursor < 0)) ++state_.walk_counter;
  state_.cursor = index;
  ListHasBeenModified();
  return kWRErr_None;
}

WRErr DList::InsertAt(int32_t index, void* item) {
  if (const WRErr error = MakeEnoughSpace()) return error;
  // The free slots may all lie before the first item.
  if (items_ + count_ == block_ + capacity_) {
    if (const WRErr error = MakeSpace(kShortListGrowth)) return error;
  }
  std::copy_backward(items_ + index, items_ + count_, items_ + count_ + 1);
  items_[index] = item;
  ++count_;
  return kWRErr_None;
}

void* DList::Pop() {
  if (IsEmpty()) return nullptr;
  void* const item = *items_++;
  if (state_.walk_counter > 0) --state_.walk_counter;
  if (--count_ == 0) Clear();
  ListHasBeenModified();
  return item;
}

void* DList::Remove() {
  const int32_t index = state_.cursor;
  if (index < 0 || index >= count_) return nullptr;
  void* const item = items_[index];
  std::copy(items_ + index + 1, items_ + count_, items_ + index);
  if (state_.walk_counter > 0) --state_.walk_counter;
  --state_.cursor;
  --count_;
  ListHasBeenModified();
  return item;
}

void* DList::Remove(const void* item) {
  for (Warp(0); IsWalking(); Step()) {
    if (Current() == item) return Remove();
  }
  return nullptr;
}

void DList::Sort(Comparison compare) {
  if (count_ > 1) QuickSort(items_, count_, sizeof(void*), compare);
  state_ = {};
  ListHasBeenModified();
}

void DList::Clear() {
  delete[] block_;
  Forget();
}

void DList::Forget() {
  items_ = block_ = nullptr;
  count_ = capacity_ = 0;
  state_ = {};
}

void DList::Clone(DList* other) {
  if (block_ != other->block_) Clear();
  items_ = other->items_;
  block_ = other->block_;
  count_ = other->count_;
  capacity_ = other->capacity_;
  state_ = other->state_;
  ListHasBeenModified();
}

void DList::Zap() {
  Forget();
  ListHasBeenModified();
}

WRErr DList::MakeEnoughSpace() {
  if (capacity_ > count_) return kWRErr_None;
  return MakeSpace(count_ < kShortList ? kShortListGrowth : count_ / 4);
}

WRErr DList::MakeEnoughSpace(int32_t needed) { return MakeSpace(needed - (capacity_ - count_)); }

WRErr DList::MakeSpace(int32_t extra) {
  if (extra > INT32_MAX - capacity_) return kWRErr_NoMemory;
  return extra < 1 ? kWRErr_None : Reallocate(capacity_ + extra);
}

WRErr DList::GarbageCollect() { return capacity_ == count_ ? kWRErr_None : Reallocate(count_); }

WRErr DList::Reallocate(int32_t capacity) {
  void** const block = new (std::nothrow) void*[capacity];
  if (!block) return kWRErr_NoMemory;
  std::copy_n(items_, count_, block);
  delete[] block_;
  items_ = block_ = block;
  capacity_ = capacity;
  return kWRErr_None;
}

void DList::Step() {
  if (state_.cursor < count_ - 1) ++state_.cursor;
  ++state_.walk_counter;
}

void DList::CircleNext() { state_.cursor = state_.cursor >= count_ - 1 ? 0 : state_.cursor + 1; }

void DList::CirclePrevious() { state_.cursor = (state_.cursor < 1 ? count_ : state_.cursor) - 1; }

void DList::RestoreState(const DListState& state) {
  state_ = state;
  if (!IsEmpty() && state_.cursor >= count_) state_.cursor = count_ - 1;
}
