/*
 * Turns tracking into values for picture buttons, and draws static pictures. The buttons share
 * pressed_, which FollowPress keeps in step with a held pointer: the push button's value follows
 * it, the check box waits for the release, and the radio button acts on the press itself. Setting
 * a value of 0 also clears pressed_. The roll-over highlight belongs to one item at a time,
 * recorded in KIVTracker::sRollOverItem.
 */
#include "source/common/items/KIVPictureItems.h"

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVNotifier.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/drawing/KIVDrawer.h"

KIVPicturePushButton::KIVPicturePushButton(const KIVItemRequest& request, const char* type)
    : KIVEdgeItem(request, type) {
  SetCursorID(nullptr, kCursor_Hand);
}

void KIVPicturePushButton::Enable(bool enable) {
  if (enable != IsEnabled()) KIVBase::Enable(enable);
}

void KIVPicturePushButton::SetFloatValue(float value) {
  if (value == 0) pressed_ = false;
  // Stores the value without telling the owner of it, unlike KIVItem::SetFloatValue; the owner
  // hears only of a change in the known state.
  StoreAndRedraw(value);
  Known(true);
}

bool KIVPicturePushButton::Track(KIVTracker& tracker) {
  const ZEL::InUse keep(this);
  if (FollowPress(tracker)) {
    SetBooleanValue(pressed_);
    RedrawNow();
  }
  // A pointer dragged outside has already cleared pressed_, so letting go there is no hit.
  if (tracker.GetAction() != kKIVAction_ButtonUp || !pressed_) return false;
  pressed_ = false;
  SetBooleanValue(false);
  RedrawNow();
  if (GetHasRollOverProperty()) {
    SetHighlighted(IsInRollOverRect(tracker.GetPoint()) && KIVTracker::sRollOverItem.get() != this);
  }
  return true;
}

bool KIVPicturePushButton::FollowPress(const KIVTracker& tracker) {
  const KIVAction action = tracker.GetAction();
  if (action != kKIVAction_ButtonDown && action != kKIVAction_Drag) return false;
  if (!tracker.HasModifier(kKIVModifier_ButtonHeld)) return false;
  const bool inside = ContainsWithEdges(LocalRect(), tracker.GetPoint());
  // Stores the new state and compares it with the old one. Pressing inside gives true, dragging on
  // inside gives false, and leaving gives true again.
  return inside != std::exchange(pressed_, inside);
}

void KIVPicturePushButton::SetHighlighted(bool highlighted) {
  SetRollOver(highlighted);
  if (highlighted) {
    KIVTracker::sRollOverItem = this;
  } else if (KIVTracker::sRollOverItem.get() == this) {
    // Cleared only if it is still this item, since another one may have taken the highlight
    // already.
    KIVTracker::sRollOverItem = {};
  }
}

void KIVPicturePushButton::RedrawNow() {
  Invalidate();
  Update();
}

bool KIVPictureCheckBox::Track(KIVTracker& tracker) {
  const ZEL::InUse keep(this);
  const KIVAction action = tracker.GetAction();
  if (action == kKIVAction_ButtonUp) return pressed_ && Release(tracker.GetPoint());

  const bool hovering = action == kKIVAction_Move || action == kKIVAction_Enter;
  // Pressing and dragging change only the look here; the value waits for Release.
  if (FollowPress(tracker)) {
    RedrawNow();
  } else if (GetHasRollOverProperty() && (hovering || action == kKIVAction_Leave)) {
    // For a leave action `hovering` is false, which takes the highlight off wherever the point is.
    SetHighlighted(hovering && IsInRollOverRect(tracker.GetPoint()));
    RedrawNow();
  }
  return false;
}

bool KIVPictureCheckBox::Release(NPoint point) {
  pressed_ = false;
  // Tested again, as the release may lie elsewhere than the last drag.
  const bool inside = ContainsWithEdges(LocalRect(), point);
  if (inside) SetBooleanValue(!GetBooleanValue());
  Update();
  return inside;
}

bool KIVPictureRadioButton::Track(KIVTracker& tracker) {
  if (tracker.GetAction() != kKIVAction_ButtonDown) return false;
  const ZEL::InUse keep(this);
  if (ContainsWithEdges(LocalRect(), tracker.GetPoint())) {
    const bool toggles = (GetItemStyle() & kStyle_Toggles) != 0;
    // In this style pressed_ remembers the selection: the first press gives 1 and the second 0. A
    // value of 0 set from elsewhere clears it too, so the next press selects again.
    if (toggles) pressed_ = !pressed_;
    SetBooleanValue(!toggles || pressed_);
  }
  RedrawNow();
  return true;
}

void KIVPictureRadioButton::SetFloatValue(float value) {
  const ZEL::InUse keep(this);
  KIVPicturePushButton::SetFloatValue(value);
  // Stopping at 0 keeps deselection from going round: the others, when they are set to 0, do not
  // deselect anything in turn.
  if (value == 0) return;
  if (HasManager()) {
    GetManager()->DeselectOthers(this);
  } else {
    GetDialog()->DeselectOtherRadioButtons(*this);
  }
}

void KIVPictureRadioButton::Teardown() {
  KIVPicturePushButton::Teardown();
  LeaveAllGroups();
}

void KIVPictureStatic::Enable(bool enable) {
  if (enable == IsEnabled()) return;
  const ZEL::InUse keep(this);
  EnableTip(enable);
  KIVBase::Enable(enable);
  // The hand is shown only while a click can do something.
  cursor_id_ = enable ? kCursor_Hand : kCursor_Arrow;
}

void KIVPictureStatic::Draw(KIVDrawer& drawer) {
  const ZEL::InUse keep(this);
  picture_changed_ = false;
  NRect area = {};
  drawer.GetBoundsRect(area);
  if (!IsVisible()) return drawer.ClearRect(area);

  // A disabled item prefers its own disabled picture, drawn as it is. Without one the normal
  // picture is recoloured.
  KIVIcon* const own_disabled = IsEnabled() ? nullptr : GetDisabledPicture();
  KIVIcon* const picture = own_disabled ? own_disabled : GetPicture();
  if (!picture) return;
  drawer.ClearRect(area);
  drawer.DrawIconCentered(picture, area,
                          IsEnabled() || own_disabled ? kKIVRecolor_None : kKIVRecolor_Disabled);
}

bool KIVPictureStatic::Track(KIVTracker& tracker) {
  if (tracker.GetAction() != kKIVAction_ButtonDown) return false;
  // The press alone counts as the hit, so tracking ends here.
  tracker.Abort();
  return true;
}

void KIVPictureStatic::Notify(KIVNotifier* notifier) {
  if (GetItemStyle() & kStyle_Notifies) {
    KIVItem::Notify(notifier);
  } else if (notifier && notifier->IsNotifierType(kKIVNotifier_UserChanged)) {
    AutoSelectEditableItem();
  }
}
