/*
 * Splits a float's whole part into a decimal quotient and a remainder, using 128-bit integers so
 * that no digit is lost to rounding.
 */
#include "util/WholePart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Util {
namespace {

// The largest float is below 2^128.
using Unsigned128 = unsigned __int128;

constexpr unsigned kDecimalBase = 10;

float FiniteMagnitude(float value) {
  if (std::isnan(value)) return 0;
  // Caps an infinity, because converting one to an integer is undefined.
  return std::min(std::fabs(value), std::numeric_limits<float>::max());
}

}  // namespace

WholeQuotient DivideWholePart(float value, int64_t divisor, size_t least_digits) {
  const auto whole = static_cast<Unsigned128>(FiniteMagnitude(value));
  const auto unit = static_cast<Unsigned128>(std::max<int64_t>(divisor, 1));
  WholeQuotient result{{}, static_cast<int64_t>(whole % unit)};
  // Digits come out lowest first, hence the reversal below. 1234.5 divided by 100 with three
  // digits gives "012", remainder 34.
  for (Unsigned128 rest = whole / unit; rest != 0 || result.digits.size() < least_digits;
       rest /= kDecimalBase) {
    result.digits.push_back(static_cast<char>('0' + static_cast<int>(rest % kDecimalBase)));
  }
  std::ranges::reverse(result.digits);
  return result;
}

}  // namespace Util
