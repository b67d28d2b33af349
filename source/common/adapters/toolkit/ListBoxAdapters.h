#pragma once

// The list box and the hierarchy list box, which are the same control.

#include "source/common/adapters/toolkit/ZELListAdapter.h"

namespace ZEL {
class HierarchyListBox;
}

namespace KIVSpace {

class HierarchyListBoxBaseAdapter : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;

  // Only kKIVListStyle_MultiSelect counts. A box starts without it.
  void SetItemStyle(int32_t style) override;
  int32_t GetItemStyle() override;

 protected:
  ZEL::HierarchyListBox& GetHierarchyListBox() const;

 private:
  Events NotifiedEvents() const override { return SelectionEvents(); }
};

class ListBoxAdapter final : public WithFlatList<HierarchyListBoxBaseAdapter> {
 public:
  using WithFlatList::WithFlatList;
  static const char* GetKIVItemType() { return kKIVItemType_ListBox; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Owns the top level of its tree, which ends with the item.
class HierarchyListBoxAdapter final : public HierarchyListBoxBaseAdapter {
 public:
  HierarchyListBoxAdapter(ZEL::HierarchyListBox* box, const char* type);
  static const char* GetKIVItemType() { return kKIVItemType_HierarchyListBox; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  HierarchyListRefTarget* GetHierarchyList() override;

 private:
  void Detach() override;
};

}  // namespace KIVSpace
