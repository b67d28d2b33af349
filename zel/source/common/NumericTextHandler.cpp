/*
 * Keeps a field's text and its NumericValue in step, in both directions. A typed text is taken
 * over by validation or by a getter, both through Apply, which remembers the accepted text so as
 * not to apply it again. A value changed by the program is shown through ShowIf, which forgets
 * that text before the new one is written.
 */
#include "zel/source/common/NumericTextHandler.h"

#include "zel/source/common/ScopedFlag.h"
#include "zel/source/common/Text.h"

namespace ZEL {
namespace {

INumericErrorHandler* sErrorHandler = nullptr;

// A value's own text is always accepted, though it may not read back: rounding can carry it out of
// the range, and negative hexadecimal is shown unsigned. The value then stays as it is.
NumericValue::ResultType ReadText(NumericValue& value, const std::wstring& text) {
  if (text != value.GetText()) return value.SetText(text);
  // Tried on a copy, which is adopted only if it shows the same text: 1.234 shown as 1.23 becomes
  // 1.23, while -1 shown as FFFFFFFF would read as a large positive number and so stays -1.
  NumericValue read_back = value;
  read_back.SetText(text);
  if (read_back.GetText() == text) value = read_back;
  return NumericValue::kResult_OK;
}

}  // namespace

// Returns the handler just set, not the one it replaces.
INumericErrorHandler* NumericTextHandler::SetErrorHandler(INumericErrorHandler* handler) {
  return sErrorHandler = handler;
}

INumericErrorHandler* NumericTextHandler::GetErrorHandler() { return sErrorHandler; }

NumericValue& NumericTextHandler::GetNumericObject() const {
  if (!value_) value_.emplace();
  return *value_;
}

void NumericTextHandler::AddValidationHandler(EventDispatcher* dispatcher) {
  if (!dispatcher) return;
  const auto text_change_handler = [this](EventInfo& event) {
    const bool validate = event.GetEvent() == kEvent_Validate && IsNumeric();
    event.SetPropagate(!(validate && AttemptItemUserValidation()));
  };
  dispatcher->SetEventHandler(kEvent_Validate, text_change_handler);
  dispatcher->SetEventHandler(kEvent_Commit, text_change_handler);
}

bool NumericTextHandler::AttemptItemUserValidation() {
  // Rewriting the text commits it, which validates again.
  if (validating_) return validation_failed_;
  // Made first and so released last, because members are still used after the error handler has
  // run.
  const InUse keep(GetTextInterface());
  const ScopedFlag validating(validating_);

  std::wstring text;
  GetTextContents(text);
  if (text.empty()) text = L"0";
  const ResultType result = Apply(text);
  // Stored before the error handler and the rewriting run, since a nested validation returns it.
  validation_failed_ = result != NumericValue::kResult_OK;
  HandleNumericResult(result, false);
  // An accepted text is rewritten too when it is not in the usual form: "1 in" in a field of
  // points becomes "72 pt".
  if (validation_failed_ || text != GetValueText()) RevertItemData();
  return validation_failed_;
}

void NumericTextHandler::RevertItemData() {
  ForgetAppliedText();
  SetTextContents(GetValueText());
}

bool NumericTextHandler::Accepts(const std::wstring& text) const {
  NumericValue trial = GetNumericObject();
  return ReadText(trial, text) == NumericValue::kResult_OK;
}

const NumericValue& NumericTextHandler::TakeOverText() const {
  std::wstring text;
  GetTextContents(text);
  Apply(text);
  return GetNumericObject();
}

NumericValue::ResultType NumericTextHandler::Apply(const std::wstring& text) const {
  // With a value of 80, "50%" makes 40; a getter followed by validation must not make it 20.
  if (text == applied_text_) return NumericValue::kResult_OK;
  const ResultType result = ReadText(GetNumericObject(), text);
  // A refused text is not remembered, so it is read and refused anew the next time.
  applied_text_.reset();
  if (result == NumericValue::kResult_OK) applied_text_ = text;
  return result;
}

bool NumericTextHandler::HandleNumericResult(ResultType result, bool set_by_program) {
  if (!sErrorHandler || result == NumericValue::kResult_OK) return false;
  const bool out_of_range = result == NumericValue::kResult_OutOfRange;
  // A program's value or step beyond the limits is no typing error, so it goes unreported.
  if (out_of_range && set_by_program) return false;
  if (const Text* text = GetTextInterface()) {
    out_of_range ? sErrorHandler->OutOfRangeError(*text) : sErrorHandler->InvalidNumberError(*text);
  }
  return true;
}

void NumericTextHandler::ShowResult(ResultType result) {
  const InUse keep(GetTextInterface());
  HandleNumericResult(result, true);
  ShowIf(true);
}

void NumericTextHandler::ShowIf(bool changed) {
  if (!changed) return;
  const InUse keep(GetTextInterface());
  ForgetAppliedText();
  SyncWithNumericValue();
}

}  // namespace ZEL
