/*
 * Clears a dying object's timers from both tables, which would otherwise keep its stale address.
 */
#include "source/common/interfaces/CallbackTarget.h"

#include "source/common/interfaces/Timers.h"

namespace KIVSpace {

CallbackTarget::~CallbackTarget() { DropTimers(); }

void CallbackTarget::DropTimers() const {
  KIVTimer::BaseDeleted(this);
  ZELTimer::BaseDeleted(this);
}

}  // namespace KIVSpace
