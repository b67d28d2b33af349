/*
 * Publishes version 2 of the radio button suite, a table of procedures that turn a client's
 * reference into a ZEL::RadioButton and forward to it. Creation from a label, casts and
 * destruction come from the shared bases.
 */
#include "kiv/ZELRadioButtonSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/RadioButton.h"

namespace WRZEL {
namespace {

struct RadioButtonProcs : LabelledControlProcs<ZELRadioButtonRef> {
  static ZELErr SetSelected(ZELRadioButtonRef button, int32_t selected) {
    // Any nonzero number selects: 2 and -1 both arrive as true, 0 as false.
    return Set(button, &ZEL::RadioButton::SetSelected, selected != 0);
  }

  static ZELErr GetSelected(ZELRadioButtonRef button, int32_t* selected) {
    return Get(button, &ZEL::RadioButton::GetSelected, selected);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, RadioButtonProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(SetSelected) TRELLIS_SLOT(GetSelected)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELRadioButtonSuite, 2, Procs<ZELRadioButtonSuite2>());

}  // namespace
}  // namespace WRZEL
