#pragma once

#include <optional>

#include "kiv/KIVTypes.h"

namespace NumericText {

// A number and the units it was typed in.
struct Quantity {
  float value = 0;
  KIVUnits units = kKIVUnits_None;
};

// The arithmetic of a field whose units are `field`. An operation without a meaning, such as a
// length times a length, gives nothing; a division by zero gives the floating-point quotient.
Quantity Add(Quantity x, Quantity y, KIVUnits field);
Quantity Subtract(Quantity x, Quantity y, KIVUnits field);
std::optional<Quantity> Multiply(Quantity x, Quantity y, KIVUnits field);
std::optional<Quantity> Divide(Quantity x, Quantity y, KIVUnits field);

}  // namespace NumericText
