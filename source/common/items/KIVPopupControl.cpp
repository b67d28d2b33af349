/*
 * Forwards the pointer and keys from a pressed control to its popup dialog, and brings the chosen
 * value back. The first press records the dialog in held_dialog_ and sets pushed_in_; Track then
 * chooses where each later action goes by these, popup_item_ and two flags that tell whether the
 * popup has taken over the pointer. PopupItemTrackProc does the return trip, copying the popup
 * item's value to the control and notifying. Closing sends a close notifier to the dialog, whose
 * handler ends the modal run and leaves the destruction to a timer.
 */
#include "source/common/items/KIVPopupControl.h"

#include "framework/Shell.h"
#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "source/common/items/ClassicItemOf.h"

namespace {

using Trellis::ReferenceFromAPIRef;
using Trellis::Required;

// In milliseconds: just enough to be outside the notification.
constexpr uint32_t kDestroyDelay = 1;

// Lets the popup dialog or its item track, with the point in that dialog's coordinates.
bool TrackInPopup(KIVBase& object, KIVTracker& tracker) {
  // The screen point is the one that both windows share. The tracker's local point is overwritten
  // and not put back, so tests against the control's own rectangle must come before this call.
  NPoint point = tracker.GetScreenPoint();
  object.GetDialog()->ScreenToLocalPoint(point);
  tracker.SetPoint(point);
  return object.DoTrack(tracker);
}

void TakeValue(KIVItem& control, KIVItem& popup_item, const char* notifier) {
  // Set before the notifier goes out, so that a listener reads the new value.
  control.SetFloatValue(popup_item.GetFloatValue());
  control.SendNotify(notifier);
}

void FollowValue(KIVItem& control, KIVItem& popup_item) {
  // Without this, each drag or arrow key that changes nothing would send another notifier.
  if (control.GetFloatValue() == popup_item.GetFloatValue()) return;
  TakeValue(control, popup_item, kKIVNotifier_IntermediateChanged);
}

bool IsArrowKey(uint16_t key) { return key >= kKIVKey_Left && key <= kKIVKey_Down; }

}  // namespace

KIVPopupControl::KIVPopupControl(const KIVItemRequest& request)
    : KIVPopupMenu(request, kKIVItemType_PopupControl) {
  SetMask(GetMask() | kKIVActionMask_KeyStroke | kKIVActionMask_Move);
}

void KIVPopupControl::Teardown() {
  // Each step is guarded by itself, so a failure in one does not keep the next, or the base class,
  // from running.
  Trellis::CatchAndDrop([this] { HideToolTip(); });
  Trellis::CatchAndDrop([this] { ClosePopup(); });
  KIVPopupMenu::Teardown();
}

void KIVPopupControl::ClosePopup() {
  // The member is emptied before anything is sent, so a nested call finds no dialog and returns.
  const ZEL::Held<KIVDialog> dialog = std::exchange(held_dialog_, {}).get();
  if (!dialog) return;
  dialog->EndModal(0, false);
  dialog->SendNotify(kKIVNotifier_CloseHit);
}

void KIVPopupControl::UpdateValues(float value, bool notify_only) {
  const ZEL::Held<KIVItem> item = popup_item_.get();
  if (!item || GetPopupDialog()) return;
  const ZEL::InUse keep(this);
  // Compared before the assignments below, which would make the two equal. If the item has 3 and 5
  // is given, both become 5 and one notifier goes out.
  const bool differs = value != item->GetFloatValue();
  if (!notify_only) {
    SetFloatValue(value);
    item->SetFloatValue(value);
  }
  if (differs) SendNotify(kKIVNotifier_UserChanged);
}

bool KIVPopupControl::Track(KIVTracker& tracker) {
  if (!IsEnabled()) return false;
  const ZEL::InUse keep(this);
  switch (tracker.GetAction()) {
    case kKIVAction_ButtonDown:
      mouse_has_entered_dialog_ = false;
      // pushed_in_ stays set after a click on the control, which is how a second press is told
      // from the first.
      if (!pushed_in_) return BeginPress(tracker);
      TrackSecondPress(tracker);
      return true;
    case kKIVAction_Drag: return TrackDrag(tracker);
    case kKIVAction_ButtonUp: return TrackRelease(tracker);
    case kKIVAction_KeyStroke: return TrackKey(tracker);
    default: return false;
  }
}

bool KIVPopupControl::BeginPress(KIVTracker& tracker) {
  if (!IsOverControl(tracker)) return false;
  // The value and the dialog are recorded before SetPushedIn, which sets up and draws the control.
  // The dialog may be null; drags, releases and keys are then turned down.
  first_value_ = GetFloatValue();
  held_dialog_ = GetPopupDialog();
  SetPushedIn(true);
  tracking_in_dialog_ = false;
  return true;
}

