#pragma once

// Drop-down lists. They have no value: the choice is set and read through their list.

#include "source/common/adapters/toolkit/ZELListAdapter.h"

namespace KIVSpace {

class PopupMenuAdapter final : public WithFlatList<ZELItemAdapter> {
 public:
  using WithFlatList::WithFlatList;
  static const char* GetKIVItemType() { return kKIVItemType_PopupMenu; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Unlike a popup menu's, its notify procedure also hears changes of the selection.
class PopupListAdapter : public WithFlatList<ZELItemAdapter> {
 public:
  using WithFlatList::WithFlatList;
  static const char* GetKIVItemType() { return kKIVItemType_PopupList; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

 private:
  Events NotifiedEvents() const override { return SelectionEvents(); }
};

class ScrollingPopupListAdapter final : public PopupListAdapter {
 public:
  using PopupListAdapter::PopupListAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_ScrollingPopupList; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

}  // namespace KIVSpace
