/*
 * Gives the text suites their common procedures for the selection and for the number a field
 * holds. The number procedures are thin: each names a member of ZEL::NumericTextHandler and passes
 * it to SetNumber or GetNumber, which test the arguments, reach the handler through the field and
 * call the member.
 */
#pragma once

#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/Text.h"

namespace WRZEL {

// The base of the suites for a kind of ZEL::Text: its selection and its number.
template <class Ref>
struct TextProcs : ControlProcs<Ref> {
  static ZELErr SetSelectionRange(Ref field, int32_t start, int32_t end) {
    return Set(field, &ZEL::Text::SetSelectionRange, start, end);
  }

  static ZELErr GetSelectionRange(Ref field, int32_t* start, int32_t* end) {
    // Both ends are required; the toolkit writes straight into the client's variables.
    return Call(field, {start, end},
                [&](ZEL::Text& text) { text.GetSelectionRange(*start, *end); });
  }

  static ZELErr SetIntValue(Ref field, int32_t value) {
    // Numeric is declared at the end of the class; member bodies may use it earlier because they
    // are compiled as if they stood after the whole class.
    return SetNumber(field, &Numeric::SetIntValue, value);
  }

  static ZELErr SetFloatValue(Ref field, float value) {
    return SetNumber(field, &Numeric::SetFloatValue, value);
  }

  static ZELErr SetMinIntValue(Ref field, int32_t minimum) {
    return SetNumber(field, &Numeric::SetMinIntValue, minimum);
  }

  static ZELErr SetMinFloatValue(Ref field, float minimum) {
    return SetNumber(field, &Numeric::SetMinFloatValue, minimum);
  }

  static ZELErr SetMaxIntValue(Ref field, int32_t maximum) {
    return SetNumber(field, &Numeric::SetMaxIntValue, maximum);
  }

  static ZELErr SetMaxFloatValue(Ref field, float maximum) {
    return SetNumber(field, &Numeric::SetMaxFloatValue, maximum);
  }

  static ZELErr SetSmallIncrement(Ref field, float step) {
    return SetNumber(field, &Numeric::SetSmallIncrement, step);
  }

  static ZELErr SetLargeIncrement(Ref field, float step) {
    return SetNumber(field, &Numeric::SetLargeIncrement, step);
  }

  static ZELErr SetPrecision(Ref field, int32_t precision) {
    return SetNumber(field, &Numeric::SetPrecision, precision);
  }

  static ZELErr GetIntValue(Ref field, int32_t* value) {
    return GetNumber(field, &Numeric::GetIntValue, value);
  }

  static ZELErr GetFloatValue(Ref field, float* value) {
    return GetNumber(field, &Numeric::GetFloatValue, value);
  }

  static ZELErr GetMinIntValue(Ref field, int32_t* minimum) {
    return GetNumber(field, &Numeric::GetMinIntValue, minimum);
  }

  static ZELErr GetMinFloatValue(Ref field, float* minimum) {
    return GetNumber(field, &Numeric::GetMinFloatValue, minimum);
  }

  static ZELErr GetMaxIntValue(Ref field, int32_t* maximum) {
    return GetNumber(field, &Numeric::GetMaxIntValue, maximum);
  }

  static ZELErr GetMaxFloatValue(Ref field, float* maximum) {
    return GetNumber(field, &Numeric::GetMaxFloatValue, maximum);
  }

  static ZELErr GetSmallIncrement(Ref field, float* step) {
    return GetNumber(field, &Numeric::GetSmallIncrement, step);
  }

  static ZELErr GetLargeIncrement(Ref field, float* step) {
    return GetNumber(field, &Numeric::GetLargeIncrement, step);
  }

  static ZELErr GetPrecision(Ref field, int32_t* precision) {
    return GetNumber(field, &Numeric::GetPrecision, precision);
  }

 private:
  using Numeric = ZEL::NumericTextHandler;

  // Value is deduced from the member and from the argument, and the two must agree exactly: an
  // int32_t passed with a float setter does not compile instead of being converted silently.
  template <class Value>
  static ZELErr SetNumber(Ref field, void (Numeric::*setter)(Value), Value value) {
    // The setters return nothing, so kZELErr_None says that the call ran, not that the field took
    // the number.
    return Call(field, {}, [&](ZEL::Text& text) { (text.Numeric().*setter)(value); });
  }

  // The mirror of SetNumber for getters. The output must not be null, and it is written only after
  // the getter has returned.
  template <class Value>
  static ZELErr GetNumber(Ref field, Value (Numeric::*getter)() const, Value* value) {
    return Call(field, {value}, [&](ZEL::Text& text) { *value = (text.Numeric().*getter)(); });
  }
};

}  // namespace WRZEL
