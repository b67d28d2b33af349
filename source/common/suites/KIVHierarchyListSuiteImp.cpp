/*
 * Publishes the procedures for hierarchy lists in five suite versions. Nearly all slots are
 * forwarded to the list's target, and FillRowListSlots supplies a further group of them. Four
 * procedures are written out because they convert an entry ref or a text pointer, or need their
 * own failure value. Each resolves its refs and calls the list inside one ValueOr, so a bad list
 * and a bad entry look the same to the caller.
 */
#include "kiv/legacy/KIVHierarchyListSuite.h"
#include "source/common/suites/SharedProcedures.h"

namespace {

using namespace KIVSpace;

// An index of 0 is a real position, so a failed index lookup needs a value outside the range of
// positions.
constexpr int32_t kNoIndex = -1;

struct KIVHierarchyListSuiteImp : SharedProcedures {
  // Null text isn't refused, since OrEmpty puts an empty string in its place and the search goes
  // ahead. One body serves each character type that a slot asks for.
  template <class Char>
  static KIVListEntryRef FindEntry(KIVHierarchyListRef list, const Char* text) {
    return ValueOr(
        nullptr, [&] { return ToResult<KIVListEntryRef>(Resolve(list).FindEntry(OrEmpty(text))); });
  }

  static KIVListEntryRef InsertGivenEntry(KIVHierarchyListRef list, KIVListEntryRef entry,
                                          int32_t index) {
    return ValueOr(nullptr, [&] {
      // The list takes the entry by pointer, so its ref is resolved first and the address passed
      // on. The index isn't checked here. The result is the ref of whatever entry the list
      // reports, or null if one of the refs or the insertion fails.
      return ToResult<KIVListEntryRef>(Resolve(list).InsertEntry(&Resolve(entry), index));
    });
  }

  // With 0 as the fallback a failure would read as the first leaf, so -1 is used; GetExpandedIndex
  // does the same for its own numbering.
  static int32_t GetLeafIndex(KIVHierarchyListRef list, KIVListEntryRef entry) {
    return ValueOr(kNoIndex, [&] { return Resolve(list).GetLeafIndex(&Resolve(entry)); });
  }

  static int32_t GetExpandedIndex(KIVHierarchyListRef list, KIVListEntryRef entry) {
    return ValueOr(kNoIndex, [&] { return Resolve(list).GetExpandedIndex(&Resolve(entry)); });
  }
};

// Target has to be declared before the table, both for the forwarding macros and for
// FillRowListSlots. The call that uses filler must stay between the begin and end macros, because
// filler comes from the table's opening.
template <class T>
consteval T Procs() {
  using Target = HierarchyListRefTarget;
  // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVHierarchyListSuiteImp)
  FillRowListSlots<Target>(filler);
  // A recursive setter has its own slot and its own method on the list, so nothing here walks the
  // hierarchy.
  KIV_FORWARD(SetInitProcRecursive) KIV_FORWARD(SetDrawProcRecursive)
  KIV_FORWARD(SetTrackProcRecursive) KIV_FORWARD(SetMaskRecursive)
  KIV_FORWARD(SetNotifyProcRecursive) KIV_FORWARD(SetDestroyProcRecursive)

  TRELLIS_SLOT(InsertGivenEntry) KIV_FORWARD(UnlinkEntry) KIV_FORWARD(SwapEntries)
  KIV_FORWARD(GetParentEntry) KIV_TWINS(FindEntry) KIV_FORWARD(DeselectAll)
  KIV_FORWARD(IndexAllSelectedEntriesInHierarchy)
  KIV_FORWARD(NumberOfAllSelectedEntriesInHierarchy)
  KIV_FORWARD(IndexUnNestedSelectedEntriesInHierarchy)
  KIV_FORWARD(NumberOfUnNestedSelectedEntriesInHierarchy)
  KIV_FORWARD(GetActiveLeafEntry) KIV_FORWARD(PickLeafEntry)
  KIV_FORWARD(IndexLeafEntry) TRELLIS_SLOT(GetLeafIndex) KIV_FORWARD(NumberOfLeafEntries)
  KIV_FORWARD(IndexExpandedEntry) TRELLIS_SLOT(GetExpandedIndex)
  KIV_FORWARD(NumberOfExpandedEntries)

  KIV_FORWARD(SetEntryWidthRecursive) KIV_FORWARD(GetNonLeafEntryWidth)
  KIV_FORWARD(SetEntryHeightRecursive) KIV_FORWARD(SetEntryTextRectRecursive)
  KIV_FORWARD(SetNonLeafEntryTextRect) KIV_FORWARD(SetNonLeafEntryTextRectRecursive)
  KIV_FORWARD_RECT(GetNonLeafEntryTextRect)
  KIV_PROPERTY(IndentationWidth) KIV_FORWARD(SetIndentationWidthRecursive)
  KIV_PROPERTY(LocalLeftMargin) KIV_FORWARD(GetGlobalLeftMargin)
  KIV_PROPERTY(Divided) KIV_FORWARD(SetDividedRecursive)
  KIV_PROPERTY(Flags) KIV_FORWARD(SetFlagsRecursive)

  KIV_FORWARD_RECT(GetLocalRect) KIV_FORWARD(LocalToScreenPoint) KIV_FORWARD(ScreenToLocalPoint)
  KIV_FORWARD(LocalToGlobalPoint) KIV_FORWARD(GlobalToLocalPoint)
  KIV_FORWARD(LocalToGlobalRect) KIV_FORWARD(GlobalToLocalRect)
  KIV_FORWARD(Invalidate)
  KIV_FORWARD(StartMultipleItemInvalidate) KIV_FORWARD(StopMultipleItemInvalidate)
  TRELLIS_END_TABLE
  // clang-format on
}

// A single slot list fills versions 1 to 5. A slot's function must therefore suit each version
// that has the slot.
Trellis::SuiteProvider sKIVHierarchyListSuite1Provider(kKIVHierarchyListSuite, 1,
                                                       Procs<KIVHierarchyListSuite1>());
Trellis::SuiteProvider sKIVHierarchyListSuite2Provider(kKIVHierarchyListSuite, 2,
                                                       Procs<KIVHierarchyListSuite2>());
Trellis::SuiteProvider sKIVHierarchyListSuite3Provider(kKIVHierarchyListSuite, 3,
                                                       Procs<KIVHierarchyListSuite3>());
Trellis::SuiteProvider sKIVHierarchyListSuite4Provider(kKIVHierarchyListSuite, 4,
                                                       Procs<KIVHierarchyListSuite4>());
Trellis::SuiteProvider sKIVHierarchyListSuite5Provider(kKIVHierarchyListSuite, 5,
                                                       Procs<KIVHierarchyListSuite5>());

}  // namespace
