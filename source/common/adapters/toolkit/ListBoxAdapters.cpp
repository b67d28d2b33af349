#include "source/common/adapters/toolkit/ListBoxAdapters.h"

#include "source/common/adapters/toolkit/ZELHierarchyListAdapter.h"

namespace KIVSpace {
namespace {

using Box = ZEL::HierarchyListBox;

ZELHierarchyListAdapter::Registry& TopLevels() {
  return ZELHierarchyListAdapter::Registry::Instance();
}

}  // namespace

Box& HierarchyListBoxBaseAdapter::GetHierarchyListBox() const { return GetControl<Box>(); }

void HierarchyListBoxBaseAdapter::SetItemStyle(int32_t style) {
  GetHierarchyListBox().SetMultipleSelectionStyle(style & kKIVListStyle_MultiSelect);
}

int32_t HierarchyListBoxBaseAdapter::GetItemStyle() {
  return GetHierarchyListBox().HasMultipleSelectionStyle() ? kKIVListStyle_MultiSelect : 0;
}

ZEL::Item* ListBoxAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<ListBoxAdapter>(new Box(
      &parent, bounds,
      {Box::kStyle_ShowSelection, Box::kStyle_SingleLevelList, Box::kStyle_SingleSelection}));
}

HierarchyListBoxAdapter::HierarchyListBoxAdapter(Box* box, const char* type)
    : HierarchyListBoxBaseAdapter(box, type) {
  TopLevels().RegisterAdapter(*box, new ZELHierarchyListAdapter(*box));
}

ZEL::Item* HierarchyListBoxAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                  int32_t options) {
  std::vector<ZEL::ID> styles = {Box::kStyle_ShowSelection, Box::kStyle_SingleSelection};
  if (options & kKIVItemOption_EntryPictures) styles.push_back(Box::kStyle_TextImageStyle);
  return Adapt<HierarchyListBoxAdapter>(new Box(&parent, bounds, styles));
}

HierarchyListRefTarget* HierarchyListBoxAdapter::GetHierarchyList() {
  return TopLevels().FindAdapter(GetHierarchyListBox());
}

void HierarchyListBoxAdapter::Detach() {
  TopLevels().DestroyAssociatedAdapter(GetHierarchyListBox());
  HierarchyListBoxBaseAdapter::Detach();
}

}  // namespace KIVSpace
