/*
 * Builds the procedure tables for versions 1 to 4 of the list entry suite and registers a provider
 * for each. Procs is consteval, so the tables are constants before any code runs, and one slot
 * list serves all four table types. Slots shared with other suites come from FillRowSlots and
 * KIV_EARLY_SLOTS; the rest forward to ListEntryRefTarget, apart from SetEntryItem, which is
 * written out here.
 */
#include "kiv/legacy/KIVListEntrySuite.h"
#include "source/common/suites/SharedProcedures.h"

namespace {

using namespace KIVSpace;

struct KIVListEntrySuiteImp : SharedProcedures {
  static void SetEntryItem(KIVListEntryRef entry, KIVItemRef item) {
    // Both references are resolved before the call is made. If either resolution throws, the entry
    // keeps the item it had and Swallow drops the failure.
    Swallow([&] { Resolve(entry).SetEntryItem(&Resolve(item)); });
  }
};

template <class T>
consteval T Procs() {
  using Target = ListEntryRefTarget;
  // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVListEntrySuiteImp)
  FillRowSlots(filler);
  KIV_FORWARD(GetItem) KIV_FORWARD_TO(GetList, GetUnvalidatedListPointer) KIV_FORWARD(Select)
  KIV_FORWARD(GetChildList) KIV_FORWARD(CreateChildList) KIV_FORWARD(DeleteChildList)
  KIV_FORWARD(ExpandHierarchy) KIV_FORWARD(IsHierarchyExpanded)
  KIV_FORWARD(EnableChildSelection) KIV_FORWARD(IsChildSelectable) KIV_FORWARD(AreChildrenSelected)
  KIV_FORWARD(GetHierarchyDepth) KIV_FORWARD(GetVisualHierarchyDepth)

  // Unlike the other suites' rectangle getters, these do not zero the rectangle first.
  KIV_FORWARD(GetLocalRect) KIV_FORWARD(GetBoundsRect) KIV_FORWARD(GetExpandArrowLocalRect)

  KIV_FORWARD(HideEntryName) KIV_FORWARD(IsEntryNameHidden) KIV_FORWARD(SetEntryTextRect)
  TRELLIS_SLOT(SetEntryItem) KIV_FORWARD(GetEntryItem)
  KIV_FORWARD(SetFont) KIV_FORWARD(SetTextColor)
  KIV_FORWARD(SetBackgroundColor) KIV_FORWARD(SetDividingLineColor)
  KIV_EARLY_SLOTS(V1)
  TRELLIS_END_TABLE
  // clang-format on
}

Trellis::SuiteProvider sKIVListEntrySuite1Provider(kKIVListEntrySuite, 1,
                                                   Procs<KIVListEntrySuite1>());
Trellis::SuiteProvider sKIVListEntrySuite2Provider(kKIVListEntrySuite, 2,
                                                   Procs<KIVListEntrySuite2>());
Trellis::SuiteProvider sKIVListEntrySuite3Provider(kKIVListEntrySuite, 3,
                                                   Procs<KIVListEntrySuite3>());
Trellis::SuiteProvider sKIVListEntrySuite4Provider(kKIVListEntrySuite, 4,
                                                   Procs<KIVListEntrySuite4>());

}  // namespace
