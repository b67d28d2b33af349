/*
 * Revokes an object's references, then drops its timers, and detaches it last.
 */
#include "source/common/interfaces/RefTarget.h"

namespace KIVSpace {

void RefTarget::Teardown() {
  RevokeReferences();
  DropTimers();
  Detach();
}

}  // namespace KIVSpace
