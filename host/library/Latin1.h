#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

// The stand-in host's 8-bit encoding.
namespace KIVHost {

// One character as an 8-bit or UTF-16 one; what Latin-1 lacks becomes '?'.
template <class To, class From>
constexpr To Recode(From c) {
  constexpr uint16_t kLastLatin1 = 0xFF;
  const uint16_t unit = sizeof(From) == 1 ? static_cast<unsigned char>(c) : c;
  return static_cast<To>(sizeof(To) == 1 && unit > kLastLatin1 ? '?' : unit);
}

// Copies at most `maximum` characters and a terminator.
template <class To>
void CopyRecoded(std::u16string_view text, To* buffer, size_t maximum) {
  *std::ranges::transform(text.substr(0, maximum), buffer, Recode<To, char16_t>).out = 0;
}

}  // namespace KIVHost
