/*
 * Offers group boxes to clients as version 2 of their suite, adding access to the box's pane to
 * the functions inherited from LabelledControlProcs.
 */
#include "kiv/ZELGroupBoxSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/GroupBox.h"

namespace WRZEL {
namespace {

struct GroupBoxProcs : LabelledControlProcs<ZELGroupBoxRef> {
  static ZELErr GetPane(ZELGroupBoxRef box, ZELPaneRef* pane) {
    // The type of GetPane's result picks the PointerToAPIRef overload, and with it the reference
    // type.
    return Call(box, {pane},
                [&](ZEL::GroupBox& target) { *pane = PointerToAPIRef(target.GetPane()); });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, GroupBoxProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(GetPane)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELGroupBoxSuite, 2, Procs<ZELGroupBoxSuite2>());

}  // namespace
}  // namespace WRZEL
