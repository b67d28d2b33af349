// Tearing down the classic lists. They get no window on this platform, so this program links the
// library's objects over the tests' windowless platform, and makes the lists without an item.

#include "bench/Ratio.h"
#include "kiv/KIVItemTypes.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/KIVList.h"

namespace Bench {
namespace {

// Enough that neither side fits in the caches, which would favour the smaller one.
constexpr int kFewEntries = 40000;
constexpr int kGrowth = 4;
// A round takes a tenth of a second, and the larger side is the more at the mercy of a passing
// load.
constexpr int kRounds = 16;

ZEL::Owned<KIVList> NewList() { return ZEL::MakeOwned<KIVList>(nullptr); }
ZEL::Owned<KIVHierarchyList> NewTree() {
  return ZEL::MakeOwned<KIVHierarchyList>(nullptr, nullptr);
}

// Only the destruction of a filled list is timed.
template <class List>
void TearDown(benchmark::State& state, ZEL::Owned<List> (*make)(), int entries) {
  for (auto _ : state) {
    state.PauseTiming();
    ZEL::Owned<List> list = make();
    for (int i = 0; i < entries; ++i) {
      if (!list->InsertEntry(kKIVEntryIndex_End)) throw std::runtime_error("an entry is missing");
    }
    state.ResumeTiming();
    list.reset();
  }
}

template <class List>
Ratio Growth(const char* name, ZEL::Owned<List> (*make)()) {
  return Ratio(
      name, kGrowth + 1, [make](auto& state) { TearDown(state, make, kGrowth * kFewEntries); },
      [make](auto& state) { TearDown(state, make, kFewEntries); }, kRounds);
}

const Ratio kTearDownList = Growth("Tear down a flat list, 160,000 entries / 40,000", NewList);
const Ratio kTearDownTree = Growth("Tear down a tree level, 160,000 entries / 40,000", NewTree);

}  // namespace
}  // namespace Bench
