#include "source/common/suites/SuiteShell.h"

#include <vector>

namespace KIVSpace {
namespace {

// What the running procedures have resolved, the innermost one's objects last. Never destroyed: a
// client may call a procedure from an exit handler.
std::vector<ZEL::InUse>& KeptObjects() {
  static auto* const objects = new std::vector<ZEL::InUse>;
  return *objects;
}

}  // namespace

SuiteCall::SuiteCall() noexcept : kept_before_(KeptObjects().size()) {}

SuiteCall::~SuiteCall() {
  auto& kept = KeptObjects();
  while (kept.size() > kept_before_) {
    // Freeing an object can run further procedures, so it must not happen inside pop_back.
    const ZEL::InUse last = kept.back();
    kept.pop_back();
  }
}

void SuiteCall::Keep(const ZEL::Destroyable* object) { KeptObjects().emplace_back(object); }

}  // namespace KIVSpace
