/*
 * Turns a value held in points into the text a field shows. Format resolves the units, has
 * FormatNumber convert, round and write the number in the notation of those units, and then joins
 * the suffix. The suffix also decides whether the result is UTF-16 or multibyte, so it is fetched
 * before the text is built.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "source/common/items/NumericText.h"
#include "source/common/items/TimeCode.h"
#include "source/common/items/UnitTraits.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/Unicode.h"
#include "util/Saturate.h"

namespace NumericText {
namespace {

constexpr int32_t kMaxTextLength = 255;
using TextBuffer = std::array<char, kMaxTextLength + 1>;

// A little over a half, so that a value just short of a half by representation still rounds up.
constexpr double kRoundingBias = 0.500001;

// Rounds the magnitude and puts the sign back, so halves move away from zero: 1.25 at one decimal
// becomes 12.5, then 13, then 1.3. A result of zero gets no sign. When the scaling overflows, the
// value comes back unrounded.
float Round(float value, int32_t precision) {
  const float scale = static_cast<float>(std::pow(10.0, precision));
  const float product = std::fabs(value) * scale;
  if (!std::isfinite(product)) return value;
  const float rounded = static_cast<float>(std::trunc(product + kRoundingBias)) / scale;
  return value < 0 && rounded != 0 ? -rounded : rounded;
}

void StripTrailingZeros(std::string& number) {
  const size_t point = number.rfind(Runtime().GetDecimalPoint());
  // Without this test "100" would lose its zeros and become "1". With a point, "2.500" becomes
  // "2.5" and "3.00" becomes "3".
  if (point == number.npos) return;
  const size_t last = number.find_last_not_of('0');
  number.resize(last == point ? point : last + 1);
}

std::string FormatDecimal(float value, int32_t precision) {
  TextBuffer text;
  std::snprintf(text.data(), text.size(), "%.*f", precision, value);
  std::string number = text.data();
  StripTrailingZeros(number);
  return number == "-0" ? "0" : number;
}

std::string FormatHexadecimal(float value) {
  TextBuffer text;
  // A negative value appears in two's complement, -1 as FFFFFFFF, and a small one is padded, 10 as
  // 0A.
  std::snprintf(text.data(), text.size(), "%02X",
                static_cast<uint32_t>(Util::Saturate<int32_t>(value)));
  return text.data();
}

std::string FormatPicas(float points, int32_t precision) {
  const float magnitude = std::fabs(points);
  int64_t picas = Util::Saturate<int32_t>(magnitude / kPointsPerPica);
  float rest = Round(magnitude - kPointsPerPica * picas, precision);
  // Rounding can fill up a pica. At one decimal, 23.99 points are 1 pica and 11.99 points; these
  // round to 12, so the result is 2 picas and 0 points.
  if (rest >= kPointsPerPica) {
    rest -= kPointsPerPica;
    ++picas;
  }
  // Tested after rounding, so that a tiny negative length does not show as minus zero.
  const char* sign = points < 0 && (picas != 0 || rest != 0) ? "-" : "";
  return sign + std::to_string(picas) + PicaSeparator() + FormatDecimal(rest, precision);
}

std::string FormatNumber(float points, KIVUnits units, int32_t precision) {
  if (units == kKIVUnits_Pica) return FormatPicas(points, precision);
  const float shown = Round(ShownValue(points, units), precision);
  if (units == kKIVUnits_Base16) return FormatHexadecimal(shown);
  if (units == kKIVUnits_Time) return TimeCode::Format(shown, Runtime().GetFPS());
  return FormatDecimal(shown, precision);
}

template <class Text>
Text WithSuffix(const std::string& number, const Text& suffix) {
  Text text;
  // Going through unsigned char keeps a byte above 127 from being sign-extended when the text is
  // UTF-16.
  for (const unsigned char byte : number) text.push_back(byte);
  return text.append(suffix).substr(0, kMaxTextLength);
}

// Without a form needed, the text takes the suffix's, and multibyte without a suffix.
void Format(float value, KIVUIString& text, KIVUnits units, int32_t precision, bool show_units,
            std::optional<TextForm> needed) {
  units = ActualUnits(units);
  // printf takes a negative precision as none given and would write six decimals, hence the lower
  // bound.
  const std::string number = FormatNumber(value, units, std::clamp(precision, 0, kMaxTextLength));
  KIVUIString suffix =
      show_units ? Suffix(units, needed.value_or(TextForm::kUnicode)) : KIVUIString();
  // Only the host could join a suffix of the other form to the number.
  if (needed && !Unicode::HasUnicode() && !suffix.empty() &&
      suffix.HaveUnicodeString() != (*needed == TextForm::kUnicode)) {
    suffix.clear();
  }
  const bool unicode = suffix.empty() ? needed == TextForm::kUnicode : suffix.HaveUnicodeString();
  text = unicode ? KIVUIString(WithSuffix(number, suffix.Utf16()))
                 : KIVUIString(WithSuffix(number, suffix.Multibyte()).c_str());
}

}  // namespace

void ValueToString(float value, KIVUIString& text, KIVUnits units, int32_t precision,
                   bool show_units) {
  Format(value, text, units, precision, show_units, std::nullopt);
}

void ValueToString(float value, KIVUIString& text, KIVUnits units, int32_t precision,
                   bool show_units, TextForm needed) {
  Format(value, text, units, precision, show_units, needed);
}

}  // namespace NumericText
