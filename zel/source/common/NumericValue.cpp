/*
 * Holds one float within a range, with lengths in points whatever the units are; the units serve
 * to read and show it and to look up default steps. The integer, fixed-point and text setters all
 * end in SetFloat, which refuses a value outside the range and keeps the old one. Limits and steps
 * act differently: a changed limit can pull the value along, and a step that overshoots stops at
 * the limit.
 */
#include "zel/source/common/NumericValue.h"

#include <cmath>

#include "util/Saturate.h"
#include "zel/source/common/NumericConversion.h"

namespace ZEL {
namespace {

constexpr double kFixedOne = 65536;
constexpr double kAlmostOne = 0.9999;

// Allowances for the error that float arithmetic leaves in a multiple of the step.
constexpr float kStepCountSlack = 0.01f;
constexpr float kGridTolerance = 0.0001f;

// Fixed-point numbers have 16 fractional bits: 98304 is 1.5.
float FromFixed(NFixed value) { return static_cast<float>(value / kFixedOne); }
NFixed ToFixed(float value) { return Util::Saturate<int32_t>(value * kFixedOne); }

// The slack makes a quotient such as 2.9999998 count as 3. It is added upwards, so an exact -3
// would count as -2, which is why IsOnGrid passes a magnitude.
float WholeSteps(float distance, float step) {
  // Adding zero keeps a truncated negative fraction from leaving a negative zero.
  return std::trunc(distance / step + kStepCountSlack) + 0.0f;
}

bool IsOnGrid(float value, float step) {
  const float magnitude = std::fabs(value);
  return std::fabs(WholeSteps(magnitude, step) * step - magnitude) <= magnitude * kGridTolerance;
}

}  // namespace

const ID NumericValue::kUnits_None("Units_None");
const ID NumericValue::kUnits_Point("Units_Point");
const ID NumericValue::kUnits_Inch("Units_Inch");
const ID NumericValue::kUnits_Millimeter("Units_Millimeter");
const ID NumericValue::kUnits_Centimeter("Units_Centimeter");
const ID NumericValue::kUnits_Pica("Units_Pica");
const ID NumericValue::kUnits_Percent("Units_Percent");
const ID NumericValue::kUnits_Degree("Units_Degree");
const ID NumericValue::kUnits_Q("Units_Q");
const ID NumericValue::kUnits_Base16("Units_Base16");
const ID NumericValue::kUnits_Pixel("Units_Pixel");
const ID NumericValue::kUnits_Time("Units_Time");
const ID NumericValue::kUnits_Dummy("Units_Dummy");

NumericValue::ResultType NumericValue::SetFloat(float value) {
  // NaN needs a test of its own, since both comparisons are false for it.
  if (std::isnan(value) || value < minimum_ || value > maximum_) return kResult_OutOfRange;
  value_ = value;
  return kResult_OK;
}

NumericValue::ResultType NumericValue::SetInt(int32_t value) {
  return SetFloat(static_cast<float>(value));
}

NumericValue::ResultType NumericValue::SetFixed(NFixed value) { return SetFloat(FromFixed(value)); }

NumericValue::ResultType NumericValue::SetText(const std::wstring& text) {
  // A percentage is taken of the present value, so setting the same text twice can move the value
  // twice.
  const std::optional<float> value = StringToValue(text, units_, value_);
  return value ? SetFloat(*value) : kResult_InvalidNumber;
}

bool NumericValue::SetMinFloat(float minimum) {
  minimum_ = minimum;
  const bool beyond = value_ < minimum_;
  if (beyond) SetFloat(minimum_);
  return beyond;
}

bool NumericValue::SetMaxFloat(float maximum) {
  maximum_ = maximum;
  const bool beyond = value_ > maximum_;
  if (beyond) SetFloat(maximum_);
  return beyond;
}

bool NumericValue::SetMinInt(int32_t minimum) { return SetMinFloat(static_cast<float>(minimum)); }
bool NumericValue::SetMaxInt(int32_t maximum) { return SetMaxFloat(static_cast<float>(maximum)); }
bool NumericValue::SetMinFixed(NFixed minimum) { return SetMinFloat(FromFixed(minimum)); }
bool NumericValue::SetMaxFixed(NFixed maximum) { return SetMaxFloat(FromFixed(maximum)); }

bool NumericValue::SetUnits(const ID& units) {
  if (units == units_) return false;
  // The stored value stays as it is: 72 shown as "72 pt" is then shown as "1 in".
  units_ = units;
  // Steps marked as obtained were looked up for the old units, so they are cleared; others are
  // kept.
  if (small_.obtained) small_ = {0};
  if (large_.obtained) large_ = {0};
  return true;
}

NumericValue::ResultType NumericValue::IncrementByDelta(float delta) {
  // A step of zero would make WholeSteps divide by zero.
  if (delta == 0) return kResult_OK;
  const float step = std::fabs(delta);
  const float moved = value_ + delta;
  // A value on the grid moves by one full step. Any other is moved and then cut toward zero to a
  // multiple of the step: with steps of 5, 7 goes to 12 and ends at 10.
  const float target = IsOnGrid(value_, step) ? moved : WholeSteps(moved, step) * step;
  // Infinities can make the target NaN, which would slip past both comparisons below.
  if (std::isnan(target)) return kResult_OK;
  // Unlike in SetFloat, the value changes although the result is kResult_OutOfRange: 95 plus 5
  // under a maximum of 99 ends at 99.
  if (target < minimum_ || target > maximum_) {
    value_ = target < minimum_ ? minimum_ : maximum_;
    return kResult_OutOfRange;
  }
  value_ = target;
  return kResult_OK;
}

float NumericValue::ObtainSmallIncrementValue() {
  small_.obtained = true;
  if (sDefaultProvider) small_.size = sDefaultProvider->DefaultSmallIncrement(units_);
  return small_.size;
}

float NumericValue::ObtainLargeIncrementValue() {
  large_.obtained = true;
  if (sDefaultProvider) large_.size = sDefaultProvider->DefaultLargeIncrement(units_);
  return large_.size;
}

int32_t NumericValue::GetInt() const { return Util::Saturate<int32_t>(RoundToWhole(value_)); }
int32_t NumericValue::GetMinInt() const {
  // Rounds up: 1.5 gives 2, and 2 stays 2. An excess of less than 0.0001 over a whole number is
  // ignored.
  return Util::Saturate<int32_t>(std::floor(minimum_ + kAlmostOne));
}
int32_t NumericValue::GetMaxInt() const { return Util::Saturate<int32_t>(maximum_); }
NFixed NumericValue::GetFixed() const { return ToFixed(value_); }
NFixed NumericValue::GetMinFixed() const { return ToFixed(minimum_); }
NFixed NumericValue::GetMaxFixed() const { return ToFixed(maximum_); }

std::wstring NumericValue::GetText() const { return ValueToString(value_, units_, precision_); }

}  // namespace ZEL
