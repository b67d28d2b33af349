/*
 * Lets a client make and free IDs of its own, each ref standing for a ZEL::ID on the heap.
 */
#include "kiv/ZELIDSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/ID.h"

namespace WRZEL {
namespace {

struct IDProcs {
  static ZELErr Create(const char* name, ZELIDRef* id) {
    return Call({name, id}, [&] { *id = PointerToAPIRef(new ZEL::ID(name)); });
  }

  // Undoes the new in Create, so it takes a ref from there, and just once. The refs that
  // GetIDConstants hands out in other suites point at static IDs and must not come here.
  static ZELErr Destroy(ZELIDRef id) {
    return Call({id}, [&] { delete APIRefToPointer(id); });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, IDProcs)
  TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion1(kZELIDSuite, 1, Procs<ZELIDSuite1>());

}  // namespace
}  // namespace WRZEL
