/*
 * Keeps timers in reusable slots and runs client procedures when a timer falls due or a matching
 * action aborts it. A sweep first lists the IDs, then looks each one up again, because a client
 * call may remove timers or move the slots. Firing marks a timer as running, calls its procedure
 * and then either rearms or removes it. Changes to the slots are followed by Reschedule, so that a
 * subclass can adjust its wait.
 */
#include "source/common/interfaces/TimerTable.h"

#include <algorithm>

#include "framework/Shell.h"

namespace KIVSpace {

uint32_t ActionToMask(KIVAction action) {
  constexpr KIVAction kActionsSharingABit[] = {-13, -14};
  constexpr uint32_t kSharedBit = 0x10000000;
  constexpr uint32_t kNegativeActionsBase = 16;
  constexpr uint32_t kMaskBits = 32;

  if (action == 0) return 0;
  if (std::ranges::count(kActionsSharingABit, action) > 0) return kSharedBit;
  const auto bits = static_cast<uint32_t>(action);
  // Action 3 gives bit 3, or 8, and action -1 gives bit 16 + 1, or 0x20000. The remainder keeps
  // the shift below 32, so action 35 shares bit 3.
  return 1u << ((action > 0 ? bits : kNegativeActionsBase - bits) % kMaskBits);
}

KIVTimerID TimerTable::CreateTimer(CallbackTarget* target, uint32_t delay, uint32_t abortMask,
                                   TimerProc timerProc, TimerAbortProc abortProc) {
  const Time interval = std::chrono::milliseconds(delay);
  const KIVTimerID id = NewTimerRef();
  const auto unused = std::ranges::find_if(slots_, [](const Slot& slot) { return !slot; });
  Slot& slot = unused != slots_.end() ? *unused : slots_.emplace_back();
  slot = Timer{id, target, interval, Now() + interval, abortMask, timerProc, abortProc};
  Reschedule();
  return id;
}

void TimerTable::AbortTimer(KIVTimerID id, KIVAction action) {
  Slot* slot = Find(id);
  if (!slot) return;
  // Copied and removed before the client is called: the abort procedure may create timers, which
  // can reuse this slot or reallocate the vector. Aborting the same ID again then finds nothing.
  const Timer timer = **slot;
  slot->reset();
  Reschedule();
  if (timer.abortProc)
    CallClient(*timer.target, [&] { timer.abortProc(timer.target, id, action); });
}

void TimerTable::CheckTimers(std::optional<KIVAction> action, Time now) {
  const std::vector<KIVTimerID> ids = TimerIDs();
  if (action) {
    for (const KIVTimerID id : ids) AbortIfMatching(id, *action);
  }
  for (const KIVTimerID id : ids) FireIfDue(id, now);
}

void TimerTable::AbortTimersFor(KIVAction action) {
  for (const KIVTimerID id : TimerIDs())
    Trellis::CatchAndDrop([&] { AbortIfMatching(id, action); });
}

void TimerTable::FireDueTimers() {
  const Time now = Now();
  for (const KIVTimerID id : TimerIDs()) Trellis::CatchAndDrop([&] { FireIfDue(id, now); });
}

void TimerTable::BaseDeleted(const CallbackTarget* target) {
  bool removed = false;
  for (Slot& slot : slots_) {
    if (!slot || slot->target != target) continue;
    slot.reset();
    removed = true;
  }
  if (removed) Reschedule();
}

void TimerTable::Shutdown() {
  slots_ = std::vector<Slot>();
  Reschedule();
}

TimerTable::Wait TimerTable::NextWait() const {
  Wait wait;
  for (const Slot& slot : slots_) {
    // A running timer is still past its due time. Counting it would end each wait at once for as
    // long as its procedure runs.
    if (!slot || slot->running) continue;
    wait.due = std::min(slot->due, wait.due.value_or(Time::max()));
    wait.actions |= slot->abortMask;
  }
  return wait;
}

KIVTimerID TimerTable::NewTimerRef() {
  // Once the counter has wrapped, it can meet 0 and the IDs of long-lived timers.
  do {
    ++last_id_;
  } while (last_id_ == 0 || HasTimer(last_id_));
  return last_id_;
}

TimerTable::Slot* TimerTable::Find(KIVTimerID id) {
  const auto found =
      std::ranges::find_if(slots_, [id](const Slot& slot) { return slot && slot->id == id; });
  return found != slots_.end() ? &*found : nullptr;
}

std::vector<KIVTimerID> TimerTable::TimerIDs() const {
  std::vector<KIVTimerID> ids;
  for (const Slot& slot : slots_) {
    if (slot) ids.push_back(slot->id);
  }
  return ids;
}

void TimerTable::AbortIfMatching(KIVTimerID id, KIVAction action) {
  const Slot* slot = Find(id);
  // An action leaves a running timer alone, but AbortTimer with its ID still removes it.
  if (!slot || (*slot)->running) return;
  if (((*slot)->abortMask & ActionToMask(action)) != 0) AbortTimer(id, action);
}

void TimerTable::FireIfDue(KIVTimerID id, Time now) {
  Slot* slot = Find(id);
  if (!slot || (*slot)->running || (*slot)->due > now) return;
  (*slot)->running = true;
  const Timer timer = **slot;
  // The other timers must go on if this one's procedure runs a modal dialog.
  Reschedule();

  bool again = false;
  try {
    if (timer.timerProc) {
      CallClient(*timer.target, [&] { again = timer.timerProc(timer.target, id) != 0; });
    }
  } catch (...) {
    // Without this step the timer would stay marked as running and never fire again.
    FinishFiring(id, true, now);
    throw;
  }
  FinishFiring(id, again, now);
}

void TimerTable::FinishFiring(KIVTimerID id, bool again, Time now) {
  Slot* slot = Find(id);
  // The procedure may have aborted its own timer or destroyed the target, and then nothing is left
  // to rearm.
  if (!slot) return;
  // With a sweep at 1000 ms and a delay of 200 ms, the next due time is 1200 ms, even if the
  // procedure returned at 1150 ms.
  if (again) {
    // From the sweep's time, however long the procedure took, so that the timer keeps its beat.
    (*slot)->due = now + (*slot)->delay;
    (*slot)->running = false;
  } else {
    slot->reset();
  }
  Reschedule();
}

}  // namespace KIVSpace
