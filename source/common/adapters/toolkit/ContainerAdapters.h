#pragma once

// The items that hold other things.

#include "source/common/adapters/toolkit/ZELItemAdapter.h"

namespace KIVSpace {

// A kind that can be the parent of nested items.
class PaneOwnerAdapter : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;

  // Where those items go. Throws 'Parm' when it is gone.
  virtual ZEL::Pane& GetPane() const = 0;
};

class FrameAdapter final : public PaneOwnerAdapter {
 public:
  using PaneOwnerAdapter::PaneOwnerAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_Frame; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  ZEL::Pane& GetPane() const override;
};

class ItemGroupAdapter final : public PaneOwnerAdapter {
 public:
  using PaneOwnerAdapter::PaneOwnerAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_ItemGroup; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  ZEL::Pane& GetPane() const override;
};

// The contents of these three are reached through the toolkit suites.

class ScrollingViewAdapter final : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_ScrollingView; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

class TabGroupAdapter final : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TabGroup; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

class MultiColumnListViewAdapter final : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_MultiColumnListView; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

 private:
  Events NotifiedEvents() const override;
};

}  // namespace KIVSpace
