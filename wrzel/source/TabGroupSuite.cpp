/*
 * Publishes version 2 of the tab group suite, which makes groups and reads or changes the selected
 * tab. Selecting starts from a tab and reading starts from a group.
 */
#include "kiv/ZELTabGroupSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/TabGroup.h"

namespace WRZEL {
namespace {

struct TabGroupProcs : ControlProcs<ZELTabGroupRef> {
  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, ZELTabGroupRef* group) {
    return CreateControl(parent, bounds, group);
  }

  static ZELErr SetSelectedTab(ZELTabRef tab) {
    // The client names only the tab; its group is looked up through the parent. A tab without a
    // group gives kZELErr_Failed, and the test must come before the group is used.
    return Call(tab, {}, [](ZEL::Tab& target) -> ZELErr {
      ZEL::TabGroup* group = target.ParentGroup();
      if (!group) return kZELErr_Failed;
      group->SetSelectedTab(&target);
      return kZELErr_None;
    });
  }

  static ZELErr GetSelectedTab(ZELTabGroupRef group, ZELTabRef* tab) {
    return Call(group, {tab},
                [&](ZEL::TabGroup& target) { *tab = PointerToAPIRef(target.GetSelectedTab()); });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, TabGroupProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(SetSelectedTab) TRELLIS_SLOT(GetSelectedTab)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELTabGroupSuite, 2, Procs<ZELTabGroupSuite2>());

}  // namespace
}  // namespace WRZEL
