/*
 * Copies text unit by unit between wide strings and zero-terminated 16-bit arrays, narrowing by
 * keeping the low 16 bits.
 */
#include "util/UniChar.h"

namespace Util {

UniCharConverter::UniCharConverter(const uint16_t* text) {
  for (; text && *text; ++text) push_back(*text);
}

bool ConvertToUniChar(const wchar_t* text, uint32_t size, uint16_t* out) {
  if (!out) return false;
  if (!text) text = EmptyString::kValue;
  // The terminator counts toward `size`: "ab" fits in 3, while 2 gives false.
  for (uint32_t i = 0; i < size; ++i) {
    out[i] = static_cast<uint16_t>(text[i]);
    if (!text[i]) return true;
  }
  return false;
}

const uint16_t* WCharConverter::DoConvert(const std::wstring& text) {
  units_.assign(text.begin(), text.end());
  units_.push_back(0);
  return units_.data();
}

void SystemEncodingToUnicode(const char*, uint32_t, std::vector<uint16_t>&) {}

}  // namespace Util
