/*
 * Puts an enabled check in front of selecting and deselecting, and passes what gets through to the
 * platform half.
 */
#include "zel/source/common/HierarchyListBox.h"

namespace ZEL {

const ID HierarchyListBox::kStyle_ShowSelection("Style_HierarchyListBoxShowSelection");
const ID HierarchyListBox::kStyle_SingleSelection("Style_HierarchyListBoxSingleSelection");
const ID HierarchyListBox::kStyle_EditLabels("Style_HierarchyListBoxEditLabels");
const ID HierarchyListBox::kStyle_SingleLevelList("Style_HierarchyListBoxSingleLevelList");
const ID HierarchyListBox::kStyle_TextImageStyle("Style_HierarchyListBoxTextImage");

HierarchyListBox::HierarchyListBox(Pane* parent, const NRect& bounds, const std::vector<ID>& styles)
    : Item(parent), imp_(Attach(HierarchyListBoxImpFactory::Create(*parent, bounds, styles))) {}

// IsEnabled() is the list's own switch, so a disabled parent does not block the call. In a
// disabled list `entry` goes unchecked, and a foreign handle does not throw.
void HierarchyListBox::SelectListItem(void* entry, bool select) {
  if (IsEnabled()) imp_.SelectListItem(entry, select);
}

void HierarchyListBox::DeSelectAll() {
  if (IsEnabled()) imp_.DeSelectAll();
}

}  // namespace ZEL
