/*
 * Turns one seeded engine into arguments for calls: mostly small and believable, sometimes at the
 * edge of what the type can hold. The richer draws build on the simpler ones: Float mostly halves
 * an Integer, and WideText widens the bytes of Text before it mixes in odd characters. All of them
 * advance the same engine, so one draw added or dropped changes every value that follows for a
 * seed.
 */
#include "tests/abuse/Dice.h"

#include <cfloat>
#include <cmath>

#include "kiv/KIVDialogTypes.h"

namespace {

// These lie on both sides of the limits of 8, 16 and 32 bits: 32767 still fits a signed 16-bit
// field, while 32768 and -32769 don't. Doubling 1 << 30 overflows an int32_t.
constexpr int32_t kOddIntegers[] = {-1,        -2,           -7,      31,        32,
                                    101,       255,          256,     1000,      -1000,
                                    32767,     32768,        65535,   65536,     -32768,
                                    -32769,    1'000'000,    1 << 30, INT32_MAX, INT32_MAX - 1,
                                    INT32_MIN, INT32_MIN + 1};

constexpr float kOddFloats[] = {0.0f,         -0.0f,    0.5f,      29.97f,  1e-6f,    32768.0f,
                                3e9f,         -3e9f,    1e20f,     FLT_MAX, -FLT_MAX, FLT_MIN,
                                FLT_TRUE_MIN, INFINITY, -INFINITY, NAN};

// Texts are strung together from these.
constexpr const char* kWords[] = {" ",
                                  "a",
                                  "OK",
                                  "two words",
                                  "&",
                                  "&&",
                                  "_",
                                  "&File",
                                  "\n",
                                  "\r\n",
                                  "\t",
                                  "\f",
                                  "\x01",
                                  "%s%n",
                                  "<b>",
                                  "12",
                                  "-3.5",
                                  "0",
                                  ".",
                                  ",",
                                  "1e38",
                                  "99999999999999999999",
                                  "nan",
                                  "+",
                                  "*",
                                  "/",
                                  "/0",
                                  "%",
                                  " pt",
                                  " in",
                                  "mm",
                                  "3p6",
                                  "1:02:03",
                                  "\xB0",
                                  "\xFF\xFE",
                                  "\xC3\xA9",
                                  "\xC3",
                                  "\xED\xA0\x80",
                                  "$$$/a/b=c",
                                  "$$$",
                                  kKIVNotifier_CloseHit,
                                  kKIVNotifier_UserChanged};

// Lone surrogates, a pair, non-characters, a combining mark, separators and other scripts.
constexpr const char16_t* kWideWords[] = {u"\xD800", u"\xDC00", u"\U0001F600", u"\xFFFF",
                                          u"\xFFFE", u"\xFEFF", u"\u0301",     u"\u2028",
                                          u"\u2029", u"\u05D0", u"\u4E2D",     u"\u0100"};

// Around the sizes of the buffers that a library is likely to have.
constexpr size_t kLongLengths[] = {255, 256, 257, 1023, 1024, 1025, 5000};

constexpr int32_t kSmallIndexes = 4;
constexpr int32_t kSmallCodes = 20;
constexpr int32_t kScreenSpan = 400;
constexpr int32_t kMostWords = 4;

}  // namespace

// A fifth are odd, and a twentieth of the rest are raw 32-bit draws, which can come out negative.
// Of the others, half are 0 to 3, an eighth are 0 to 399 and the rest are 0 to 19.
int32_t Dice::Integer() {
  if (OneIn(5)) return AnyOf(kOddIntegers);
  if (OneIn(20)) return engine_();
  return Below(OneIn(2) ? kSmallIndexes : OneIn(4) ? kScreenSpan : kSmallCodes);
}

float Dice::Float() { return OneIn(3) ? AnyOf(kOddFloats) : Integer() / 2.0f; }

int32_t Dice::Coordinate() { return OneIn(8) ? Integer() : Below(kScreenSpan); }

KIVPoint Dice::Point() { return {Coordinate(), Coordinate()}; }

KIVRect Dice::Rect() {
  if (OneIn(3)) return {Coordinate(), Coordinate(), Coordinate(), Coordinate()};
  const KIVPoint corner = {Below(kScreenSpan), Below(kScreenSpan)};
  // The size may be 0, and the far edges reach at most 399 + 399 = 798.
  return {corner.h, corner.v, corner.h + Below(kScreenSpan), corner.v + Below(kScreenSpan)};
}

std::string Dice::Text() {
  std::string text;
  for (int32_t words = Below(kMostWords); words > 0; --words) text += AnyOf(kWords);
  // An empty text must stay out of the doubling, which would never end for it. Nine bytes grow to
  // 18, 36, 72, 144 and 288 before the cut to 255, which may fall inside a multi-byte character.
  if (!text.empty() && OneIn(30)) {
    const size_t length = AnyOf(kLongLengths);
    while (text.size() < length) text += text;
    text.resize(length);
  }
  return text;
}

// The + 1 in the insertion lets a word go in at the end, and keeps Below from dividing by zero
// while the text is empty.
std::u16string Dice::WideText() {
  std::u16string text;
  // As an unsigned char, the byte 0xB0 becomes U+00B0. A signed one would be widened to 0xFFB0.
  for (unsigned char byte : Text()) text += byte;
  while (OneIn(3)) text.insert(Below(text.size() + 1), AnyOf(kWideWords));
  return text;
}
