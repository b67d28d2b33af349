/*
 * Sets, validates and steps the contents of an editable field, leaving keys and drawing to the
 * platform. Typed input is settled in TextChanged, which either stores the number and notifies the
 * client or rejects it and falls back to a limit or the earlier value. Arrow keys show a stepped
 * value without storing it, and a timer calls TextChanged once they rest. A rejection leaves its
 * alert text with the runtime, and ShowPendingAlert shows it when the validation is over. While
 * the client is being notified of a result, validating_ keeps TextChanged from starting again.
 */
#include "source/common/items/KIVTextEdit.h"

#include <cmath>

#include "framework/Shell.h"
#include "source/common/dialogs/KIVCommonDialogs.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/ClassicItemOf.h"
#include "source/common/runtime/KIV.h"
#include "util/ScopedValue.h"

namespace {

// For a host whose default text length is 0.
constexpr int32_t kShortTextLength = 31;
constexpr float kFullTurn = 360;
// How long the arrow keys must rest before their value is taken, in milliseconds.
constexpr uint32_t kArrowKeyRest = 400;
// Stands in for the stored value, so that a step never looks like no change.
constexpr float kNoValue = 4294967296.0f;

bool HostClampsNumbers() { return Runtime().HasOption(kKIVHostOption_ClampTypedNumbers); }

}  // namespace

KIVTextEdit::KIVTextEdit(const KIVItemRequest& request)
    : KIVTextStatic(request), read_only_((request.options & kTextEditOption_ReadOnly) != 0) {
  SetBackColor(kKIVColor_Gray);
  SetItemType(read_only_ ? kKIVItemType_TextEditReadOnly : kKIVItemType_TextEdit);
  if (request.options & kTextEditOption_Numeric) SetItemStyle(kTextStyle_Numeric);
  if (GetMaxTextLength() == 0) SetMaxTextLength(kShortTextLength);
  SetCursorID(nullptr, kCursor_Text);
}

void KIVTextEdit::SetText(const KIVUIString& text) {
  const ZEL::InUse keep(this);
  // A keyed text is looked up before it is cut: cut first, its key would name another text.
  KIVUIString fitting = text;
  KIV::GetStringFromGlossa(GetPluginRef(), fitting);
  const auto limit = static_cast<uint32_t>(GetMaxTextLength());
  if (fitting.length() > limit) fitting.resize(limit);
  KIVItem::SetText(fitting);
  // Text alone does not make a numeric field known; that takes a number that was set or validated.
  if (!IsNumeric()) Known(true);
  if (IsActive()) NotifyClientThatTextChanged();
}

void KIVTextEdit::SetFloatValue(float value) {
  const ZEL::InUse keep(this);
  SetItemStyle(kTextStyle_Numeric);
  // Equal limits leave one value, even when both are 0.
  if (value < GetMinFloatValue()) value = GetMinFloatValue();
  if (value > GetMaxFloatValue() || GetMaxFloatValue() == GetMinFloatValue()) {
    value = GetMaxFloatValue();
  }
  // An empty text is filled in even when the value is the same. ShowWithoutStoring gets past this
  // test by putting kNoValue in value_.
  if (known_ && value == value_ && !GetText().empty()) return;
  value_ = value;
  Known(true);
  ShowValue();
}

void KIVTextEdit::SetSmallIncrement(float step) {
  SetItemStyle(kTextStyle_Numeric);
  KIVItem::SetSmallIncrement(step);
}

void KIVTextEdit::SetLargeIncrement(float step) {
  SetItemStyle(kTextStyle_Numeric);
  KIVItem::SetLargeIncrement(step);
}

void KIVTextEdit::NotifyClientThatTextChanged() {
  text_changed_ = true;
  SendNotify(kKIVNotifier_IntermediateChanged);
}

