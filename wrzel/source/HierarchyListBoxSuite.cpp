/*
 * Exposes the toolkit's hierarchy list box to clients as a table of plain C procedures. A client
 * creates the list in a pane, sets up an image list with numbered states, then ties a state to an
 * entry. The procedures hold no state of their own: Call and Set turn the ref into the
 * HierarchyListBox and run the matching method. Casting and destruction come from ControlProcs.
 */
#include "kiv/legacy/ZELHierarchyListBoxSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/HierarchyListBox.h"

namespace WRZEL {
namespace {

using ZEL::HierarchyListBox;

struct HierarchyListBoxProcs : ControlProcs<ZELHierarchyListBoxRef> {
  using Ref = ZELHierarchyListBoxRef;

  // The braces name no fields, so position alone decides which constant receives which style ID.
  // Keep the order in step with ZELHierarchyListBoxIDConstants1.
  static ZELErr GetIDConstants(ZELHierarchyListBoxIDConstants1* constants, uint32_t version,
                               uint32_t size) {
    return FillIDConstants(constants, version, size,
                           {PointerToAPIRef(&HierarchyListBox::kStyle_ShowSelection),
                            PointerToAPIRef(&HierarchyListBox::kStyle_EditLabels),
                            PointerToAPIRef(&HierarchyListBox::kStyle_SingleSelection),
                            PointerToAPIRef(&HierarchyListBox::kStyle_SingleLevelList)});
  }

  // The two flags become a list of style IDs: show_selection 1 with edit_labels 0 gives just
  // kStyle_ShowSelection, and two zeros give an empty list. The single-selection and single-level
  // styles can't be asked for here.
  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, KIVBoolean show_selection,
                       KIVBoolean edit_labels, Ref* list) {
    return Call({}, [&] {
      std::vector<ZEL::ID> styles;
      if (show_selection) styles.push_back(HierarchyListBox::kStyle_ShowSelection);
      if (edit_labels) styles.push_back(HierarchyListBox::kStyle_EditLabels);
      return CreateControl(parent, bounds, list, styles);
    });
  }

  static ZELErr CreateImageList(Ref list, uint32_t format, uint32_t width, uint32_t height,
                                uint32_t depth) {
    return Set(list, &HierarchyListBox::CreateImageList, format, width, height, depth);
  }

  static ZELErr AddImageState(Ref list, uint32_t state, void* handle) {
    return Call(list, {handle},
                [&](HierarchyListBox& target) { target.AddImageState(state, handle); });
  }

  // The list looks an entry up before it follows it.
  static ZELErr SetImage(Ref list, uintptr_t entry, uint32_t state) {
    // The entry travels as an integer and is merely reinterpreted as a pointer here, never read
    // through.
    return Set(list, &HierarchyListBox::SetImage, reinterpret_cast<void*>(entry), state);
  }

  static ZELErr GetImage(Ref list, uintptr_t entry, uint32_t* state) {
    return Call(list, {state}, [&](const HierarchyListBox& target) {
      *state = target.GetImage(reinterpret_cast<void*>(entry));
    });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, HierarchyListBoxProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(GetIDConstants) TRELLIS_SLOT(Create)
  TRELLIS_SLOT(Destroy) TRELLIS_SLOT(CreateImageList) TRELLIS_SLOT(AddImageState)
  TRELLIS_SLOT(SetImage) TRELLIS_SLOT(GetImage)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELHierarchyListBoxSuite, 2, Procs<ZELHierarchyListBoxSuite2>());
// The same slot list and procedures fill both versions, so a change made for one can reach clients
// of the other.
Trellis::SuiteProvider sVersion3(kZELHierarchyListBoxSuite, 3, Procs<ZELHierarchyListBoxSuite3>());

}  // namespace
}  // namespace WRZEL
