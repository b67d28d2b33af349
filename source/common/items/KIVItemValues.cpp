// An item's value: its views, limits and steps, and its text.

#include <cmath>

#include "source/common/dialogs/ClassicText.h"
#include "source/common/items/KIVItem.h"
#include "source/common/runtime/KIV.h"
#include "util/Saturate.h"

namespace {

constexpr double kFixedOne = 65536;
// These allow for the error in a float that is meant to be exact.
constexpr double kHalf = 0.500001;
constexpr double kAlmostOne = 0.9999;
constexpr double kAlmostZero = 0.0001;
constexpr double kGridSlack = 0.01;

// The buffer of the client's conversion procedures.
constexpr int32_t kClientTextSize = 256;

constexpr float kPlainSmallStep = 1;
constexpr float kPlainLargeStep = 10;

// The item's own step wins, then the default for its units, then the plain one. Zero means not set
// in the first two, and units outside the table go straight to the plain step.
float StepToUse(float own, const KIV::Increments& defaults, KIVUnits units, float plain) {
  if (own != 0) return own;
  const bool has_default = units >= 0 && units < std::ssize(defaults) && defaults[units] != 0;
  return has_default ? defaults[units] : plain;
}

double RoundUp(float x) { return x >= 0 ? std::trunc(x + kAlmostOne) : -std::trunc(-x); }

// 2.99995 counts as an exact 3, and -2.5 gives -3.
double RoundDown(float x) {
  return x >= 0 ? std::trunc(x + kAlmostZero) : -std::trunc(-x + kAlmostOne);
}

// A limit in points, rounded to the digits that are shown in the given units.
float AtPrecision(float limit, KIVUnits units, int32_t precision, double (*round)(float)) {
  const bool unscaled = units == kKIVUnits_Pica || units == kKIVUnits_Percent;
  const float unit = unscaled ? 1 : NumericText::ConvertUnits(1, units);
  // With a unit of 72 points and a precision of 2, a limit of 100 is 138.89 hundredths. Rounded up
  // that is 139, or 100.08 points; rounded down it is 138, or 99.36 points. A scale or product too
  // large for a float leaves the limit unrounded.
  const double power = std::pow(10.0, std::max(precision, 0));
  if (power > std::numeric_limits<float>::max()) return limit;
  const auto scale = static_cast<float>(power);
  const float scaled = limit / unit * scale;
  if (!std::isfinite(scaled)) return limit;
  // Adding 0 turns -0 into 0.
  return static_cast<float>(round(scaled)) * unit / scale + 0.0f;
}

}  // namespace

void KIVItem::Known(bool known) {
  const ZEL::InUse keep(this);
  // Only a change redraws and reaches the owner. The owner is called before known_ is set, so the
  // item still holds the old state during that call.
  if (known != known_) {
    Invalidate();
    if (owner_) owner_->PartKnownChanged(this, known);
  }
  known_ = known;
}

void KIVItem::SetFloatValue(float value) {
  const ZEL::InUse keep(this);
  // Stored first, so that the owner finds the new value in both calls below. The owner is told of
  // the value even if it is the same as before.
  value_ = value;
  Known(true);
  if (owner_) owner_->PartValueChanged(this, value);
}

void KIVItem::StoreAndRedraw(float value) {
  if (value == value_) return;
  value_ = value;
  Invalidate();
}

int32_t KIVItem::GetIntValue() {
  const double value = GetFloatValue();
  // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
  return Util::Saturate<int32_t>(value >= 0 ? value + kHalf : value - kHalf);
}

int32_t KIVItem::GetMinIntValue() const {
  // The first whole number within the limit: 2.5 gives 3, while 2.00005 still gives 2.
  return Util::Saturate<int32_t>(std::floor(min_ + kAlmostOne));
}

int32_t KIVItem::GetMaxIntValue() const { return Util::Saturate<int32_t>(max_); }

