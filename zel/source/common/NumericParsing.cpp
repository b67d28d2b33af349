/*
 * Reads a typed text into a value to store. StringToValue first sorts out blank texts, hexadecimal
 * and time codes; the rest goes to ParseValue, which splits it into a number and the units written
 * after it, and a length is then converted to points. The unit words are in one table for the
 * whole process, which the first lookup fills with the built-in words if it is still empty.
 */
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string_view>
#include <vector>

#include "util/Saturate.h"
#include "zel/source/common/NumericConversion.h"
#include "zel/source/common/NumericValue.h"

namespace ZEL {
namespace {

// Inverses of the factors used to show a value. The two sets have to agree, or a shown text would
// read back as another value.
constexpr float kPointsPerMillimeter = 2.8346457f;
constexpr float kPointsPerCentimeter = 28.346457f;
constexpr float kPointsPerQ = 0.70866144f;
constexpr float kWholeInPercent = 100;
constexpr int kHexadecimal = 16;

struct UnitsMatching {
  std::wstring text;  // In lower case.
  ID units;
};

// A number as it was written: `units` is kUnits_None for a bare one.
struct Quantity {
  float number;
  ID units;
};

std::vector<UnitsMatching> sUnitsMatchingTable;

void AddBuiltInUnitWords() {
  const std::pair<const ID&, std::vector<const wchar_t*>> builtIn[] = {
      {NumericValue::kUnits_Q, {L"q"}},
      {NumericValue::kUnits_Point, {L"pt", L"points", L"point"}},
      {NumericValue::kUnits_Pixel, {L"px", L"pixels", L"pixel"}},
      {NumericValue::kUnits_Pica, {L"picas", L"pica", L"pi", L"pc"}},
      {NumericValue::kUnits_Millimeter,
       {L"mm", L"millimetres", L"millimetre", L"millimeters", L"millimeter"}},
      {NumericValue::kUnits_Inch, {L"inches", L"inch", L"in", L"\""}},
      {NumericValue::kUnits_Centimeter,
       {L"cm", L"centimetres", L"centimetre", L"centimeters", L"centimeter"}},
      {NumericValue::kUnits_Percent, {L"%"}},
      {NumericValue::kUnits_Degree, {L"°"}},
  };
  for (const auto& [units, words] : builtIn) {
    for (const wchar_t* word : words) NumericValue::AddToUnitsMatchingTable(units, word);
  }
}

std::wstring LowerCase(std::wstring text) {
  for (wchar_t& character : text) character = static_cast<wchar_t>(std::towlower(character));
  return text;
}

const wchar_t* SkipSpace(const wchar_t* text) {
  while (std::iswspace(*text)) ++text;
  return text;
}

bool IsBlank(const wchar_t* text) { return *SkipSpace(text) == 0; }

// Reads a number and moves past it and the white space after it.
std::optional<float> ReadNumber(const wchar_t*& text) {
  wchar_t* end = nullptr;
  const double number = std::wcstod(text, &end);
  // wcstod also reads "nan", which counts as no number here. On failure the caller's pointer has
  // not moved.
  if (end == text || std::isnan(number)) return std::nullopt;
  text = SkipSpace(end);
  return static_cast<float>(number);
}

// The units whose word makes up the whole text, or kUnits_None. When `restricted`, only the words
// of `wanted` count.
ID CheckUnitString(const wchar_t* text, bool restricted, const ID& wanted) {
  // Words added before the first lookup therefore take the place of the built-in ones, and
  // clearing the table brings those back at the next lookup.
  if (sUnitsMatchingTable.empty()) AddBuiltInUnitWords();
  const std::wstring lower = LowerCase(text);
  for (const UnitsMatching& entry : sUnitsMatchingTable) {
    if (restricted && entry.units != wanted) continue;
    // LowerCase keeps the length, so the entry's length also finds the rest of the original text.
    // That rest must be blank: "pi" begins "picas" but does not match it.
    if (lower.starts_with(entry.text) && IsBlank(text + entry.text.size())) return entry.units;
  }
  return NumericValue::kUnits_None;
}

// The "p6" of "1p6": one pica and six points.
std::optional<Quantity> ParsePicaShorthand(float picas, const wchar_t* rest) {
  if (std::towlower(*rest) != L'p') return std::nullopt;
  rest = SkipSpace(rest + 1);
  const std::optional<float> points = *rest ? ReadNumber(rest) : 0.0f;
  // The points take the sign of the picas, "-1p6" being -12 - 6 = -18, so a minus of their own is
  // refused, as is anything after them. With no points at all, "1p" is 12.
  if (!points || *points < 0 || *rest) return std::nullopt;
  // The sign of "-0p6" is in a negative zero.
  return Quantity{picas * kPointsPerPica + std::copysign(*points, picas),
                  NumericValue::kUnits_Point};
}

std::optional<Quantity> ParseValue(const wchar_t* text, const ID& fieldUnits) {
  const std::optional<float> number = ReadNumber(text);
  if (!number) return std::nullopt;
  if (*text == 0) return Quantity{*number, NumericValue::kUnits_None};
  if (fieldUnits == NumericValue::kUnits_None) return std::nullopt;

  // A field of degrees or percentages accepts its own words alone, and no pica shorthand; other
  // fields take any word in the table.
  const bool restricted =
      fieldUnits == NumericValue::kUnits_Degree || fieldUnits == NumericValue::kUnits_Percent;
  const ID units = CheckUnitString(text, restricted, fieldUnits);
  if (units != NumericValue::kUnits_None) return Quantity{*number, units};
  return restricted ? std::nullopt : ParsePicaShorthand(*number, text);
}

// The result is in points, in which lengths are stored: 2 inches give 144. A number in units that
// are not listed here is returned unchanged.
float ConvertToUnits(float number, const ID& units) {
  if (units == NumericValue::kUnits_Inch) return number * kPointsPerInch;
  if (units == NumericValue::kUnits_Millimeter) return number * kPointsPerMillimeter;
  if (units == NumericValue::kUnits_Centimeter) return number * kPointsPerCentimeter;
  if (units == NumericValue::kUnits_Pica) return number * kPointsPerPica;
  if (units == NumericValue::kUnits_Q) return number * kPointsPerQ;
  return number;
}

float ParseInteger(const wchar_t* text, int base) {
  // Limited to the range of int32_t, so FFFFFFFF reads as the greatest one and not as -1.
  return static_cast<float>(Util::Saturate<int32_t>(std::wcstol(text, nullptr, base)));
}

// The fields of a time code, frames first: those between separators, or else pairs of digits.
std::vector<std::wstring> SplitTimeCode(std::wstring_view code) {
  constexpr std::wstring_view kSeparators = L":;,.";
  constexpr size_t kDigitsInPackedField = 2;
  std::vector<std::wstring> fields;
  // "12345" splits into 45, 23 and 1. An empty code yields no field at all, which ParseTimeCode
  // refuses.
  if (code.find_first_of(kSeparators) == code.npos) {
    while (!code.empty()) {
      const size_t digits = std::min(code.size(), kDigitsInPackedField);
      fields.emplace_back(code.substr(code.size() - digits));
      code.remove_suffix(digits);
    }
    return fields;
  }
  // Fields are peeled off the end until no separator is left. What remains is the last field and
  // may be empty: ":15" gives 15 and an empty field, which counts as 0.
  for (size_t last; (last = code.find_last_of(kSeparators)) != code.npos;) {
    fields.emplace_back(code.substr(last + 1));
    code = code.substr(0, last);
  }
  fields.emplace_back(code);
  return fields;
}

std::optional<float> ParseTimeCode(const wchar_t* text) {
  constexpr double kFramesPerField[] = {1, kFramesPerSecond, kFramesPerMinute, kFramesPerHour};
  if (*text == L'+') ++text;
  const bool negative = *text == L'-';
  if (negative) ++text;

  const std::vector<std::wstring> fields = SplitTimeCode(text);
  if (fields.empty() || fields.size() > std::size(kFramesPerField)) return std::nullopt;
  // Summed as double, so that rounding to float comes once, at the end. "1:15" is 15 * 1 + 1 * 30
  // = 45 frames.
  double frames = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    // wcstod alone would also take signs, leading spaces and exponents.
    if (fields[i].find_first_not_of(L"0123456789") != std::wstring::npos) return std::nullopt;
    // Digits alone, read without a limit: the hours of a large count take many.
    frames += std::wcstod(fields[i].c_str(), nullptr) * kFramesPerField[i];
  }
  return static_cast<float>(negative ? -frames : frames);
}

}  // namespace

