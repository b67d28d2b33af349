#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/Shell.h"
#include "source/common/adapters/toolkit/AdapterText.h"
#include "source/common/adapters/toolkit/AssociatedData.h"
#include "source/common/adapters/toolkit/ZELItemAdapter.h"
#include "zel/source/common/ListProtocol.h"

namespace KIVSpace {

// The text of a row that has not been given one.
inline constexpr wchar_t kBlankRowText[] = L" ";

// A control's list protocol. Changing a row can notify clients, who may destroy the control: this
// keeps its storage until the end of the caller's statement.
class HeldRows {
 public:
  HeldRows(ZEL::Item& control, ZEL::ListProtocol& rows) : keep_(control), rows_(rows) {}
  ZEL::ListProtocol* operator->() const { return &rows_; }

 private:
  const ZEL::InUse keep_;
  ZEL::ListProtocol& rows_;
};

// What differs between a flat list and a tree level only in data.
struct RowListTraits {
  // The keys of the control's associated data, which all levels of a tree therefore share.
  const ZEL::ID& user_data;
  const ZEL::ID& notifier_data;
  // How many units of an entry's text FindEntry looks at.
  size_t compared_length;
};

// What a flat list and one level of a tree have in common: an `Entry` for each row that was
// inserted through it, in the order of the rows. Once retired, whatever needs the control throws
// 'Parm'.
template <class Interface, class EntryInterface, class Entry>
class RowListAdapter : public Interface {
 public:
  ItemRefTarget* GetItem() override { return ZELItemAdapter::Find(control_.get()); }

  void SetUserData(void* data) override { GetZELItem().SetAssociatedData(traits_.user_data, data); }
  void* GetUserData() override { return AssociatedDataOf(GetZELItem(), traits_.user_data); }
  void SetNotifierData(void* data) override {
    GetZELItem().SetAssociatedData(traits_.notifier_data, data);
  }
  void* GetNotifierData() override { return AssociatedDataOf(GetZELItem(), traits_.notifier_data); }

  void SetEntryWidth(int32_t width) override { Rows()->SetListItemWidth(width); }
  int32_t GetEntryWidth() override { return Rows()->GetListItemWidth(); }
  void SetEntryHeight(int32_t height) override { Rows()->SetListItemHeight(height); }
  int32_t GetEntryHeight() override { return Rows()->GetListItemHeight(); }

  // An index that names no entry appends.
  using Interface::InsertEntry;
  EntryInterface* InsertEntry(int32_t index) override {
    void* row = Rows()->InsertListItem(GetParentRow(), kBlankRowText, index);
    // Inserting can scroll, and a toolkit client who hears of that may have ended the list.
    if (this->IsBeingDestroyed()) return nullptr;
    const int32_t position = Names(index) ? index : NumberOfEntries();
    Entry& entry = **entries_.insert(entries_.begin() + position, MakeEntry(row));
    entry.last_position = position;
    return &entry;
  }

  // The entry is gone before its row, since clients may be notified of the new selection.
  void RemoveEntry(int32_t index) override {
    if (!Names(index)) return;
    ZEL::Owned<Entry> entry = std::move(entries_[index]);
    entries_.erase(entries_.begin() + index);
    void* row = entry->GetZELMenuItemRef();
    entry.reset();
    if (!this->IsBeingDestroyed()) DeleteRow(row, index);
  }

  int32_t NumberOfEntries() override { return static_cast<int32_t>(entries_.size()); }
  EntryInterface* IndexEntry(int32_t index) override {
    return Names(index) ? entries_[index].get() : nullptr;
  }

  // The number of entries, for an entry that is not among them.
  int32_t FindIndex(Entry& entry) {
    if (IndexEntry(entry.last_position) != &entry) Renumber();
    return IndexEntry(entry.last_position) == &entry ? entry.last_position : NumberOfEntries();
  }

  EntryInterface* FindEntry(const char* text) override { return FindText(ToToolkitText(text)); }
  EntryInterface* FindEntry(const uint16_t* text) override { return FindText(ToToolkitText(text)); }

  EntryInterface* GetActiveEntry() override { return IndexSelectedEntry(0); }
  EntryInterface* IndexSelectedEntry(int32_t n) override {
    return n < 0 ? nullptr : FindHere(Nth(n, Selected()));
  }
  int32_t NumberOfSelectedEntries() override {
    return std::ranges::count_if(entries_, Selected(), Dereference);
  }

  ZEL::Item& GetZELItem() const { return Trellis::Required(control_.get()); }
  HeldRows Rows() const { return {GetZELItem(), rows_}; }

 protected:
  using Test = std::function<bool(Entry&)>;

  // The control must have a list protocol.
  RowListAdapter(ZEL::Item& control, const RowListTraits& traits)
      : control_(&control), rows_(dynamic_cast<ZEL::ListProtocol&>(control)), traits_(traits) {}

  // The row under which this list's rows hang, or null.
  virtual void* GetParentRow() const { return nullptr; }
  virtual ZEL::Owned<Entry> MakeEntry(void* row) = 0;
  virtual void DeleteRow(void* row, int32_t index) = 0;

  // The first entry of this list that passes, or null. A tree's Find also looks below.
  Entry* FindHere(const Test& test) const {
    const auto found = std::ranges::find_if(entries_, test, Dereference);
    return found == entries_.end() ? nullptr : found->get();
  }
  virtual Entry* Find(const Test& test) const { return FindHere(test); }
  Entry* FindRow(const void* row) const {
    return Find([row](Entry& entry) { return entry.GetZELMenuItemRef() == row; });
  }

  // Fetches the selection once: asking about one row costs as much as asking about all.
  Test Selected() const {
    const std::vector<void*> rows = Rows()->GetSelectedListItems();
    return [selection = std::unordered_set<void*>(rows.begin(), rows.end())](Entry& entry) {
      return selection.contains(entry.GetZELMenuItemRef());
    };
  }

  // For a single search: passes the entry that is number n, from 0, among those that pass `test`.
  static Test Nth(int32_t n, Test test) {
    return [n, test = std::move(test), passed = 0](Entry& entry) mutable {
      return test(entry) && passed++ == n;
    };
  }

  void Detach() override {
    control_ = nullptr;
    const auto retiring = std::exchange(entries_, {});
  }

 private:
  static Entry& Dereference(const ZEL::Owned<Entry>& entry) { return *entry; }

  bool Names(int32_t index) const { return index >= 0 && index < std::ssize(entries_); }

  void Renumber() {
    for (int32_t i = 0; i < NumberOfEntries(); ++i) entries_[i]->last_position = i;
  }

  Entry* FindText(const std::wstring& text) const {
    return Find([&](Entry& entry) {
      return std::wstring_view(entry.GetRowText()).substr(0, traits_.compared_length) == text;
    });
  }

  ZEL::Weak<ZEL::Item> control_;
  ZEL::ListProtocol& rows_;
  const RowListTraits traits_;
  std::vector<ZEL::Owned<Entry>> entries_;
};

}  // namespace KIVSpace
