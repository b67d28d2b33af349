#pragma once

#include <optional>
#include <string>

#include "zel/source/common/NumericValue.h"

namespace ZEL {

class EventDispatcher;
class Text;

// Told about typed texts that a numeric field refuses. It may destroy the field.
class INumericErrorHandler {
 public:
  virtual void OutOfRangeError(const Text& text) = 0;
  virtual void InvalidNumberError(const Text& text) = 0;
  virtual ~INumericErrorHandler() = default;
};

// The numeric mode of a text field: it keeps a NumericValue and the field's text in step. The first
// numeric call, even a getter, makes the field numeric for good.
class NumericTextHandler {
 public:
  // One for the whole process, not owned; null removes it.
  static INumericErrorHandler* SetErrorHandler(INumericErrorHandler* handler);
  static INumericErrorHandler* GetErrorHandler();

  bool IsNumeric() const { return value_.has_value(); }
  NumericValue& GetNumericObject() const;

  // Each shows the value afterwards. One that is out of range is silently refused.
  void SetIntValue(int32_t value) { ShowResult(GetNumericObject().SetInt(value)); }
  void SetFixedValue(NFixed value) { ShowResult(GetNumericObject().SetFixed(value)); }
  void SetFloatValue(float value) { ShowResult(GetNumericObject().SetFloat(value)); }

  // These step the stored value, not a text typed since.
  void IncrementSmall() { ShowResult(GetNumericObject().IncrementSmall()); }
  void IncrementLarge() { ShowResult(GetNumericObject().IncrementLarge()); }
  void DecrementSmall() { ShowResult(GetNumericObject().DecrementSmall()); }
  void DecrementLarge() { ShowResult(GetNumericObject().DecrementLarge()); }

  // The text is rewritten only if the value has to move, or the units change.
  void SetMinIntValue(int32_t limit) { ShowIf(GetNumericObject().SetMinInt(limit)); }
  void SetMinFixedValue(NFixed limit) { ShowIf(GetNumericObject().SetMinFixed(limit)); }
  void SetMinFloatValue(float limit) { ShowIf(GetNumericObject().SetMinFloat(limit)); }
  void SetMaxIntValue(int32_t limit) { ShowIf(GetNumericObject().SetMaxInt(limit)); }
  void SetMaxFixedValue(NFixed limit) { ShowIf(GetNumericObject().SetMaxFixed(limit)); }
  void SetMaxFloatValue(float limit) { ShowIf(GetNumericObject().SetMaxFloat(limit)); }
  void SetUnits(const ID& units) { ShowIf(GetNumericObject().SetUnits(units)); }

  void SetSmallIncrement(float step) { GetNumericObject().SetSmallIncrement(step); }
  void SetLargeIncrement(float step) { GetNumericObject().SetLargeIncrement(step); }
  // Shows at the next rewrite.
  void SetPrecision(int32_t precision) { GetNumericObject().SetPrecision(precision); }

  // Each first takes over a valid typed text, without rewriting it or reporting a bad one.
  int32_t GetIntValue() const { return TakeOverText().GetInt(); }
  NFixed GetFixedValue() const { return TakeOverText().GetFixed(); }
  float GetFloatValue() const { return TakeOverText().GetFloat(); }

  int32_t GetMinIntValue() const { return GetNumericObject().GetMinInt(); }
  NFixed GetMinFixedValue() const { return GetNumericObject().GetMinFixed(); }
  float GetMinFloatValue() const { return GetNumericObject().GetMinFloat(); }
  int32_t GetMaxIntValue() const { return GetNumericObject().GetMaxInt(); }
  NFixed GetMaxFixedValue() const { return GetNumericObject().GetMaxFixed(); }
  float GetMaxFloatValue() const { return GetNumericObject().GetMaxFloat(); }
  float GetSmallIncrement() const { return GetNumericObject().GetSmallIncrement(); }
  float GetLargeIncrement() const { return GetNumericObject().GetLargeIncrement(); }
  int32_t GetPrecision() const { return GetNumericObject().GetPrecision(); }
  ID GetUnits() const { return GetNumericObject().GetUnits(); }

  // The value as the field would show it.
  std::wstring GetValueText() const { return GetNumericObject().GetText(); }

  // The field's text, with no numeric reading.
  virtual void GetTextContents(std::wstring& text) const = 0;
  virtual void SetTextContents(const std::wstring& text) = 0;

 protected:
  using ResultType = NumericValue::ResultType;

  virtual ~NumericTextHandler() = default;

  // The field that this belongs to, or null.
  virtual Text* GetTextInterface() = 0;
  // Shows the value's text.
  virtual void SyncWithNumericValue() = 0;

  // Makes kEvent_Validate on the dispatcher validate the field; a refusal consumes the event.
  void AddValidationHandler(EventDispatcher* dispatcher);

  // Takes the typed text and rewrites it in its usual form. True when it was REFUSED, in which case
  // the error handler has been told and the old value is shown again.
  bool AttemptItemUserValidation();
  void RevertItemData();

  bool Accepts(const std::wstring& text) const;
  const NumericValue& TakeOverText() const;
  // To be called before a program replaces the text, which then counts as new even if it is equal.
  void ForgetAppliedText() { applied_text_.reset(); }

 private:
  ResultType Apply(const std::wstring& text) const;
  // Whether there was anything to report, and a handler for it.
  bool HandleNumericResult(ResultType result, bool set_by_program);
  void ShowResult(ResultType result);
  void ShowIf(bool changed);

  mutable std::optional<NumericValue> value_;
  // The text that the value was last taken from. Applying "50%" twice would halve it twice.
  mutable std::optional<std::wstring> applied_text_;
  bool validation_failed_ = false;
  bool validating_ = false;
};

}  // namespace ZEL
