#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kiv/KIVTypes.h"

// The host's Unicode suite. Its errors are thrown, and 'S!Fd' when the host has none.
class Unicode {
 public:
  static bool HasUnicode();

  // `length` is the capacity on entry and the length on return; a null `destination` only measures.
  static void MultibyteToUnicode(const char* source, uint32_t sourceLength, uint16_t* destination,
                                 uint32_t& length, uint32_t script);
  static void UnicodeToMultibyte(const uint16_t* source, uint32_t sourceLength, char* destination,
                                 uint32_t& length, uint32_t script);

  // Whole texts, through the two above.
  static std::u16string ToUnicode(std::string_view text, uint32_t script);
  static std::string ToMultibyte(std::u16string_view text, uint32_t script);

  static uint32_t GetPreferredScript(const uint16_t* text);
  // Leaves `out` alone when the host has no Unicode suite.
  static void GetFontForText(const uint16_t* text, KIVFont font, bool useRoman, void*& out);
  static void GetFontForScript(uint32_t script, KIVFont font, void*& out);
};
