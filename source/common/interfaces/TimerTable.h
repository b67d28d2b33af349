#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "source/common/interfaces/CallbackTarget.h"

namespace KIVSpace {

// The bit of an action in tracking masks and abort masks.
uint32_t ActionToMask(KIVAction action);

// A set of timers with its own IDs. Client procedures may create and abort timers, destroy targets
// and run a main loop, so a timer is found again by its ID after every call into a client.
class TimerTable {
 public:
  using Time = std::chrono::microseconds;

  // What the table is waiting for.
  struct Wait {
    std::optional<Time> due;  // Of the earliest timer.
    uint32_t actions = 0;     // That would abort a timer.
  };

  virtual ~TimerTable() = default;

  // The delay is in milliseconds. Calls no procedure, even for a delay of 0.
  KIVTimerID CreateTimer(CallbackTarget* target, uint32_t delay, uint32_t abortMask,
                         TimerProc timerProc, TimerAbortProc abortProc);
  // Removes the timer, then calls its abort procedure. Does nothing for an unknown ID.
  void AbortTimer(KIVTimerID id, KIVAction action = kKIVAction_None);
  bool HasTimer(KIVTimerID id) { return Find(id) != nullptr; }

  // Aborts the timers whose mask has the action, then fires those that are due. Timers that are
  // made meanwhile, or whose procedure is running, are left alone. An exception from a client ends
  // the sweep; a timer whose procedure threw stays, and waits another delay.
  void CheckTimers(std::optional<KIVAction> action, Time now);
  // The two halves for the main loop, where a client that throws must not hold up the others.
  void AbortTimersFor(KIVAction action);
  void FireDueTimers();

  // These two call no abort procedure. The table can be used again afterwards.
  void BaseDeleted(const CallbackTarget* target);
  void Shutdown();

  // A monotonic clock.
  virtual Time Now() const = 0;

 protected:
  Wait NextWait() const;

  // Called whenever NextWait() may have changed, and before a client is called.
  virtual void Reschedule() = 0;
  // Makes a call into the client that owns the target.
  virtual void CallClient(CallbackTarget&, const std::function<void()>& call) { call(); }

 private:
  struct Timer {
    KIVTimerID id;
    CallbackTarget* target;
    Time delay;
    Time due;
    uint32_t abortMask;
    TimerProc timerProc;
    TimerAbortProc abortProc;
    bool running = false;
  };
  using Slot = std::optional<Timer>;

  KIVTimerID NewTimerRef();
  // The slot that holds the timer, or null. Good until the next call into a client.
  Slot* Find(KIVTimerID id);
  std::vector<KIVTimerID> TimerIDs() const;
  void AbortIfMatching(KIVTimerID id, KIVAction action);
  void FireIfDue(KIVTimerID id, Time now);
  void FinishFiring(KIVTimerID id, bool again, Time now);

  // Timers fire in this order. A new one takes the first free slot.
  std::vector<Slot> slots_;
  KIVTimerID last_id_ = 0;
};

}  // namespace KIVSpace
