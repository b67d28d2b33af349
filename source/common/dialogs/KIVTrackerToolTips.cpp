// The timing of the items' tool tips: a delay, the tip, a longer delay, and it is gone. Every
// action aborts the pending timer; a neutral one starts it again.

#include "framework/Shell.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/interfaces/Timers.h"
#include "source/common/items/KIVItem.h"

namespace {

// The two actions beside a move that leave a tool tip's cycle running.
constexpr KIVAction kAction_NeutralDown = 7;
constexpr KIVAction kAction_NeutralUp = -7;

bool IsNeutral(KIVAction action) {
  return action == kKIVAction_Move || action == kAction_NeutralDown || action == kAction_NeutralUp;
}

}  // namespace

void KIVTracker::DoToolTip() {
  if (action_ == kKIVAction_Enter || (action_ == kKIVAction_Move && tool_tip_timer_ == 0)) {
    BeginToolTipCycle();
  } else if (!IsNeutral(action_)) {
    if (action_ == kKIVAction_ButtonDown || action_ == kKIVAction_ButtonUp) {
      fCurrentToolTipDialog = {};
    }
    // A tip that a client has shown goes too when the pointer leaves.
    if (action_ == kKIVAction_Leave) tip_showing_ = true;
    EndToolTipCycle();
  }
}

void KIVTracker::BeginToolTipCycle() {
  KIVItem* const item = TargetItem();
  if (tip_showing_ || !item || !item->CheckToolTip()) return;
  if (item->GetDialog() == fCurrentToolTipDialog.get()) {
    PopupToolTip(item->GetAdapter(), 0);
  } else {
    StartToolTipTimer(*item->GetAdapter());
  }
}

void KIVTracker::EndToolTipCycle() {
  if (std::exchange(tip_showing_, false) && target_) {
    // Beside every item, the tip goes through the item that shows it, which then forgets it.
    if (KIVItem* item = TargetItem()) {
      item->HideToolTip();
    } else if (const ZEL::Held<KIVItem> shown = KIVItem::sToolTipItem.get()) {
      shown->HideToolTip();
    } else if (KIVDialog::sToolTipDialog) {
      KIVDialog::sToolTipDialog->Show(false);
    }
  }
  KIVTimer::AbortTimer(tool_tip_timer_);
}

void KIVTracker::StartToolTipTimer(KIVSpace::CallbackTarget& target) {
  tool_tip_timer_ = target.CreateTimerInCallback(
      tip_showing_ ? fToolTipPopdownDelay : fToolTipPopupDelay, kKIVActionMask_All,
      tip_showing_ ? PopdownToolTip : PopupToolTip, AbortToolTip);
}

void KIVTracker::SetCurrentToolTipDialog(KIVDialog* dialog) { fCurrentToolTipDialog = dialog; }

void KIVTracker::ForgetToolTipDialog(KIVVirtualBase& object) {
  if (fCurrentToolTipDialog.get() != &object) return;
  fCurrentToolTipDialog = {};
  if (KIVItem::sToolTipItem) KIVItem::sToolTipItem->HideToolTip();
}

KIVBoolean KIVTracker::PopupToolTip(KIVSpace::CallbackTarget* target, KIVTimerID) {
  Trellis::CatchAndDrop([&] {
    KIVTracker& tracker = Trellis::Required(GetTracker());
    const ZEL::InUse keep(dynamic_cast<ZEL::Destroyable*>(target));
    if (KIVItem* item = tracker.TargetItem()) item->ShowToolTip(nullptr, false);
    tracker.tip_showing_ = true;
    tracker.StartToolTipTimer(Trellis::Required(target));
  });
  return false;
}

KIVBoolean KIVTracker::PopdownToolTip(KIVSpace::CallbackTarget*, KIVTimerID) {
  Trellis::CatchAndDrop([] {
    KIVTracker& tracker = Trellis::Required(GetTracker());
    if (KIVItem* item = tracker.TargetItem()) item->HideToolTip();
    tracker.tip_showing_ = false;
  });
  return false;
}

void KIVTracker::AbortToolTip(KIVSpace::CallbackTarget*, KIVTimerID, KIVAction action) {
  Trellis::CatchAndDrop([&] {
    KIVTracker& tracker = Trellis::Required(GetTracker());
    // The timer is gone whatever the pointer is on now, so that a later move can start another.
    tracker.tool_tip_timer_ = 0;
    KIVItem* const item = tracker.TargetItem();
    if (item && IsNeutral(action)) tracker.StartToolTipTimer(Trellis::Required(item->GetAdapter()));
  });
}
