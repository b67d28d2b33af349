/*
 * Exposes the push button, which needs nothing beyond the creation, casting and destruction of a
 * labelled control.
 */
#include "kiv/ZELPushButtonSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/PushButton.h"

namespace WRZEL {
namespace {

// Empty because the four slots below are all inherited; a procedure special to push buttons would
// go here.
struct PushButtonProcs : LabelledControlProcs<ZELPushButtonRef> {};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, PushButtonProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELPushButtonSuite, 2, Procs<ZELPushButtonSuite2>());

}  // namespace
}  // namespace WRZEL