void KIVPopupControl::TrackSecondPress(KIVTracker& tracker) {
  if (!held_dialog_ || !popup_item_) return;
  // Over the popup, the press goes to its item, and the flag makes the release follow it there.
  // Anywhere else it dismisses the popup.
  if (IsOverPopup(tracker)) {
    TrackInPopup(*popup_item_, tracker);
    tracking_in_dialog_ = true;
  } else {
    ClosePopup();
    SetPushedIn(false);
  }
}

bool KIVPopupControl::TrackDrag(KIVTracker& tracker) {
  if (!pushed_in_ || !held_dialog_) return false;
  // Once the pointer has reached the popup away from the control, all further drags go there, even
  // outside its bounds, until the next press or release resets the flag.
  if (!IsOverControl(tracker) && IsOverPopup(tracker)) mouse_has_entered_dialog_ = true;
  if (!mouse_has_entered_dialog_) return false;
  if (popup_item_) TrackInPopup(*popup_item_, tracker);
  return true;
}

bool KIVPopupControl::TrackRelease(KIVTracker& tracker) {
  mouse_has_entered_dialog_ = false;
  if (!pushed_in_ || !held_dialog_ || !popup_item_) return false;
  // Needs an earlier press in the popup or click on the control. A single drag from the control
  // into the popup has set no such flag, so its release goes on to the end and closes the popup.
  if (IsOverPopup(tracker) && tracking_in_dialog_) return TrackInPopup(*popup_item_, tracker);

  // A click on the control leaves the popup up.
  if (IsOverControl(tracker)) {
    const bool changed = TrackInPopup(*held_dialog_, tracker);
    tracking_in_dialog_ = true;
    return changed;
  }
  held_dialog_->EndModal(0, false);
  SetPushedIn(false);
  tracking_in_dialog_ = false;
  return true;
}

bool KIVPopupControl::TrackKey(KIVTracker& tracker) {
  if (!pushed_in_ || !held_dialog_) return false;
  // Keys go to the item if there is one, otherwise to the dialog as a whole.
  return popup_item_ ? popup_item_->DoTrack(tracker) : held_dialog_->DoTrack(tracker);
}

bool KIVPopupControl::IsOverControl(const KIVTracker& tracker) {
  return ContainsWithEdges(LocalRect(), tracker.GetPoint());
}

bool KIVPopupControl::IsOverPopup(const KIVTracker& tracker) const {
  // Both sides are in screen coordinates. Callers must have checked held_dialog_ first.
  return ContainsWithEdges(held_dialog_->BoundsRect(), tracker.GetScreenPoint());
}

void KIVPopupControl::SetPushedIn(bool pushed_in) {
  pushed_in_ = pushed_in;
  // ClosePopup and EndModal can run client code, so the control may be gone by now and must not be
  // drawn.
  if (!IsDestroyed()) DoSetupAndDraw();
}

void KIVPopupControl::PopupDlgNotifyProc(KIVSpace::CallbackTarget* dialog,
                                         KIVNotifierRef notifier) {
  Trellis::CatchAndDrop([&] {
    const ZEL::Held popup(&ReferenceFromAPIRef<KIVSpace::DialogRefTarget>(dialog));
    auto& event = ReferenceFromAPIRef<KIVSpace::NotifierRefTarget>(notifier);
    if (!event.IsNotifierType(kKIVNotifier_CloseHit)) return;
    popup->EndModal(0, false);
    popup->CreateTimer(kDestroyDelay, 0, DestroyDialog, nullptr);
  });
}

KIVBoolean KIVPopupControl::DestroyDialog(KIVSpace::CallbackTarget* dialog, KIVTimerID) {
  Trellis::CatchAndDrop(
      [&] { ReferenceFromAPIRef<KIVSpace::DialogRefTarget>(dialog).SafeDestroy(); });
  return false;
}

KIVBoolean KIVPopupControl::PopupItemTrackProc(KIVSpace::CallbackTarget* item,
                                               KIVTrackerRef tracker_ref) {
  return Trellis::CatchAsValue([&] {
    auto& tracker = ReferenceFromAPIRef<KIVTracker>(tracker_ref);
    const ZEL::Held<KIVItem> popup_item = &ClassicItemOf(item);
    const ZEL::Held<KIVItem> control = &Required(popup_item->PartOf());
    // The item tracks first, so that the comparisons below see its new value. A press, drag or
    // arrow key passes on only a changed value, as an intermediate one; a release or move passes
    // it on as final, even if it is equal.
    const bool changed = popup_item->Track(tracker);
    switch (tracker.GetAction()) {
      case kKIVAction_KeyStroke:
        if (IsArrowKey(tracker.GetVirtualKey())) FollowValue(*control, *popup_item);
        return true;
      case kKIVAction_ButtonDown:
      case kKIVAction_Drag: FollowValue(*control, *popup_item); return true;
      case kKIVAction_ButtonUp:
      case kKIVAction_Move: TakeValue(*control, *popup_item, kKIVNotifier_UserChanged); return true;
      default: return changed;
    }
  });
}
