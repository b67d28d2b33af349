#pragma once

#include <cstdint>

// The stand-in host's 8-bit encoding.
namespace KIVHost {

// One character as an 8-bit or UTF-16 one; what Latin-1 lacks becomes '?'.
template <class To, class From>
constexpr To Recode(From c) {
  constexpr uint16_t kLastLatin1 = 0xFF;
  const uint16_t unit = sizeof(From) == 1 ? static_cast<unsigned char>(c) : c;
  return static_cast<To>(sizeof(To) == 1 && unit > kLastLatin1 ? '?' : unit);
}

}  // namespace KIVHost
