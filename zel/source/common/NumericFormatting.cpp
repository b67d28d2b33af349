/*
 * Turns a stored value into the text that a field shows. ValueToString sends picas down a path of
 * their own, since they print as two numbers. Other values are converted from points, rounded to
 * the wanted decimals and only then laid out as a time code, as hexadecimal or as a decimal with
 * its suffix. The decimal separator is taken from the C locale, which swprintf follows too, and is
 * kept from the first request on.
 */
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "util/Saturate.h"
#include "util/WholePart.h"
#include "zel/source/common/NumericConversion.h"
#include "zel/source/common/NumericValue.h"
#include "zel/source/common/StringRegistry.h"

namespace ZEL {
namespace {

constexpr float kMillimetersPerPoint = 0.35277778f;
constexpr float kCentimetersPerPoint = 0.035277776f;
constexpr float kQPerPoint = 1.4111111f;
constexpr float kBiasedHalf = 0.500001f;

// From here up a float has no fraction to round away.
constexpr float kFirstWithoutFraction = 1 << 23;

// No float has a digit other than 0 beyond this decimal, nor a longer text than this.
constexpr int32_t kMostDecimals = 149;
constexpr size_t kLongestNumber = 255;

// Each field of a time code shows at least this many digits.
constexpr size_t kLeastTimeDigits = 2;

template <typename... Arguments>
std::wstring Format(const wchar_t* pattern, Arguments... arguments) {
  wchar_t text[kLongestNumber + 1] = {};
  std::swprintf(text, std::size(text), pattern, arguments...);
  return text;
}

// Decodes by the locale's multibyte encoding. An empty text, such as the thousands separator of
// the "C" locale, gives 0.
wchar_t FirstCharacter(const char* text) {
  wchar_t character = 0;
  std::mbstate_t state{};
  std::mbrtowc(&character, text, std::strlen(text), &state);
  return character;
}

const wchar_t* BuiltInSuffix(const ID& units) {
  const std::pair<const ID&, const wchar_t*> suffixes[] = {
      {NumericValue::kUnits_Point, L" pt"},      {NumericValue::kUnits_Inch, L" in"},
      {NumericValue::kUnits_Millimeter, L" mm"}, {NumericValue::kUnits_Centimeter, L" cm"},
      {NumericValue::kUnits_Pica, L"p"},         {NumericValue::kUnits_Percent, L"%"},
      {NumericValue::kUnits_Degree, L"°"},       {NumericValue::kUnits_Q, L" Q"},
      {NumericValue::kUnits_Pixel, L" px"},
  };
  for (const auto& [owner, suffix] : suffixes) {
    if (owner == units) return suffix;
  }
  return nullptr;
}

// A registered text replaces the built-in one whole, its leading blank included.
std::wstring Suffix(const ID& units) {
  const wchar_t* builtIn = BuiltInSuffix(units);
  if (!builtIn) return {};
  std::wstring suffix = builtIn;
  if (StringRegistry::HasText(units)) StringRegistry::GetText(units, suffix);
  return suffix;
}

float ConvertFromPoints(float value, const ID& units) {
  if (units == NumericValue::kUnits_Inch) return value / kPointsPerInch;
  if (units == NumericValue::kUnits_Millimeter) return value * kMillimetersPerPoint;
  if (units == NumericValue::kUnits_Centimeter) return value * kCentimetersPerPoint;
  if (units == NumericValue::kUnits_Q) return value * kQPerPoint;
  return value;
}

// Scales, rounds to a whole and scales back: 1.25 to one decimal becomes 12.5, then 13, then 1.3.
// From 39 decimals on the scale is infinite, so the product is infinite, or NaN for 0; the
// comparison then fails and the value comes back as it was.
float RoundToDecimals(float value, int32_t decimals) {
  const float scale = std::pow(10.0f, static_cast<float>(decimals));
  const float scaled = value * scale;
  return std::fabs(scaled) < kFirstWithoutFraction ? RoundToWhole(scaled) / scale : value;
}

// Without the zeros that would end its fraction.
std::wstring FormatDecimal(float value, int32_t decimals) {
  std::wstring text = Format(L"%.*f", decimals, value);
  wchar_t separator = 0;
  wchar_t thousands = 0;
  NumericValue::GetSystemNumericDefines(separator, thousands);
  // Without a separator the zeros belong to the whole part, and cutting them would turn 100 into
  // 1.
  if (text.find(separator) == text.npos) return text;
  text.erase(text.find_last_not_of(L'0') + 1);
  if (text.back() == separator) text.pop_back();
  return text;
}

std::wstring FormatPicas(float value, int32_t decimals) {
  const float magnitude = std::fabs(value);
  float picas = std::trunc(magnitude / kPointsPerPica);
  // The division may round up to one pica too many, which would leave a remainder just below zero.
  float points = RoundToDecimals(std::max(0.0f, magnitude - kPointsPerPica * picas), decimals);
  // Rounding can fill a pica: 23.999 with two decimals splits into 1 and 11.999, which rounds to
  // 12, so it is shown as 2p0 and not as 1p12.
  if (points >= kPointsPerPica) {
    picas += 1;
    points -= kPointsPerPica;
  }
  return (value < 0 ? L"-" : L"") + FormatDecimal(picas, 0) + Suffix(NumericValue::kUnits_Pica) +
         FormatDecimal(points, decimals);
}

// The hours in full, however many digits they take.
std::wstring FormatTimeCode(float value) {
  // 109845 frames are one hour and a rest of 1845, shown as +01:01:01:15.
  const auto [hours, rest] = Util::DivideWholePart(value, kFramesPerHour, kLeastTimeDigits);
  const auto frames = static_cast<int>(rest);
  return Format(L"%lc%s:%02d:%02d:%02d", value < 0 ? L'-' : L'+', hours.c_str(),
                frames / kFramesPerMinute, frames % kFramesPerMinute / kFramesPerSecond,
                frames % kFramesPerSecond);
}

}  // namespace

void NumericValue::GetSystemNumericDefines(wchar_t& decimal, wchar_t& thousands) {
  // Not read at load: the host may set its locale later than that.
  static const wchar_t sDecimal = FirstCharacter(std::localeconv()->decimal_point);
  static const wchar_t sThousands = FirstCharacter(std::localeconv()->thousands_sep);
  decimal = sDecimal;
  thousands = sThousands;
}

float RoundToWhole(float value) {
  // Adding the half to so large a float could itself round: 8388609 would become 8388610.
  if (std::fabs(value) >= kFirstWithoutFraction) return value;
  const float magnitude = std::trunc(std::fabs(value) + kBiasedHalf);
  // A negative value that rounds to nothing loses its sign, as a negative zero would print as
  // "-0".
  return value < 0 && magnitude > 0 ? -magnitude : magnitude;
}

std::wstring ValueToString(float value, const ID& units, int32_t precision) {
  const int32_t decimals = std::clamp(precision, 0, kMostDecimals);
  if (units == NumericValue::kUnits_Pica) return FormatPicas(value, decimals);

  const float shown = RoundToDecimals(ConvertFromPoints(value, units), decimals);
  if (units == NumericValue::kUnits_Time) return FormatTimeCode(shown);
  if (units == NumericValue::kUnits_Base16) {
    // A negative value shows as its two's complement, -1 as FFFFFFFF, while 10 shows as 0A.
    return Format(L"%02X", static_cast<uint32_t>(Util::Saturate<int32_t>(shown)));
  }
  return FormatDecimal(shown, decimals) + Suffix(units);
}

}  // namespace ZEL
