// Tearing down and filling the classic lists. They get no window on this platform, so this program
// links the library's objects over the tests' windowless platform. The lists to tear down are made
// without an item; the trees to fill sit in a list box, whose scroll bar follows every insert.

#include <algorithm>
#include <iterator>
#include <vector>

#include "bench/Ratio.h"
#include "bench/Session.h"
#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVHierarchyListSuite.h"
#include "kiv/KIVItemSuite.h"
#include "kiv/KIVItemTypes.h"
#include "kiv/KIVListEntrySuite.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/KIVList.h"

namespace Bench {
namespace {

// Growth is judged by doing the same work in one list and in four lists a quarter of its size: the
// same entries, the same memory and the same caches on either side, so that the ratio of linear
// work stays near 1 however loaded the machine is, while work that grows with the square of a
// list's size takes four times as long in the one list.
constexpr int kGrowth = 4;
constexpr double kGrowthLimit = 2;
// Enough that the square of a list's size outweighs what each entry costs alone.
constexpr int kFewEntries = 40000;
// A round takes a tenth of a second, and the larger side is the more at the mercy of a passing
// load.
constexpr int kRounds = 16;

ZEL::Owned<KIVList> NewList() { return ZEL::MakeOwned<KIVList>(nullptr); }
ZEL::Owned<KIVHierarchyList> NewTree() {
  return ZEL::MakeOwned<KIVHierarchyList>(nullptr, nullptr);
}

// Only the destruction of the filled lists is timed.
template <class List>
void TearDown(benchmark::State& state, ZEL::Owned<List> (*make)(), int lists, int entries) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<ZEL::Owned<List>> made;
    for (int list = 0; list < lists; ++list) {
      made.push_back(make());
      for (int i = 0; i < entries; ++i) {
        if (!made.back()->InsertEntry(kKIVEntryIndex_End)) {
          throw std::runtime_error("an entry is missing");
        }
      }
    }
    state.ResumeTiming();
    for (ZEL::Owned<List>& list : made) list.reset();
  }
}

template <class List>
Ratio TearDownGrowth(const char* name, ZEL::Owned<List> (*make)()) {
  return Ratio(
      name, kGrowthLimit, [make](auto& state) { TearDown(state, make, 1, kGrowth * kFewEntries); },
      [make](auto& state) { TearDown(state, make, kGrowth, kFewEntries); }, kRounds);
}

const Ratio kTearDownList =
    TearDownGrowth("Tear down a flat list, 160,000 entries / 4 of 40,000", NewList);
const Ratio kTearDownTree =
    TearDownGrowth("Tear down a tree level, 160,000 entries / 4 of 40,000", NewTree);

// Filling a tree whose root entries each own a level of one entry: each insert and each new level
// changes the height of the root, and whether it holds child levels.
constexpr int kFewRoots = 5000;

struct TreeSuites {
  const KIVDialogSuite9& dialogs = Suite<KIVDialogSuite9>(kKIVDialogSuite, kKIVDialogSuiteVersion);
  const KIVItemSuite10& items = Suite<KIVItemSuite10>(kKIVItemSuite, kKIVItemSuiteVersion);
  const KIVHierarchyListSuite5& lists =
      Suite<KIVHierarchyListSuite5>(kKIVHierarchyListSuite, kKIVHierarchyListSuiteVersion);
  const KIVListEntrySuite4& entries =
      Suite<KIVListEntrySuite4>(kKIVListEntrySuite, kKIVListEntrySuiteVersion);
  WRPlugin& client = KIVHost::Host::Current().AddPlugin("/plug-ins/client.so");
};

const TreeSuites& Tree() {
  static const TreeSuites suites;
  return suites;
}

void Check(const void* made) {
  if (!made) throw std::runtime_error("the tree has lost an entry or a level");
}

// A list box in a dialog of its own, destroyed with it.
class TreeBox {
 public:
  TreeBox() {
    const KIVRect bounds = {0, 0, 200, 100};
    dialog_ = Tree().dialogs.Create(&Tree().client, "Tree", 1, kKIVDialogStyle_Floating, nullptr,
                                    nullptr, 0);
    Check(dialog_);
    const KIVItemRef box = Tree().dialogs.CreateItem(dialog_, 1, kKIVItemType_HierarchyListBox,
                                                     &bounds, nullptr, nullptr, 0);
    Check(box);
    root_ = Tree().items.GetHierarchyList(box);
    Check(root_);
  }
  TreeBox(const TreeBox&) = delete;
  TreeBox& operator=(const TreeBox&) = delete;
  ~TreeBox() { Tree().dialogs.Destroy(dialog_); }

  KIVHierarchyListRef Root() const { return root_; }

 private:
  KIVDialogRef dialog_;
  KIVHierarchyListRef root_ = nullptr;
};

// Gives the root an entry whose level holds one entry.
KIVListEntryRef AddRootWithLevel(KIVHierarchyListRef root) {
  const KIVListEntryRef entry = Tree().lists.InsertEntry(root, kKIVEntryIndex_End);
  Check(entry);
  const KIVHierarchyListRef level = Tree().entries.CreateChildList(entry);
  Check(level);
  Check(Tree().lists.InsertEntry(level, kKIVEntryIndex_End));
  return entry;
}

