#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZEL {

// Base of the records that a list keeps of its entries.
class ListData {
 public:
  virtual ~ListData() = default;
};

// A popup list's record of one entry.
class MenuData : public ListData {
 public:
  MenuData(void* handle, std::wstring text, bool separator, bool enabled)
      : handle_(handle), text_(std::move(text)), separator_(separator), enabled_(enabled) {}

  void* Handle() const { return handle_; }
  bool HasText(const std::wstring& text) const { return text_ == text; }
  void SetText(const std::wstring& text) { text_ = text; }
  void GetText(std::wstring& text) const { text = text_; }
  void SetSeparator(bool separator) { separator_ = separator; }
  bool IsSeparator() const { return separator_; }
  void Enable(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }

 private:
  void* handle_;
  std::wstring text_;
  bool separator_;
  bool enabled_;
};

// The records of a flat list in display order, also found by their Handle(). A look-up that finds
// nothing gives null.
template <class Record>
class ZELList {
 public:
  int32_t Size() const { return static_cast<int32_t>(records_.size()); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  Record* At(int32_t index) const {
    return index >= 0 && index < Size() ? records_[index].get() : nullptr;
  }

  Record* Find(const void* handle) const {
    const auto found = by_handle_.find(handle);
    return found == by_handle_.end() ? nullptr : found->second;
  }

  // The size, for a record that is not in the list.
  int32_t IndexOf(const Record* record) const {
    return std::ranges::find(records_, record, &std::unique_ptr<Record>::get) - begin();
  }

  // An index that names no record appends.
  Record& Insert(int32_t index, std::unique_ptr<Record> record) {
    Record& added = **records_.insert(At(index) ? begin() + index : end(), std::move(record));
    by_handle_[added.Handle()] = &added;
    return added;
  }

  std::unique_ptr<Record> Remove(int32_t index) {
    if (!At(index)) return nullptr;
    std::unique_ptr<Record> removed = std::move(records_[index]);
    records_.erase(begin() + index);
    by_handle_.erase(removed->Handle());
    return removed;
  }

 private:
  std::vector<std::unique_ptr<Record>> records_;
  std::unordered_map<const void*, Record*> by_handle_;
};

}  // namespace ZEL
