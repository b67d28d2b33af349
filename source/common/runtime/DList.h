#pragma once

#include <cstdint>

#include "kiv/KIVTypes.h"

// Where a walk over a DList stands.
struct DListState {
  int32_t walk_counter = 0;  // minus the number of steps left; 0 when no walk is under way
  int32_t cursor = 0;
};

// A growable array of pointers with one cursor. A walk with that cursor stays right while items
// are added and removed under it. The list owns its array, not the items. Whatever has to grow the
// array gives '!MEM' when it cannot, and changes nothing.
class DList {
 public:
  using Comparison = int (*)(const void*, const void*);

  DList() = default;
  DList(const DList&) = delete;
  // Takes copies of the other list's pointers.
  DList& operator=(const DList& other);
  virtual ~DList() { Clear(); }

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }
  bool IsEmpty() const { return count_ == 0; }
  // Null for an index outside the list.
  void* At(int32_t index) const { return index >= 0 && index < count_ ? items_[index] : nullptr; }
  // -1 when the item is not listed.
  int32_t GetIndex(const void* item) const;
  // The item if it is listed, else null.
  void* Verify(const void* item) const { return At(GetIndex(item)); }

  WRErr Push(void* item);    // at the front
  WRErr Append(void* item);  // at the end
  WRErr Insert(void* item);  // after the cursor, which moves onto it
  // These three return the item that they took out, or null.
  void* Pop();                     // the first
  void* Remove();                  // the one at the cursor, which moves back
  void* Remove(const void* item);  // searches with the cursor
  // `compare` gets the addresses of two elements.
  void Sort(Comparison compare);
  void Clear();

  // Hands an array over: Clone shares the other list's, and Zap makes that list forget it.
  void Clone(DList* other);
  void Zap();

  WRErr MakeEnoughSpace();
  WRErr MakeEnoughSpace(int32_t needed);
  WRErr MakeSpace(int32_t extra);
  // Shrinks the array to the items.
  WRErr GarbageCollect();

  int32_t Cursor() const { return state_.cursor; }
  void* Current() const { return At(state_.cursor); }
  // Starts a walk at that index.
  void Warp(int32_t index) { state_ = {index - count_, index}; }
  bool IsWalking() const { return state_.walk_counter != 0; }
  void Step();
  void CircleNext();
  void CirclePrevious();
  void SaveState(DListState& state) const { state = state_; }
  void RestoreState(const DListState& state);

 protected:
  // Called after every change of the contents.
  virtual void ListHasBeenModified() {}

  void** items_ = nullptr;  // inside block_, after the slots that Pop has freed

 private:
  WRErr Reallocate(int32_t capacity);
  WRErr InsertAt(int32_t index, void* item);
  void Forget();

  void** block_ = nullptr;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
  DListState state_;
};

// A DList of one pointer type.
template <class Pointer>
class List : public DList {
 public:
  Pointer At(int32_t index) const { return static_cast<Pointer>(DList::At(index)); }
  Pointer Current() const { return static_cast<Pointer>(DList::Current()); }
  Pointer Verify(Pointer item) const { return static_cast<Pointer>(DList::Verify(item)); }
  int32_t GetIndex(Pointer item) const { return DList::GetIndex(item); }

  WRErr Push(Pointer item) { return DList::Push(item); }
  WRErr Append(Pointer item) { return DList::Append(item); }
  WRErr Insert(Pointer item) { return DList::Insert(item); }
  Pointer Pop() { return static_cast<Pointer>(DList::Pop()); }
  Pointer Remove() { return static_cast<Pointer>(DList::Remove()); }
  Pointer Remove(Pointer item) { return static_cast<Pointer>(DList::Remove(item)); }

  // For loops during which the list does not change.
  const Pointer* begin() const { return reinterpret_cast<const Pointer*>(items_); }
  const Pointer* end() const { return begin() + Count(); }
};
