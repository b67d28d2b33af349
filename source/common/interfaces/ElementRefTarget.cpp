/*
 * Passes timer requests on to the toolkit's timer table, with this object as the timer's target;
 * an abort needs just the id.
 */
#include "source/common/interfaces/ElementRefTarget.h"

#include "source/common/interfaces/Timers.h"

namespace KIVSpace {

KIVTimerID ElementRefTarget::CreateTimer(uint32_t delay, uint32_t abortMask, TimerProc timerProc,
                                         TimerAbortProc abortProc) {
  return ZELTimerAccess::CreateTimer(this, delay, abortMask, timerProc, abortProc);
}

void ElementRefTarget::AbortTimer(KIVTimerID timer) { ZELTimerAccess::AbortTimer(timer); }

}  // namespace KIVSpace
