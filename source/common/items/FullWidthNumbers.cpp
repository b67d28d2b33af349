/*
 * Rewrites a number written in a script's double-byte characters as plain ASCII, in the caller's
 * own buffer. The script selects a table of codes, the characters are looked up in it, and the
 * result is collected apart from the input. The buffer is written only once the whole text has
 * proved to be numeric, so other text, a script without a table or too long a text leaves it as it
 * was.
 */
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "source/common/items/NumericText.h"
#include "source/common/runtime/KIVPlatformUtils.h"

namespace NumericText {
namespace {

constexpr size_t kMaxTextLength = 254;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNumericCharacters = "0123456789.+-*/";

struct Sign {
  uint16_t code;
  char ascii;
};

// The double-byte codes in which a script writes numbers.
struct FullWidthForms {
  int16_t script;
  uint16_t zero;
  std::span<const Sign> signs;
};

constexpr Sign kJapaneseSigns[] = {{0x8141, '.'}, {0x8142, '.'}, {0x8143, '.'}, {0x8144, '.'},
                                   {0x817B, '+'}, {0x817C, '-'}, {0x8196, '*'}, {0x817E, '*'},
                                   {0x815E, '/'}, {0x8180, '/'}};
constexpr Sign kTraditionalChineseSigns[] = {{0xA143, '.'}, {0xA141, '.'}, {0xA1CF, '+'},
                                             {0xA1D0, '-'}, {0xA1AF, '*'}, {0xA1FE, '/'}};
constexpr Sign kKoreanSigns[] = {{0xA3AC, '.'}, {0xA3AE, '.'}, {0xA3AB, '+'},
                                 {0xA3AD, '-'}, {0xA3AA, '*'}, {0xA3AF, '/'}};
constexpr Sign kSimplifiedChineseSigns[] = {{0xA3AC, '.'}, {0xA1A2, '.'}, {0xA1A3, '.'},
                                            {0xA3AB, '+'}, {0xA3AD, '-'}, {0xA3AA, '*'},
                                            {0xA1C1, '*'}, {0xA1C2, '/'}};

constexpr FullWidthForms kForms[] = {
    {kKIVScript_Japanese, 0x824F, kJapaneseSigns},
    {kKIVScript_TraditionalChinese, 0xA2AF, kTraditionalChineseSigns},
    {kKIVScript_Korean, 0xA3B0, kKoreanSigns},
    {kKIVScript_SimplifiedChinese, 0xA3B0, kSimplifiedChineseSigns},
};

// A zero for a character that has no place in a number.
char AsciiFor(const FullWidthForms& forms, uint8_t lead, uint8_t trail) {
  const uint16_t code = lead << 8 | trail;
  // A code below the script's zero wraps round to a huge number, so one comparison checks both
  // ends. In Japanese, 0x8252 is 0x824F + 3 and gives '3'.
  const size_t digit = code - forms.zero;
  if (digit < kDigits.size()) return kDigits[digit];
  const auto sign = std::ranges::find(forms.signs, code, &Sign::code);
  return sign == forms.signs.end() ? '\0' : sign->ascii;
}

}  // namespace

void DBCSNumericToSBCSNumeric(char* text, int16_t script) {
  const auto forms = std::ranges::find(kForms, script, &FullWidthForms::script);
  if (forms == std::end(kForms) || std::strlen(text) > kMaxTextLength) return;

  std::string ascii;
  for (int32_t i = 0; text[i] != '\0'; ++i) {
    char character = text[i];
    // A lead byte with nothing after it is taken as a single character, since skipping over its
    // missing partner would carry the loop past the terminator.
    if (GetCharByteType(text, i, script) == kLeadByte && text[i + 1] != '\0') {
      ++i;
      character = AsciiFor(*forms, character, text[i]);
    }
    // The zero that AsciiFor gives for an unknown character is not in this list either, so it also
    // ends the conversion here.
    if (kNumericCharacters.find(character) == kNumericCharacters.npos) return;
    ascii += character;
  }
  // This fits in place, because a character of one or two bytes has become a single byte.
  std::strcpy(text, ascii.c_str());
}

}  // namespace NumericText
