#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace Util {

// Converts to an integer type, cutting toward zero and stopping at the type's limits. NaN gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
  constexpr To kMin = std::numeric_limits<To>::min();
  constexpr To kMax = std::numeric_limits<To>::max();
  if constexpr (std::floating_point<From>) {
    if (value != value) return 0;
    if (value <= static_cast<From>(kMin)) return kMin;
    if (value >= static_cast<From>(kMax)) return kMax;
  } else {
    if (std::cmp_less(value, kMin)) return kMin;
    if (std::cmp_greater(value, kMax)) return kMax;
  }
  return static_cast<To>(value);
}

}  // namespace Util
