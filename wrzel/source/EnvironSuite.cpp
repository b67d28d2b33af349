/*
 * Gives clients the toolkit's version through a suite with a single function.
 */
#include "kiv/ZELEnvironSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/Environ.h"

namespace WRZEL {
namespace {

struct EnvironProcs {
  static ZELErr GetVersion(ZELVersionRef* version) {
    // The client receives the address of the object that GetVersion refers to, not a copy, so that
    // object has to outlive the call.
    return Call({version}, [&] { *version = PointerToAPIRef(&ZEL::Environ::GetVersion()); });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, EnvironProcs)
  TRELLIS_SLOT(GetVersion)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion1(kZELEnvironSuite, 1, Procs<ZELEnvironSuite1>());

}  // namespace
}  // namespace WRZEL
