#include "source/common/items/UnitTraits.h"

#include <array>

#include "framework/WRErrException.h"
#include "source/common/items/NumericText.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVUnitsObj.h"
#include "source/common/runtime/Scripts.h"

namespace NumericText {
namespace {

enum SuffixIndex : int16_t {
  kSuffix_Inch = 1,
  kSuffix_Point,
  kSuffix_Centimeter,
  kSuffix_Millimeter,
  kSuffix_PicaSeparator,
  kSuffix_Percent,
  kSuffix_Q,
  kSuffix_Pixel,
};

constexpr float kPointsPerInch = 72;
constexpr float kHundredPercent = 100;

struct Length {
  KIVUnits units;
  float to_points;
  float from_points;
  SuffixIndex suffix;
};

constexpr Length kLengths[] = {
    {kKIVUnits_Point, 1, 1, kSuffix_Point},
    {kKIVUnits_Inch, kPointsPerInch, 1 / kPointsPerInch, kSuffix_Inch},
    {kKIVUnits_Millimeter, 2.8346457f, 0.35277778f, kSuffix_Millimeter},
    {kKIVUnits_Centimeter, 28.346457f, 0.035277776f, kSuffix_Centimeter},
    {kKIVUnits_Pica, kPointsPerPica, 1, kSuffix_PicaSeparator},
    {kKIVUnits_Q, 0.70866144f, 1.4111111f, kSuffix_Q},
    {kKIVUnits_Pixel, 1, 1, kSuffix_Pixel},
};

const Length* FindLength(KIVUnits units) {
  for (const Length& length : kLengths) {
    if (length.units == units) return &length;
  }
  return nullptr;
}

KIVUIString IndexedString(int16_t list, int16_t index, TextForm needed) {
  KIVUIString text;
  KIV::GetIndexString(Runtime().GetPlugin(), list, index, text, needed);
  return text;
}

std::string AsciiOf(std::u16string_view text) {
  constexpr char16_t kLastAscii = 0x7F;
  std::string ascii;
  for (const char16_t unit : text) ascii += unit <= kLastAscii ? static_cast<char>(unit) : '?';
  return ascii;
}

}  // namespace

float ConvertUnits(float value, KIVUnits units) {
  if (units == kKIVUnits_Percent) return value / kHundredPercent;
  const Length* length = FindLength(units);
  return length ? value * length->to_points : value;
}

float ShownValue(float points, KIVUnits units) {
  // 1/72 is not exact, and whole inches must come out whole.
  if (units == kKIVUnits_Inch) return points / kPointsPerInch;
  const Length* length = FindLength(units);
  return length ? points * length->from_points : points;
}

KIVUnits ActualUnits(KIVUnits units) {
  KIVUnitsObj actual(units);
  actual.ChangeAppUnitsToActualUnits();
  return actual;
}

bool UsuallyShowsUnits(KIVUnits units) { return FindLength(ActualUnits(units)) != nullptr; }

KIVUIString Suffix(KIVUnits units, TextForm needed) {
  if (units == kKIVUnits_Degree)
    return IndexedString(kKIVStringList_DegreeMark, GetDegreeMarkStringIndex(), needed);
  if (units == kKIVUnits_Percent)
    return IndexedString(kKIVStringList_UnitSuffixes, kSuffix_Percent, needed);
  const Length* length = FindLength(units);
  if (!length || units == kKIVUnits_Pica) return {};
  return IndexedString(kKIVStringList_UnitSuffixes, length->suffix, needed);
}

std::string PicaSeparator() {
  const std::string separator = MultibyteEquivalent(
      IndexedString(kKIVStringList_UnitSuffixes, kSuffix_PicaSeparator, TextForm::kMultibyte));
  return separator.empty() ? "p" : separator;
}

std::string MultibyteEquivalent(const KIVUIString& text) {
  if (text.HaveMultibyteString()) return text.c_str();
  try {
    return text.MultibyteEquivalent();
  } catch (const Trellis::WRErrException&) {
    return AsciiOf(text.Utf16());
  }
}

}  // namespace NumericText
