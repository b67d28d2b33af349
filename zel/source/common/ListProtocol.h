#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZEL {

// What the popup list, the text edit popup and the hierarchy list box have in common. An entry is
// an opaque handle that InsertListItem returns; it is valid until the entry is deleted.
//
// An operation that only some lists support does nothing here.
class ListProtocol {
 public:
  // A negative index, or one past the end, appends. A flat list ignores the parent.
  virtual void* InsertListItem(void* parent, const std::wstring& text, int32_t index) = 0;
  // A flat list deletes the entry at `index`; a tree deletes `entry` with its descendants.
  virtual void DeleteListItem(void* entry, int32_t index, bool flag) = 0;

  virtual void* GetListItem(void* /*parent*/, int32_t /*index*/) { return nullptr; }
  virtual void* GetParentListItem(void* /*entry*/) { return nullptr; }
  virtual void ExpandHierarchy(void* /*entry*/, bool /*expand*/) {}
  virtual bool IsHierarchyExpanded(void* /*entry*/) { return false; }

  virtual void SetListItemText(void* entry, const std::wstring& text) = 0;
  virtual void GetListItemText(void* entry, std::wstring& text) const = 0;

  virtual void SelectListItem(void* entry, bool select) = 0;
  virtual bool IsListItemSelected(void* entry) const = 0;
  // The whole selection in display order, for the cost of asking about one entry.
  virtual std::vector<void*> GetSelectedListItems() const = 0;
  virtual void DeSelectAll() {}

  virtual void MakeListItemVisible(void* /*entry*/) {}
  virtual bool IsListItemVisible(void* /*entry*/) const { return false; }

  virtual void SetListItemWidth(int32_t /*width*/) {}
  virtual int32_t GetListItemWidth() const { return 0; }
  virtual void SetListItemHeight(int32_t /*height*/) {}
  virtual int32_t GetListItemHeight() const = 0;

 protected:
  ~ListProtocol() = default;
};

// A list whose entries can also be disabled, checked or made separators, where the platform can
// show that.
class MenuProtocol : public ListProtocol {
 public:
  virtual void EnableListItem(void* /*entry*/, bool /*enable*/) {}
  virtual bool IsListItemEnabled(void* /*entry*/) const { return false; }
  virtual void MakeListItemSeparator(void* /*entry*/) {}
  virtual bool IsListItemSeparator(void* /*entry*/) const { return false; }
  virtual void CheckListItem(void* /*entry*/, bool /*check*/) {}
  virtual bool IsListItemChecked(void* /*entry*/) const { return false; }

 protected:
  ~MenuProtocol() = default;
};

// The list part of a control: passes every operation on to the control's platform half.
template <class Protocol>
class ForwardingList : public Protocol {
 public:
  void* InsertListItem(void* parent, const std::wstring& text, int32_t index) override {
    return List().InsertListItem(parent, text, index);
  }
  void DeleteListItem(void* entry, int32_t index, bool flag) override {
    List().DeleteListItem(entry, index, flag);
  }
  void* GetListItem(void* parent, int32_t index) override {
    return List().GetListItem(parent, index);
  }
  void* GetParentListItem(void* entry) override { return List().GetParentListItem(entry); }
  void ExpandHierarchy(void* entry, bool expand) override { List().ExpandHierarchy(entry, expand); }
  bool IsHierarchyExpanded(void* entry) override { return List().IsHierarchyExpanded(entry); }

  void SetListItemText(void* entry, const std::wstring& text) override {
    List().SetListItemText(entry, text);
  }
  void GetListItemText(void* entry, std::wstring& text) const override {
    List().GetListItemText(entry, text);
  }

  void SelectListItem(void* entry, bool select) override { List().SelectListItem(entry, select); }
  bool IsListItemSelected(void* entry) const override { return List().IsListItemSelected(entry); }
  std::vector<void*> GetSelectedListItems() const override { return List().GetSelectedListItems(); }
  void DeSelectAll() override { List().DeSelectAll(); }

  void MakeListItemVisible(void* entry) override { List().MakeListItemVisible(entry); }
  bool IsListItemVisible(void* entry) const override { return List().IsListItemVisible(entry); }

  void SetListItemWidth(int32_t width) override { List().SetListItemWidth(width); }
  int32_t GetListItemWidth() const override { return List().GetListItemWidth(); }
  void SetListItemHeight(int32_t height) override { List().SetListItemHeight(height); }
  int32_t GetListItemHeight() const override { return List().GetListItemHeight(); }

 protected:
  ~ForwardingList() = default;

  virtual Protocol& List() const = 0;
};

class ForwardingMenu : public ForwardingList<MenuProtocol> {
 public:
  void EnableListItem(void* entry, bool enable) override { List().EnableListItem(entry, enable); }
  bool IsListItemEnabled(void* entry) const override { return List().IsListItemEnabled(entry); }
  void MakeListItemSeparator(void* entry) override { List().MakeListItemSeparator(entry); }
  bool IsListItemSeparator(void* entry) const override { return List().IsListItemSeparator(entry); }
  void CheckListItem(void* entry, bool check) override { List().CheckListItem(entry, check); }
  bool IsListItemChecked(void* entry) const override { return List().IsListItemChecked(entry); }

 protected:
  ~ForwardingMenu() = default;
};

}  // namespace ZEL
