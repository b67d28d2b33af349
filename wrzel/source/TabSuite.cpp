/*
 * Publishes version 2 of the tab suite, which adds tabs to a group and finds a tab's group again.
 * It builds on CastProcs with a pane as base, so unlike the control suites it offers no Destroy.
 */
#include "kiv/ZELTabSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/TabGroup.h"

namespace WRZEL {
namespace {

struct TabProcs : CastProcs<ZELTabRef, ZELPaneRef> {
  static ZELErr Create(ZELTabGroupRef group, ZELTabRef* tab) {
    // The group is handed to the new tab's constructor as its parent.
    return Call(group, {tab},
                [&](ZEL::TabGroup& target) { *tab = PointerToAPIRef(new ZEL::Tab(&target)); });
  }

  static ZELErr GetTabGroup(ZELTabRef tab, ZELTabGroupRef* group) {
    return Call(tab, {group},
                [&](ZEL::Tab& target) { *group = PointerToAPIRef(target.ParentGroup()); });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, TabProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(GetTabGroup)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELTabSuite, 2, Procs<ZELTabSuite2>());

}  // namespace
}  // namespace WRZEL
