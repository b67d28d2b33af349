#pragma once

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/dialogs/KIVVirtualBase.h"

// The user's hands: a tracker that is told each action. It is the current tracker while it lives.
// Points are in the coordinates of the target.
class WindowlessTracker : public KIVTracker {
 public:
  explicit WindowlessTracker(KIVVirtualBase* target, KIVModifiers keys = kKIVModifier_None)
      : keys_(keys) {
    SetTarget(target);
  }

  // One tracking step at the present time. The button is held from a press to its release.
  void Step(KIVAction action, NPoint point = {}) {
    if (action == kKIVAction_ButtonDown) mouse_state_ = kKIVMouseState_Down;
    const bool held = mouse_state_ == kKIVMouseState_Down;
    if (action == kKIVAction_ButtonUp) mouse_state_ = kKIVMouseState_Up;
    HandOff(GetTarget(), action, point, held ? keys_ | kKIVModifier_ButtonHeld : keys_, Now());
    CallTrack();
  }
  void Click(NPoint point) {
    Step(kKIVAction_ButtonDown, point);
    Step(kKIVAction_ButtonUp, point);
  }
  void Key(uint16_t key) {
    HandleKeyStroke(key, key);
    Step(GetAction(), GetPoint());
  }

  void HandOff(KIVVirtualBase* target, KIVAction action, NPoint point, KIVModifiers modifiers,
               uint32_t time) override {
    SetTarget(target);
    SetAction(action);
    SetPoint(point);
    global_point_ = point;
    if (target) target->LocalToScreenPoint(global_point_);
    modifiers_ = modifiers;
    time_ = time;
  }
  void EndTracking() override { SetTarget(nullptr); }

 private:
  const KIVModifiers keys_;
};
