#include "source/common/adapters/toolkit/NumericTextAdapter.h"

#include "source/common/adapters/toolkit/NumericCallbacks.h"
#include "zel/source/common/Text.h"

namespace KIVSpace {

NumericTextAdapter::NumericTextAdapter(ZEL::Text* text, const char* type)
    : ZELItemAdapter(text, type) {
  InstallNumericCallbacks();
}

ZEL::Held<ZEL::Text> NumericTextAdapter::GetTextField() const { return &GetControl<ZEL::Text>(); }

void NumericTextAdapter::SetUnits(KIVUnits units) {
  GetTextField()->Numeric().SetUnits(KIV2ZELUnits(units));
}

KIVUnits NumericTextAdapter::GetUnits() const {
  return ZEL2KIVUnits(GetTextField()->Numeric().GetUnits());
}

void NumericTextAdapter::SetPrecision(int32_t digits) {
  GetTextField()->Numeric().SetPrecision(digits);
}

int32_t NumericTextAdapter::GetPrecision() { return GetTextField()->Numeric().GetPrecision(); }

void NumericTextAdapter::SetIntValue(int32_t value) {
  GetTextField()->Numeric().SetIntValue(value);
}

int32_t NumericTextAdapter::GetIntValue() { return GetTextField()->Numeric().GetIntValue(); }

void NumericTextAdapter::SetFixedValue(NFixed value) {
  GetTextField()->Numeric().SetFixedValue(value);
}

NFixed NumericTextAdapter::GetFixedValue() { return GetTextField()->Numeric().GetFixedValue(); }

void NumericTextAdapter::SetFloatValue(float value) {
  GetTextField()->Numeric().SetFloatValue(value);
}

float NumericTextAdapter::GetFloatValue() { return GetTextField()->Numeric().GetFloatValue(); }

void NumericTextAdapter::SetMinIntValue(int32_t value) {
  GetTextField()->Numeric().SetMinIntValue(value);
}

int32_t NumericTextAdapter::GetMinIntValue() { return GetTextField()->Numeric().GetMinIntValue(); }

void NumericTextAdapter::SetMinFixedValue(NFixed value) {
  GetTextField()->Numeric().SetMinFixedValue(value);
}

NFixed NumericTextAdapter::GetMinFixedValue() {
  return GetTextField()->Numeric().GetMinFixedValue();
}

void NumericTextAdapter::SetMinFloatValue(float value) {
  GetTextField()->Numeric().SetMinFloatValue(value);
}

float NumericTextAdapter::GetMinFloatValue() {
  return GetTextField()->Numeric().GetMinFloatValue();
}

void NumericTextAdapter::SetMaxIntValue(int32_t value) {
  GetTextField()->Numeric().SetMaxIntValue(value);
}

int32_t NumericTextAdapter::GetMaxIntValue() { return GetTextField()->Numeric().GetMaxIntValue(); }

void NumericTextAdapter::SetMaxFixedValue(NFixed value) {
  GetTextField()->Numeric().SetMaxFixedValue(value);
}

NFixed NumericTextAdapter::GetMaxFixedValue() {
  return GetTextField()->Numeric().GetMaxFixedValue();
}

void NumericTextAdapter::SetMaxFloatValue(float value) {
  GetTextField()->Numeric().SetMaxFloatValue(value);
}

float NumericTextAdapter::GetMaxFloatValue() {
  return GetTextField()->Numeric().GetMaxFloatValue();
}

void NumericTextAdapter::SetSmallIncrement(float step) {
  GetTextField()->Numeric().SetSmallIncrement(step);
}

float NumericTextAdapter::GetSmallIncrement() const {
  return GetTextField()->Numeric().GetSmallIncrement();
}

void NumericTextAdapter::SetLargeIncrement(float step) {
  GetTextField()->Numeric().SetLargeIncrement(step);
}

float NumericTextAdapter::GetLargeIncrement() const {
  return GetTextField()->Numeric().GetLargeIncrement();
}

}  // namespace KIVSpace
