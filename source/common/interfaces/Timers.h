#pragma once

#include <optional>

#include "source/common/interfaces/TimerTable.h"

namespace KIVSpace {

// The two process-wide tables. Both fire from the host's main loop, and leave nothing in that loop
// while they are empty or the library is unloaded. "Shutdown" empties them.
TimerTable& ClassicTimers();
TimerTable& ToolkitTimers();

// The operations of one of the tables as static functions; see TimerTable for what they do.
template <TimerTable& (*Table)()>
struct TimerAccess {
  static KIVTimerID CreateTimer(CallbackTarget* target, uint32_t delay, uint32_t abortMask,
                                TimerProc timerProc, TimerAbortProc abortProc) {
    return Table().CreateTimer(target, delay, abortMask, timerProc, abortProc);
  }
  static void AbortTimer(KIVTimerID id) { Table().AbortTimer(id); }
  static bool HasTimer(KIVTimerID id) { return Table().HasTimer(id); }
  static void BaseDeleted(const CallbackTarget* target) { Table().BaseDeleted(target); }
  static void Shutdown() { Table().Shutdown(); }

  // `time` is a tracker's: the low 32 bits of the table's clock in milliseconds, at about now.
  static void CheckTimers(std::optional<KIVAction> action, uint32_t time) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Table().Now());
    const auto ahead = static_cast<int32_t>(time - static_cast<uint32_t>(now.count()));
    Table().CheckTimers(action, now + std::chrono::milliseconds(ahead));
  }
};

}  // namespace KIVSpace

// The timers of classic objects. They run by the platform's clock and in their plug-in's context,
// and the tracker tells them of the user's actions.
using KIVTimer = KIVSpace::TimerAccess<KIVSpace::ClassicTimers>;

// The timers of toolkit-backed objects. Presses, releases and keys in toolkit windows abort them.
using ZELTimer = KIVSpace::TimerAccess<KIVSpace::ToolkitTimers>;
using ZELTimerAccess = ZELTimer;
