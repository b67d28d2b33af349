// How a spin edit popup follows its parts: the buttons' steps, and the notifiers of all four.

#include <optional>

#include "source/common/dialogs/ClassicText.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "source/common/items/ClassicItemOf.h"
#include "source/common/items/KIVPopupControl.h"
#include "source/common/items/KIVSpinEditPopup.h"
#include "source/common/items/TimeCode.h"
#include "source/common/runtime/KIV.h"

namespace {

using Trellis::ReferenceFromAPIRef;
using Trellis::Required;

// A held button waits this many repeat periods before it starts to repeat.
constexpr uint32_t kPeriodsBeforeRepeat = 3;
// Compared with repeat_count_, which FollowButton sets to 1 on a press: the first nine repeats
// take the small step and the tenth, at a count of 10, the first large one. With Extend held at
// the press, FollowButton uses 0 instead, so the first repeat is large already.
constexpr int32_t kFirstLargeRepeat = 10;

// What the field reports that is no new value for the whole item.
constexpr std::string_view kFieldsOwnNotifiers[] = {
    kKIVNotifier_ContextMenuChanged,  kKIVNotifier_IntermediateChanged,
    kKIVNotifier_NumberOutOfBounds,   kKIVNotifier_PreClipboardCut,
    kKIVNotifier_PostClipboardCut,    kKIVNotifier_PreClipboardCopy,
    kKIVNotifier_PostClipboardCopy,   kKIVNotifier_PreClipboardPaste,
    kKIVNotifier_PostClipboardPaste,  kKIVNotifier_PreClipboardClear,
    kKIVNotifier_PostClipboardClear,  kKIVNotifier_PreSelectionChange,
    kKIVNotifier_TextSelectionChange, kKIVNotifier_PreClipboardRedo,
    kKIVNotifier_PostClipboardRedo,   kKIVNotifier_PreClipboardUndo,
    kKIVNotifier_PostClipboardUndo,
};

ZEL::Held<KIVSpinEditPopup> OwnerOf(const KIVItem& part) {
  return &Required(dynamic_cast<KIVSpinEditPopup*>(part.PartOf()));
}

// The buffer starts zeroed, so it reads as an empty string if nothing is written to it. The copy
// that is returned does not depend on the notifier any more.
std::string TypeOf(KIVNotifierRef notifier) {
  constexpr uint32_t kTypeSize = 256;
  char type[kTypeSize] = {};
  ReferenceFromAPIRef<KIVSpace::NotifierRefTarget>(notifier).GetNotifierType(type, kTypeSize);
  return type;
}

// Tells a choice in a popup control that changed the value from one that did not. There is one for
// all items, as only one popup is up at a time.
class PopupControlHistory {
 public:
  // The history begins with the first value that it sees.
  void Begin(KIVItem& owner) { value_ = value_.value_or(owner.GetFloatValue()); }

  // Intermediate reports from the same owner leave value_ alone, so the final choice is measured
  // against the value from before them. With value_ at 10, reports of 12 and 15 go out as
  // intermediate; a final 15 differs from 10, goes out as a user change and becomes the new
  // value_.
  void Report(KIVItem& owner, KIVPopupControl& popup, std::string_view notifier) {
    if (notifier != kKIVNotifier_UserChanged) {
      owner.SendNotify(kKIVNotifier_IntermediateChanged);
    } else if (HasChanged(owner, popup)) {
      owner.SendNotify(kKIVNotifier_UserChanged);
      value_ = owner.GetFloatValue();
      popup.SetFirstValue(*value_);
    }
    // An item that is new to the history becomes its owner after its notifier has been judged, and
    // its present value is what its next choice is compared with.
    if (owner_.get() == &owner) return;
    owner_ = &owner;
    value_ = owner.GetFloatValue();
  }

 private:
  // The popup's current value counts only for the item that value_ was taken from. The popup's
  // first value is compared for any owner; Report moves it along with value_ after a change, so
  // that the same choice is not reported twice.
  bool HasChanged(const KIVItem& owner, KIVPopupControl& popup) const {
    return (popup.GetFloatValue() != value_ && owner_.get() == &owner) ||
           popup.GetFirstValue() != value_;
  }

  std::optional<float> value_;
  // Weak, because the history is static and must not keep an item alive after its dialog is gone.
  ZEL::Weak<KIVItem> owner_;
};

}  // namespace

// Steps

