#include "source/common/dialogs/KIVTracker.h"

#include <climits>

#include "kiv/KIVExports.h"
#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/interfaces/Timers.h"
#include "source/common/items/KIVItem.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "source/common/runtime/PluginContexts.h"

namespace {

bool StartsDoubleByteCharacter(uint16_t byte) {
  if (!Runtime().HasOption(kKIVHostOption_DoubleByteKeys)) return false;
  const char text[] = {static_cast<char>(byte), '\0'};
  return GetCharByteType(text, 0, GetCurrentKeyScript()) == kLeadByte;
}

}  // namespace

uint32_t KIVTracker::ActionToMask(KIVAction action) { return KIVSpace::ActionToMask(action); }

uint32_t KIVTracker::Now() { return static_cast<uint32_t>(KIVPlatformUtils::Milliseconds()); }

void KIVTracker::SetTarget(KIVVirtualBase* target) { target_ = target; }

KIVItem* KIVTracker::TargetItem() const { return target_ ? target_->GetItem() : nullptr; }

void KIVTracker::CallTrack() {
  KIVTimer::CheckTimers(action_, time_);
  if (aborted_ || action_ == kKIVAction_None) return;
  ReportCrossing();
  if (aborted_) return EndTracking();
  DoToolTip();
  DoRollOver();

  const uint32_t mask = ActionToMask(action_);
  if (TargetAccepts(mask)) TrackTarget();
  // Asked again, since tracking may have changed the target.
  if (target_ && target_->GetBase() && !TargetAccepts(mask)) TrackTargetDialog(mask);
}

// While the button is down, crossing the target's edge is an action of its own.
void KIVTracker::ReportCrossing() {
  KIVBase* const base = target_ ? target_->GetBase() : nullptr;
  if (!base || mouse_state_ != kKIVMouseState_Down) return;
  const bool inside = ContainsWithEdges(base->LocalRect(), point_);
  if (inside == std::exchange(inside_, inside)) return;
  const Util::ScopedValue crossing(action_, inside ? kKIVAction_Enter : kKIVAction_Leave);
  CallTrack();
}

bool KIVTracker::TargetAccepts(uint32_t mask) const {
  KIVBase* const base = target_ ? target_->GetBase() : nullptr;
  return base && base->IsEnabled() && (base->GetMask() & mask) != 0;
}

void KIVTracker::TrackTarget() {
  const ZEL::Held<KIVVirtualBase> target = GetTarget();
  if (CountedTrack(*target) && GetTarget() == target.get()) ReportChange(*target);
}

void KIVTracker::TrackTargetDialog(uint32_t mask) {
  const ZEL::Held<KIVDialog> dialog = target_->GetDialog();
  if (!dialog || (dialog->GetMask() & mask) == 0) return;
  const TrackerCoordinatesContext coordinates(*dialog);
  if (CountedTrack(*dialog) && target_ && target_->GetDialog() == dialog.get()) {
    ReportChange(*dialog);
  }
}

bool KIVTracker::CountedTrack(KIVVirtualBase& object) {
  const Util::ScopedValue depth(fTrackerDepth, static_cast<int16_t>(fTrackerDepth + 1));
  return object.DoTrack(*this);
}

void KIVTracker::ReportChange(KIVVirtualBase& object) {
  changed_ = true;
  object.SendNotify(kKIVNotifier_IntermediateChanged);
}

void KIVTracker::StopUsingTracker(NPoint point, KIVModifiers modifiers, uint32_t time, bool force) {
  if (target_ && !aborted_) {
    if (force || !ContainsWithEdges(target_->LocalRect(), point)) {
      action_ = kKIVAction_Leave;
      point_ = point;
      time_ = time;
      modifiers_ = strip_button_held_ ? modifiers & ~kKIVModifier_ButtonHeld : modifiers;
      CallTrack();
      modifiers_ = modifiers;
    }
    if (target_) target_->RestoreCursor();
  }
  EndTracking();
  AppContext::PopGlobalAppContext();
}

void KIVTracker::Abort() {
  if (!target_) return;
  aborted_ = true;
  AppContext::PopGlobalAppContext();
}

void KIVTracker::Reset() {
  target_ = {};
  action_ = kKIVAction_None;
  modifiers_ = kKIVModifier_None;
  point_ = {};
  time_ = 0;
  mouse_state_ = kKIVMouseState_Up;
  inside_ = true;
  aborted_ = changed_ = strip_button_held_ = inside_entry_ = tip_showing_ = false;
  tool_tip_timer_ = 0;
}

void KIVTracker::HandleKeyStroke(uint16_t byte, uint16_t virtual_key) {
  action_ = kKIVAction_KeyStroke;
  if (std::exchange(lead_byte_pending_, false)) {
    character_ = static_cast<uint16_t>((character_ << CHAR_BIT) + byte);
    virtual_key_ = kKIVKey_DoubleByte;
    return;
  }
  character_ = byte;
  virtual_key_ = virtual_key;
  if (StartsDoubleByteCharacter(byte)) {
    lead_byte_pending_ = true;
    virtual_key_ = kKIVKey_None;
    action_ = kKIVAction_None;
  }
}

void KIVTracker::IfBaseIsNullUseCurrentModal() {
  KIVDialog* const dialog = KIVDialog::GetCurrentActiveDialog();
  if (!target_ && dialog && dialog->IsModal()) target_ = dialog;
}

void KIVTracker::LetGoOf(KIVVirtualBase& object) {
  KIVTracker* const tracker = GetTracker();
  if (!tracker) return;
  if (tracker->GetTarget() == &object) {
    tracker->Abort();
    tracker->EndTracking();
  }
  if (tracker->secondary_target_.get() == &object) tracker->secondary_target_ = {};
}

void KIVTracker::DoRollOver() {
  const ZEL::Held<KIVItem> item = TargetItem();
  const ZEL::Held<KIVItem> previous = sRollOverItem.get();
  if (item.get() == previous.get()) return;
  sRollOverItem = {};
  if (previous) {
    previous->SetRollOver(false);
    previous->DoSetupAndDraw();
  }

  const bool hovering =
      action_ == kKIVAction_Move || action_ == kKIVAction_Enter || action_ == kKIVAction_Leave;
  if (!item || item->IsDestroyed() || !hovering || !item->GetHasRollOverProperty()) return;
  const bool over = item->IsInRollOverRect(point_);
  item->SetRollOver(over);
  if (over) sRollOverItem = item.get();
  item->DoSetupAndDraw();
}

TrackerCoordinatesContext::TrackerCoordinatesContext(KIVVirtualBase& object) {
  if (!tracker_) return;
  saved_point_ = tracker_->GetPoint();
  NPoint point = tracker_->GetScreenPoint();
  object.ScreenToLocalPoint(point);
  tracker_->SetPoint(point);
}

TrackerCoordinatesContext::~TrackerCoordinatesContext() {
  if (tracker_) tracker_->SetPoint(saved_point_);
}