// Each round makes that many tree boxes and readies them untimed, times only the work on them, and
// tears them down untimed.
template <class Ready, class Work>
void TimeTreeWork(benchmark::State& state, int trees, Ready ready, Work work) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      const std::vector<TreeBox> boxes(trees);
      auto readied = ready(boxes);
      state.ResumeTiming();
      work(boxes, readied);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

// Only the fills are timed; a batched one ends when the batch does.
void FillTrees(benchmark::State& state, int trees, int roots, bool batched) {
  const KIVHierarchyListSuite5& lists = Tree().lists;
  TimeTreeWork(
      state, trees, [](const auto&) { return 0; },
      [&](const std::vector<TreeBox>& boxes, int) {
        for (const TreeBox& box : boxes) {
          if (batched) lists.StartMultipleItemInvalidate(box.Root());
          for (int i = 0; i < roots; ++i) AddRootWithLevel(box.Root());
          if (batched) lists.StopMultipleItemInvalidate(box.Root());
        }
      });
}

Ratio FillGrowth(const char* name, bool batched) {
  return Ratio(
      name, kGrowthLimit,
      [batched](auto& state) { FillTrees(state, 1, kGrowth * kFewRoots, batched); },
      [batched](auto& state) { FillTrees(state, kGrowth, kFewRoots, batched); }, kRounds);
}

const Ratio kFillTree = FillGrowth("Fill a tree, 20,000 roots with a level / 4 of 5,000", false);
const Ratio kFillTreeBatched =
    FillGrowth("Fill a tree in a batch, 20,000 roots with a level / 4 of 5,000", true);

// Below the roots of the tree fill, a collapsed entry whose level holds as many entries, each with
// an empty level; each of those levels gets an entry. The view has never measured them, while it
// measures the root at every insert.
constexpr int kFewCollapsedLevels = 2500;

std::vector<KIVHierarchyListRef> AddCollapsedLevels(KIVHierarchyListRef root, int levels) {
  for (int i = 0; i < levels; ++i) AddRootWithLevel(root);
  const KIVListEntryRef collapsed = Tree().lists.InsertEntry(root, kKIVEntryIndex_End);
  Check(collapsed);
  const KIVHierarchyListRef middle = Tree().entries.CreateChildList(collapsed);
  Check(middle);
  std::vector<KIVHierarchyListRef> made;
  for (int i = 0; i < levels; ++i) {
    const KIVListEntryRef entry = Tree().lists.InsertEntry(middle, kKIVEntryIndex_End);
    Check(entry);
    made.push_back(Tree().entries.CreateChildList(entry));
    Check(made.back());
  }
  Tree().entries.ExpandHierarchy(collapsed, false);
  return made;
}

// Only the inserts into the collapsed levels are timed.
void FillCollapsedLevels(benchmark::State& state, int trees, int levels) {
  TimeTreeWork(
      state, trees,
      [levels](const std::vector<TreeBox>& boxes) {
        std::vector<KIVHierarchyListRef> collapsed;
        for (const TreeBox& box : boxes) {
          std::ranges::copy(AddCollapsedLevels(box.Root(), levels), std::back_inserter(collapsed));
        }
        return collapsed;
      },
      [](const auto&, const std::vector<KIVHierarchyListRef>& collapsed) {
        for (const KIVHierarchyListRef level : collapsed) {
          Check(Tree().lists.InsertEntry(level, kKIVEntryIndex_End));
        }
      });
}

const Ratio kFillCollapsedLevels(
    "Fill 10,000 levels below a collapsed entry, and 10,000 roots with a level / 4 of 2,500",
    kGrowthLimit, [](auto& state) { FillCollapsedLevels(state, 1, kGrowth * kFewCollapsedLevels); },
    [](auto& state) { FillCollapsedLevels(state, kGrowth, kFewCollapsedLevels); }, kRounds);

// Only the deletions are timed, each root's level in turn from the first root.
void DeleteLevels(benchmark::State& state, int trees, int roots) {
  TimeTreeWork(
      state, trees,
      [roots](const std::vector<TreeBox>& boxes) {
        std::vector<KIVListEntryRef> owners;
        for (const TreeBox& box : boxes) {
          Tree().lists.StartMultipleItemInvalidate(box.Root());
          for (int i = 0; i < roots; ++i) owners.push_back(AddRootWithLevel(box.Root()));
          Tree().lists.StopMultipleItemInvalidate(box.Root());
        }
        return owners;
      },
      [](const auto&, const std::vector<KIVListEntryRef>& owners) {
        for (const KIVListEntryRef owner : owners) Tree().entries.DeleteChildList(owner);
      });
}

const Ratio kDeleteLevels(
    "Delete the levels of a tree from the front, 20,000 roots / 4 of 5,000", kGrowthLimit,
    [](auto& state) { DeleteLevels(state, 1, kGrowth * kFewRoots); },
    [](auto& state) { DeleteLevels(state, kGrowth, kFewRoots); }, kRounds);

}  // namespace
}  // namespace Bench