void KIVSpinEditPopup::Increment(float step) {
  const ZEL::InUse keep(this);
  int32_t start = 0;
  int32_t end = 0;
  if (GetUnits() == kKIVUnits_Time && edit_) {
    edit_->GetSelectionRange(start, end);
    // In a time code the step applies to the field at the caret, so it is multiplied by the frames
    // that one unit of that field holds: if that is 30, a step of 1 becomes 30 and a step of -1
    // becomes -30.
    const std::string text = AsMultibyte(edit_->GetText(), kMaxFieldText);
    // The text may have been cut to kMaxFieldText, so the caret can lie beyond its end, where
    // substr would throw. A caret at the very end gives an empty string.
    const auto caret = std::clamp<ptrdiff_t>(start, 0, std::ssize(text));
    step *= TimeCode::FramesInFieldAt(text.substr(caret), Runtime().GetFPS());
  }
  SetFloatValue(IncrementedValue(step));
  ShowInField();
  // For a time code this puts the selection back where it was read, so that the next step finds
  // the caret in the same field.
  if (edit_) edit_->SetSelectionRange(start, end);
}

void KIVSpinEditPopup::ShowInField() {
  if (edit_) edit_->Activate(true);
  // Tested again, since the code does not count on the field outlasting its activation.
  if (edit_) edit_->Update();
}

// Never 0, since an increment of 0 stands for a default.
float KIVSpinEditPopup::StepToUse(bool large, Direction direction) const {
  const float step = large ? GetLargeIncrementToUse() : GetSmallIncrementToUse();
  return direction == Direction::kUp ? step : -step;
}

bool KIVSpinEditPopup::Track(KIVTracker& tracker) {
  // Only the press steps here; a held button steps through the timers. fDelta is 0 when
  // FollowButton found the button not pressed.
  if (tracker.GetAction() != kKIVAction_ButtonDown || fDelta == 0) return false;
  Increment(fDelta);
  return true;
}

KIVBoolean KIVSpinEditPopup::TrackButtonUp(KIVSpace::CallbackTarget* button,
                                           KIVTrackerRef tracker) {
  return TrackButton(button, tracker, Direction::kUp);
}

KIVBoolean KIVSpinEditPopup::TrackButtonDown(KIVSpace::CallbackTarget* button,
                                             KIVTrackerRef tracker) {
  return TrackButton(button, tracker, Direction::kDown);
}

KIVBoolean KIVSpinEditPopup::TrackButton(KIVSpace::CallbackTarget* button, KIVTrackerRef tracker,
                                         Direction direction) {
  return Trellis::CatchAsValue([&] {
    const ZEL::Held<KIVItem> part = &ClassicItemOf(button);
    return OwnerOf(*part)->FollowButton(*part, ReferenceFromAPIRef<KIVTracker>(tracker), direction);
  });
}

// The order matters: the button tracks first, so that its boolean value reflects this event, and
// fDelta must be set from it before DoTrack runs. Returns true if the value stepped now or in a
// repeat since the last call.
bool KIVSpinEditPopup::FollowButton(KIVItem& button, KIVTracker& tracker, Direction direction) {
  button.Track(tracker);
  const bool large = tracker.HasModifier(kKIVModifier_Extend);
  fDelta = button.GetBooleanValue() ? StepToUse(large, direction) : 0;
  const bool changed = DoTrack(tracker);

  const KIVAction action = tracker.GetAction();
  // Coming back onto the button while it is still held starts the repeats afresh, with the long
  // first delay. It makes no step of its own, as Track answers only to the press.
  const bool returned = action == kKIVAction_Enter && tracker.HasModifier(kKIVModifier_ButtonHeld);
  if (action == kKIVAction_ButtonDown || returned) {
    first_large_repeat_ = large ? 0 : kFirstLargeRepeat;
    repeat_count_ = 1;
    // With a repeat rate of 100, the first repeat comes after 300 milliseconds and later ones
    // follow at 100.
    StartRepeatTimer(kPeriodsBeforeRepeat * fRepeatRate, direction);
  } else if (action == kKIVAction_ButtonUp && !GetDialog()->IsModal()) {
    Activate(false);
  }
  // A repeat runs from a timer and has no tracking result to report its step in. It leaves
  // stepped_ set instead, and the next tracking event hands that on and clears it.
  return std::exchange(stepped_, false) || changed;
}