// 16 bits of fraction, so 1.5 becomes 98304.
NFixed KIVItem::FloatToFixed(float value) { return Util::Saturate<NFixed>(value * kFixedOne); }

float KIVItem::FixedToFloat(NFixed value) { return static_cast<float>(value / kFixedOne); }

// The lower limit is rounded up and the upper one down, so the limits as displayed do not lie
// outside the real ones by more than the rounding slack.
float KIVItem::EffectiveMinFloatValue() const {
  return AtPrecision(min_, GetActualUnits(), precision_, RoundUp);
}

float KIVItem::EffectiveMaxFloatValue() const {
  return AtPrecision(max_, GetActualUnits(), precision_, RoundDown);
}

float KIVItem::GetSmallIncrementToUse() const {
  return StepToUse(small_increment_, Runtime().small_increments, GetActualUnits(), kPlainSmallStep);
}

float KIVItem::GetLargeIncrementToUse() const {
  return StepToUse(large_increment_, Runtime().large_increments, GetActualUnits(), kPlainLargeStep);
}

float KIVItem::IncrementedValue(float step) {
  const float value = GetFloatValue();
  if (step == 0) return value;
  const float grid = std::abs(step);
  // Drops to the multiple of the step nearer zero; the slack lets a quotient of 2.995 count as 3.
  const auto snap = [grid](float x) {
    return static_cast<float>(std::trunc(x / grid + kGridSlack)) * grid + 0.0f;
  };
  const float magnitude = std::abs(value);
  // With a step of 5, 10 is on the grid and goes to 15, but 7 is not: 12 snaps to 10. The item's
  // limits are not applied here.
  const bool on_grid = std::abs(snap(magnitude) - magnitude) <= magnitude * kAlmostZero;
  const float snapped = snap(value + step);
  return on_grid || !std::isfinite(snapped) ? value + step : snapped;
}

void KIVItem::SetUnits(KIVUnits units) {
  // This overwrites show_units_, so a caller that wants another setting has to make it afterwards.
  units_ = units;
  show_units_ = UsuallyShowsUnits(units);
}

bool KIVItem::FloatToText(float value, KIVUIString& text, bool show_units) {
  if (!float_to_text_proc_ || !adapter_) return DefaultFloatToText(value, text, show_units);
  // Zeroed beforehand and ended by force afterwards, so a procedure that writes nothing gives an
  // empty text and one that fills the buffer still gives a terminated one. The text is replaced
  // even when the procedure reports failure.
  char buffer[kClientTextSize] = {};
  const bool converted = float_to_text_proc_(GetAPIRef(), value, buffer, kClientTextSize) != 0;
  buffer[kClientTextSize - 1] = '\0';
  text = buffer;
  return converted;
}

bool KIVItem::DefaultFloatToText(float value, KIVUIString& text, bool show_units) {
  ValueToString(value, text, units_, precision_, show_units || show_units_);
  return true;
}

bool KIVItem::TextToFloat(KIVUIString& text, float& value) {
  if (!text_to_float_proc_ || !adapter_) return DefaultTextToFloat(text, &value);
  // Cut to 255 bytes, which leaves room for the terminator in a client buffer of 256. The caller's
  // text is replaced by this normalised copy, but its value changes only on success.
  std::string typed = AsMultibyte(text, kClientTextSize - 1);
  const KIVScript script = text.GetMultibyteScript();
  NumericText::DBCSNumericToSBCSNumeric(typed.data(), script);
  float parsed = 0;
  const bool converted = text_to_float_proc_(GetAPIRef(), typed.c_str(), &parsed) != 0;
  text = KIVUIString(typed.c_str(), script);
  if (converted) value = parsed;
  return converted;
}

bool KIVItem::DefaultTextToFloat(const KIVUIString& text, float* value) {
  return StringToValue(text, Trellis::Required(value), known_ ? GetFloatValue() : 0, units_,
                       allow_units_, allow_math_, known_, &percentage_change_);
}