void NumericValue::ClearUnitsMatchingTable() { sUnitsMatchingTable.clear(); }

void NumericValue::AddToUnitsMatchingTable(const ID& units, const std::wstring& text) {
  // Duplicates are kept, and the entry added first wins, since the lookup stops at its first
  // match.
  sUnitsMatchingTable.push_back({LowerCase(text), units});
}

std::optional<float> StringToValue(const std::wstring& text, const ID& units, float current) {
  const wchar_t* start = SkipSpace(text.c_str());
  if (*start == 0) return 0.0f;
  if (units == NumericValue::kUnits_Base16) return ParseInteger(start, kHexadecimal);
  if (units == NumericValue::kUnits_Time) return ParseTimeCode(start);

  const std::optional<Quantity> quantity = ParseValue(start, units);
  if (!quantity) return std::nullopt;
  // A bare number is in the field's own units: "2" in a field of inches becomes 144 points.
  const ID& written = quantity->units == NumericValue::kUnits_None ? units : quantity->units;
  // With a current value of 80, "50%" gives 40. In a field of percentages the number stands for
  // itself.
  if (written == NumericValue::kUnits_Percent && written != units) {
    return current * quantity->number / kWholeInPercent;
  }
  return ConvertToUnits(quantity->number, written);
}

}  // namespace ZEL