void KIVSpinEditPopup::StartRepeatTimer(uint32_t delay, Direction direction) {
  // No user data is passed, so the choice of callback is what carries the direction to the next
  // repeat.
  CreateTimer(delay, kKIVActionMask_ButtonUp | kKIVActionMask_Leave,
              direction == Direction::kUp ? TimerButtonUp : TimerButtonDown, nullptr);
}

KIVBoolean KIVSpinEditPopup::TimerButtonUp(KIVSpace::CallbackTarget* owner, KIVTimerID) {
  return Repeat(owner, Direction::kUp);
}

KIVBoolean KIVSpinEditPopup::TimerButtonDown(KIVSpace::CallbackTarget* owner, KIVTimerID) {
  return Repeat(owner, Direction::kDown);
}

// Each timer fires once, and starts the next.
KIVBoolean KIVSpinEditPopup::Repeat(KIVSpace::CallbackTarget* owner, Direction direction) {
  // The next timer is started at the end of RepeatStep, so an exception that is dropped here also
  // ends the repeating.
  Trellis::CatchAndDrop([&] { ClassicItemOf<KIVSpinEditPopup>(owner).RepeatStep(direction); });
  return false;
}

void KIVSpinEditPopup::RepeatStep(Direction direction) {
  const ZEL::InUse keep(this);
  const float before = GetFloatValue();
  Increment(StepToUse(repeat_count_ >= first_large_repeat_, direction));
  ShowInField();
  ++repeat_count_;
  stepped_ = true;
  // At a limit the value may stay as it was. Then the client hears nothing, but the timer goes on
  // for as long as the button is held.
  if (GetFloatValue() != before) SendNotify(kKIVNotifier_IntermediateChanged);
  StartRepeatTimer(fRepeatRate, direction);
}

// Notifiers

void KIVSpinEditPopup::NotifySpin(KIVSpace::CallbackTarget* button, KIVNotifierRef notifier) {
  Trellis::CatchAndDrop(
      [&] { OwnerOf(ClassicItemOf(button))->SendNotify(TypeOf(notifier).c_str()); });
}

void KIVSpinEditPopup::NotifyEdit(KIVSpace::CallbackTarget* edit, KIVNotifierRef notifier) {
  Trellis::CatchAndDrop([&] {
    KIVItem& field = ClassicItemOf(edit);
    const std::string type = TypeOf(notifier);
    // These concern the field alone, so they are delivered to the field itself and the popup's
    // value is left untouched.
    if (std::ranges::count(kFieldsOwnNotifiers, type) != 0) {
      return ReferenceFromAPIRef<KIVSpace::NotifierRefTarget>(notifier).NotifyInItem(field);
    }

    const ZEL::Held<KIVSpinEditPopup> owner = OwnerOf(field);
    // The popup takes over the value before it sends the notifier, so that a client that reads the
    // item then gets the new one. A field that is not known has nothing to hand over: the popup
    // keeps its value, but the notifier still goes out.
    if (field.IsKnown() && field.GetItemStyle() == kTextStyle_Numeric) {
      owner->SetFloatValue(field.GetFloatValue());
    } else if (field.IsKnown()) {
      owner->SetText(field.GetText());
    }
    owner->SendNotify(type.c_str());
  });
}

void KIVSpinEditPopup::NotifyPopup(KIVSpace::CallbackTarget* popup, KIVNotifierRef notifier) {
  Trellis::CatchAndDrop(
      [&] { OwnerOf(ClassicItemOf(popup))->FollowPopup(TypeOf(notifier).c_str()); });
}

void KIVSpinEditPopup::FollowPopup(const char* notifier) {
  static PopupControlHistory history;
  // Must come before SetFloatValue below: on first use it records the value from before the
  // choice.
  history.Begin(*this);
  const ZEL::Held<KIVItem> popup = popup_.get();
  if (!popup) return;

  const bool has_field = edit_.get() != nullptr;
  if (has_field && edit_->GetItemStyle() != kTextStyle_Numeric) {
    SetText(popup->GetText());
    return SendNotify(notifier);
  }
  SetFloatValue(popup->GetFloatValue());
  // Without a field there is nothing left to edit, so whatever the popup reports counts as a
  // finished change.
  if (!has_field) return SendNotify(kKIVNotifier_UserChanged);
  // A menu's notifier is passed on as it is. Only a popup control needs the history, and only
  // there does the cast below hold.
  if (NeedPopupMenu()) return SendNotify(notifier);
  history.Report(*this, Required(dynamic_cast<KIVPopupControl*>(popup.get())), notifier);
}