bool KIVTextEdit::TextChanged(bool validate) {
  if (validating_ || !validate) return false;
  const ZEL::InUse keep(this);
  if (!GetDialog()->GetEntryValidation()) {
    // With validation off, text that is no number counts as 0 and the limits are applied silently:
    // with limits of 1 and 100, "abc" becomes 1.
    if (IsNumeric()) SetFloatValue(TypedNumber().value_or(0));
    return false;
  }

  bool rejected = false;
  if (IsNumeric()) {
    rejected = ValidateNumber();
  } else {
    Known(true);
    NotifyUserChanged();
  }
  // Comes last, when validating_ is false again and the value is settled, and also picks up an
  // alert text that the client set during the notifier.
  ShowPendingAlert();
  return rejected;
}

std::optional<float> KIVTextEdit::TypedNumber() {
  KIVUIString text = GetText();
  float value = 0;
  if (!TextToFloat(text, value)) return std::nullopt;
  return value;
}

bool KIVTextEdit::ValidateNumber() {
  // Taken before Known(true), which would hide that the field had no value. The 0 for an unknown
  // field is a mere filler, so known must be looked at too.
  const Before before = {known_, known_ ? GetFloatValue() : 0};
  Known(true);
  const std::optional<float> typed = TypedNumber();
  if (!typed) {
    RejectIllegalNumber(before);
    return true;
  }
  const float value = GetActualUnits() == kKIVUnits_Degree ? WithinOneTurn(*typed) : *typed;
  // NaN fails both comparisons and is rejected with the numbers out of range.
  const bool in_range = value >= GetMinFloatValue() && value <= GetMaxFloatValue();
  if (!in_range) {
    RejectOutOfRange(value, before);
    return true;
  }
  ForceFloatValue(value);
  // Typing 0 into an unknown field matches the filler 0 in before.value; the change of known_ is
  // what gets it reported.
  if (value != before.value || known_ != before.known) NotifyUserChanged();
  return false;
}

// Leaves alone an angle that the limits allow.
float KIVTextEdit::WithinOneTurn(float degrees) {
  const bool allowed = degrees >= static_cast<float>(GetMinIntValue()) &&
                       degrees <= static_cast<float>(GetMaxIntValue());
  // With limits of -180 and 180, 400 becomes 40, while 270 is within a turn and is left for the
  // range check to reject. Infinity is returned as it is, because fmod would make NaN of it.
  // Adding 0.0 turns the -0 that -720 gives into 0.
  if (allowed || std::abs(degrees) <= kFullTurn || !std::isfinite(degrees)) return degrees;
  return std::fmod(degrees, kFullTurn) + 0.0f;
}

void KIVTextEdit::RejectOutOfRange(float typed, Before before) {
  const bool quiet = IsClosingByForce();
  if (!quiet) SetRangeAlertText();
  if (HostClampsNumbers()) {
    const float limit =
        typed < GetMinFloatValue() ? EffectiveMinFloatValue() : EffectiveMaxFloatValue();
    const bool shown_already = limit == before.value && limit == typed && known_ == before.known;
    if (!shown_already) ForceFloatValue(limit);
    if (!quiet) Reselect();
  } else {
    PutBack(before);
    if (!quiet && before.known) {
      SelectAll();
      if (!IsActive() && !IsDestroyed()) Activate(true);
    }
  }
  // Sent after the limit or the old value is in place, so that the client does not read the
  // rejected number.
  SendOutOfBounds();
}

void KIVTextEdit::RejectIllegalNumber(Before before) {
  const bool quiet = IsClosingByForce();
  if (!quiet) {
    KIVUIString message;
    GetIllegalNumberMsg(message);
    Runtime().SetTextChangeAlertText(message);
  }
  PutBack(before);
  SendOutOfBounds();
  if (!quiet) Reselect();
}

void KIVTextEdit::PutBack(Before before) {
  if (before.known) return ForceFloatValue(before.value);
  known_ = false;
  SetText(KIVBase::GetText());
  // SetText marks the text as changed in an active field, but putting the old text back is no
  // change by the user.
  text_changed_ = false;
}

