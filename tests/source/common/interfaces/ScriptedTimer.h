#pragma once

#include <functional>
#include <vector>

#include "source/common/interfaces/Timers.h"
#include "tests/source/common/interfaces/FakeTargets.h"

namespace KIVSpace {

// A target with one timer, which records what its procedures hear.
struct ScriptedTimer : FakeItem {
  KIVTimerID Start(TimerTable& table, uint32_t delay, uint32_t abortMask = 0) {
    return id = table.CreateTimer(this, delay, abortMask, Fire, Abort);
  }

  static KIVBoolean Fire(CallbackTarget* target, KIVTimerID) {
    const ZEL::Held self = static_cast<ScriptedTimer*>(target);
    ++self->fired;
    return self->on_fire();
  }

  static void Abort(CallbackTarget* target, KIVTimerID, KIVAction action) {
    const ZEL::Held self = static_cast<ScriptedTimer*>(target);
    self->aborted_by.push_back(action);
    self->on_abort();
  }

  KIVTimerID id = 0;
  int fired = 0;
  std::vector<KIVAction> aborted_by;
  std::function<bool()> on_fire = [] { return true; };
  std::function<void()> on_abort = [] {};
};

// Three of them, for a fixture.
struct ThreeTimers {
  const ZEL::Owned<ScriptedTimer> a_ = ZEL::MakeOwned<ScriptedTimer>();
  const ZEL::Owned<ScriptedTimer> b_ = ZEL::MakeOwned<ScriptedTimer>();
  const ZEL::Owned<ScriptedTimer> c_ = ZEL::MakeOwned<ScriptedTimer>();
};

}  // namespace KIVSpace
