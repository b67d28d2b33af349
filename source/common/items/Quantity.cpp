/*
 * Does the arithmetic on two typed quantities, each a percentage, a length or a bare number.
 * Missing units are filled in from the other operand or from the field, and the operands are then
 * combined in points. Percentage fields go their own way: their results remain percentages and are
 * not converted.
 */
#include "source/common/items/Quantity.h"

#include <utility>

#include "source/common/items/NumericText.h"

namespace NumericText {
namespace {

constexpr double kHundredPercent = 100;

bool IsPercent(Quantity q) { return q.units == kKIVUnits_Percent; }
bool IsBare(Quantity q) { return q.units == kKIVUnits_None; }
bool IsLength(Quantity q) { return !IsBare(q) && !IsPercent(q); }
float InPoints(Quantity q) { return ConvertUnits(q.value, q.units); }

Quantity Scaled(Quantity q, double factor) {
  return {q.value * static_cast<float>(factor), q.units};
}

// x + sign * y. A percentage is one of the other operand.
Quantity Sum(Quantity x, float sign, Quantity y, KIVUnits field) {
  if (field == kKIVUnits_Percent || (IsPercent(x) && IsPercent(y))) {
    return {x.value + sign * y.value, kKIVUnits_Percent};
  }
  // "10% + 50" is 50 * (0.1 + 1) = 55.
  if (IsPercent(x)) return Scaled(y, x.value / kHundredPercent + sign);
  // "200 - 25%" is 200 * (1 - 0.25) = 150.
  if (IsPercent(y)) return Scaled(x, 1 + sign * y.value / kHundredPercent);
  // In "1 in + 2" the 2 becomes inches too, giving 216 points; two bare numbers both take the
  // field's units.
  if (IsBare(x)) x.units = IsBare(y) ? field : y.units;
  if (IsBare(y)) y.units = x.units;
  return {InPoints(x) + sign * InPoints(y), kKIVUnits_Point};
}

bool StaysPercent(Quantity x, Quantity y, KIVUnits field) {
  return field == kKIVUnits_Percent && !(IsPercent(x) && IsPercent(y));
}

}  // namespace

Quantity Add(Quantity x, Quantity y, KIVUnits field) { return Sum(x, 1, y, field); }

Quantity Subtract(Quantity x, Quantity y, KIVUnits field) { return Sum(x, -1, y, field); }

std::optional<Quantity> Multiply(Quantity x, Quantity y, KIVUnits field) {
  if (StaysPercent(x, y, field)) return Quantity{x.value * y.value, kKIVUnits_Percent};
  // One factor has to stay bare: in an inch field "2*3" is 2 inches times 3, or 432 points.
  if (IsBare(x) && !IsLength(y)) x.units = field;
  if (IsBare(y) && IsPercent(x)) y.units = field;
  if ((IsPercent(x) && IsPercent(y)) || (IsLength(x) && IsLength(y))) return std::nullopt;
  return Quantity{InPoints(x) * InPoints(y), kKIVUnits_Point};
}

std::optional<Quantity> Divide(Quantity x, Quantity y, KIVUnits field) {
  if (StaysPercent(x, y, field)) return Quantity{x.value / y.value, kKIVUnits_Percent};
  if (IsPercent(x) || (IsLength(x) && IsLength(y))) return std::nullopt;
  // A bare dividend over a length is left bare here, which is what the swap below relies on.
  if (IsBare(x) && !IsLength(y)) x.units = field;
  // "1/2 in" is half an inch.
  if (IsBare(x)) std::swap(x.units, y.units);
  return Quantity{InPoints(x) / InPoints(y), kKIVUnits_Point};
}

}  // namespace NumericText