void KIVTextEdit::SetRangeAlertText() {
  KIVUIString minimum;
  KIVUIString maximum;
  KIVUIString message;
  FloatToText(EffectiveMinFloatValue(), minimum, true);
  FloatToText(EffectiveMaxFloatValue(), maximum, true);
  CreateNumberRangeMsg(minimum, maximum, message);
  Runtime().SetTextChangeAlertText(message);
}

void KIVTextEdit::SendOutOfBounds() {
  // The field counts as known while the client handles the notifier, even if it was put back to
  // unknown; both flags return to their earlier state afterwards.
  const Util::ScopedValue known(known_, true);
  const Util::ScopedValue validating(validating_, true);
  SendNotify(kKIVNotifier_NumberOutOfBounds);
}

void KIVTextEdit::NotifyUserChanged() {
  const Util::ScopedValue validating(validating_, true);
  DoNotify(nullptr);
}

// The text is the field's own complaint, or one with which the client has refused the change.
void KIVTextEdit::ShowPendingAlert() {
  const KIVUIString alert = Runtime().GetTextChangeAlertText();
  if (alert.empty()) return;
  if (KIVTracker* tracker = KIVTracker::GetTracker()) tracker->EndTracking();
  // Cleared before the alert opens, so that a validation that happens meanwhile does not show the
  // same text again.
  Runtime().SetTextChangeAlertText(KIVUIString());
  KIVCommonDialogs::MessageAlert(alert);
  if (HostClampsNumbers()) NotifyUserChanged();
  Reselect();
}

void KIVTextEdit::Reselect() {
  if (IsDestroyed()) return;
  SelectAll();
  Activate(true);
}

bool KIVTextEdit::IncrementNumericText(KIVTracker& tracker) {
  if (!IsNumeric()) return false;
  const ZEL::InUse keep(this);
  // Typed text is settled first, so that the step starts from it: after typing 12, a step of 1 up
  // shows 13. A client that is notified here may close the dialog, hence the test that follows.
  TextChanged(true);
  if (IsDestroyed()) return false;

  // In a field that is part of a larger item, the increments and the value to step are those of
  // the whole item.
  const ZEL::Held<KIVItem> target = PartOf() ? PartOf() : this;
  const float step = tracker.HasModifier(kKIVModifier_Extend) ? target->GetLargeIncrementToUse()
                                                              : target->GetSmallIncrementToUse();
  ShowWithoutStoring(
      *target, target->IncrementedValue(tracker.GetVirtualKey() == kKIVKey_Down ? -step : step));
  NotifyClientThatTextChanged();
  StartArrowKeyTimer();
  return true;
}

// The field keeps its old value, so that the next validation sees a change and reports it.
void KIVTextEdit::ShowWithoutStoring(KIVItem& target, float value) {
  // With 5 stored and a step to 6, the text reads 6 but value_ is 5 again on return. The
  // validation then finds 6 typed against 5 and notifies the client.
  const Util::ScopedValue stored(value_, kNoValue);
  target.SetFloatValue(value);
  if (IsDestroyed()) return;
  Activate(true);
  Update();
}

void KIVTextEdit::StartArrowKeyTimer() {
  // A further key press replaces the timer, so the rest is counted from the last one.
  AbortTimer(arrow_key_timer_);
  arrow_key_timer_ = CreateTimer(kArrowKeyRest, kKIVActionMask_KeyStroke, ArrowKeyUp, nullptr);
}

KIVBoolean KIVTextEdit::ArrowKeyUp(KIVSpace::CallbackTarget* target, KIVTimerID) {
  // Shared by all fields: TextChanged can open an alert, and a timer that fires during it must not
  // start a second validation.
  static bool here_already = false;
  if (here_already) return false;
  const Util::ScopedValue here(here_already, true);
  Trellis::CatchAndDrop([&] {
    auto& edit = ClassicItemOf<KIVTextEdit>(target);
    const ZEL::InUse keep(edit);
    edit.TextChanged(true);
    if (!edit.IsDestroyed()) edit.Activate(true);
  });
  return false;
}
