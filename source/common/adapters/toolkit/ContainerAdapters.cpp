#include "source/common/adapters/toolkit/ContainerAdapters.h"

#include "framework/WRErrException.h"
#include "zel/source/common/GroupBox.h"
#include "zel/source/common/MultiColumnListView.h"
#include "zel/source/common/ScrollingView.h"
#include "zel/source/common/TabGroup.h"

namespace KIVSpace {
namespace {

constexpr int32_t kOption_NoSorting = 0x1;
constexpr uint32_t kTableStyle_Plain = 0;
constexpr uint32_t kTableStyle_UserCanSort = 1;

}  // namespace

ZEL::Item* FrameAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<FrameAdapter>(new ZEL::GroupBox(&parent, bounds, L""));
}

ZEL::Pane& FrameAdapter::GetPane() const {
  return Trellis::Required(GetControl<ZEL::GroupBox>().GetPane());
}

ZEL::Item* ItemGroupAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<ItemGroupAdapter>(new ZEL::Pane(&parent, bounds));
}

ZEL::Pane& ItemGroupAdapter::GetPane() const { return GetControl<ZEL::Pane>(); }

ZEL::Item* ScrollingViewAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<ScrollingViewAdapter>(new ZEL::ScrollingView(&parent, bounds));
}

ZEL::Item* TabGroupAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<TabGroupAdapter>(new ZEL::TabGroup(&parent, bounds));
}

ZEL::Item* MultiColumnListViewAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                     int32_t options) {
  const uint32_t style = options & kOption_NoSorting ? kTableStyle_Plain : kTableStyle_UserCanSort;
  return Adapt<MultiColumnListViewAdapter>(new ZEL::MultiColumnListView(&parent, bounds, style));
}

ZELItemAdapter::Events MultiColumnListViewAdapter::NotifiedEvents() const {
  return SelectionEvents();
}

}  // namespace KIVSpace
