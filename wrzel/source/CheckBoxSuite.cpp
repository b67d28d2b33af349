/*
 * Offers check boxes to clients as versions 2 and 3 of one suite. CheckBoxProcs adds button style
 * and selection to the functions it inherits from LabelledControlProcs, and Procs builds either
 * version's table from it at compile time.
 */
#include "kiv/legacy/ZELCheckBoxSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/CheckBox.h"

namespace WRZEL {
namespace {

constexpr int32_t kLastButtonStyle = 1;

struct CheckBoxProcs : LabelledControlProcs<ZELCheckBoxRef> {
  static ZELErr SetButtonStyle(ZELCheckBoxRef box, int32_t style) {
    // This test comes before the box is used, so only styles 0 and 1 reach the toolkit.
    if (style < 0 || style > kLastButtonStyle) return kZELErr_BadArgument;
    return Set(box, &ZEL::CheckBox::SetButtonStyle, style);
  }

  static ZELErr SetSelected(ZELCheckBoxRef box, uint32_t state) {
    return Set(box, &ZEL::CheckBox::SetSelected, state);
  }

  static ZELErr GetSelected(ZELCheckBoxRef box, uint32_t* state) {
    return Get(box, &ZEL::CheckBox::GetSelected, state);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  // The same slots are named for both table types.
  TRELLIS_BEGIN_TABLE(Table, CheckBoxProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(SetButtonStyle) TRELLIS_SLOT(SetSelected) TRELLIS_SLOT(GetSelected)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sVersion2(kZELCheckBoxSuite, 2, Procs<ZELCheckBoxSuite2>());
Trellis::SuiteProvider sVersion3(kZELCheckBoxSuite, 3, Procs<ZELCheckBoxSuite3>());

}  // namespace
}  // namespace WRZEL
