#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Util {

// The whole part of a float's magnitude divided by a count: the quotient in decimal digits, at
// least `least_digits` of them, and the remainder. Every finite float's whole part fits in 128
// bits, so neither is ever cut. NaN counts as 0 and an infinity as the largest float; a divisor
// below 1 counts as 1.
struct WholeQuotient {
  std::string digits;
  int64_t remainder = 0;
};
WholeQuotient DivideWholePart(float value, int64_t divisor, size_t least_digits);

}  // namespace Util
