/*
 * Turns typed text into a value. StringToValue chooses between ParseMathValue and ParseValue; both
 * read through ReadOperand, which branches to hexadecimal, time code or decimal numbers. An
 * operand carries its number, its units and the place where it stops, which is where
 * ParseMathValue looks for an operator. Apart from forms such as "3p6", which become points at
 * once, units stay as typed until the arithmetic or the end of StringToValue converts them.
 */
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "source/common/items/NumericText.h"
#include "source/common/items/Quantity.h"
#include "source/common/items/TimeCode.h"
#include "source/common/items/UnitTraits.h"
#include "source/common/runtime/ByteStrings.h"
#include "source/common/runtime/KIV.h"
#include "util/Saturate.h"

namespace NumericText {
namespace {

// Bounds the lower-case copy that is compared with the unit words; a longer word cannot match.
constexpr size_t kMaxUnitWordLength = 255;
constexpr size_t kMaxPicaWordLength = 15;
constexpr int kHexadecimalBase = 16;

// A quantity read from a text, and where it stops.
struct Operand {
  Quantity quantity;
  // Points into the text being read, so an operand must not outlive that text.
  const char* end = nullptr;
};

// How a field reads its operands.
struct Syntax {
  KIVUnits default_units;
  bool allow_units;
  bool same_units_only;
};

const char* SkipSpace(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  return text;
}

bool StartsDigits(const char* text) {
  // The decimal point counts as a digit here, so that ".5" is a number.
  return std::isdigit(static_cast<unsigned char>(*text)) || *text == Runtime().GetDecimalPoint();
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string LoweredStart(const char* text, size_t max_length) {
  std::string start(text, strnlen(text, max_length));
  // Lowering happens in place and keeps the length, so an offset in the copy is also one in the
  // original text.
  MakeLower(start.data());
  return start;
}

// Reads a decimal number and the space after it, and moves `text` on. Of what strtod takes,
// "inf", "nan" and hexadecimal notation are not numbers here.
std::optional<double> ReadDecimal(const char*& text) {
  const char* digits = text + (*text == '+' || *text == '-');
  if (!StartsDigits(digits)) return std::nullopt;
  // Cut at the x, "0x10" reads as 0 and leaves "x10" to be judged as a unit word or an operator.
  const std::string candidate(text, std::strcspn(text, "xX"));
  char* stop = nullptr;
  const double number = std::strtod(candidate.c_str(), &stop);
  // A lone decimal point passes the test for digits, but strtod takes nothing from it.
  if (stop == candidate.c_str()) return std::nullopt;
  text = SkipSpace(text + (stop - candidate.c_str()));
  return number;
}

// "3p" or "3p6", given the 3 and the text after it.
std::optional<Operand> ReadPicaForm(double picas, const char* text) {
  const std::string separator = PicaSeparator();
  if (!LoweredStart(text, kMaxPicaWordLength).starts_with(separator)) return std::nullopt;
  const char* const after_separator = SkipSpace(text + separator.size());
  const char* end = after_separator;
  double points = ReadDecimal(end).value_or(0);
  if (points < 0) {  // The minus is an operator.
    points = 0;
    end = after_separator;
  }
  // The sign of "-0p4.5" survives only as that of the zero.
  const double total = picas * kPointsPerPica + std::copysign(points, picas);
  return Operand{{static_cast<float>(total), kKIVUnits_Point}, end};
}

std::optional<Operand> ReadDecimalOperand(const char* text, const Syntax& syntax, bool whole_text) {
  const std::optional<double> number = ReadDecimal(text);
  if (!number) return std::nullopt;
  const float value = static_cast<float>(*number);
  const bool in_picas = syntax.default_units == kKIVUnits_Pica;

  if (*text != '\0' && syntax.allow_units) {
    // With whole_text, CheckUnitString gets no pointer to fill, and a word it accepts reaches the
    // end of the text, which is what this initial value says.
    const char* end = text + std::strlen(text);
    const KIVUnits units = CheckUnitString(text, whole_text ? nullptr : &end,
                                           syntax.same_units_only, syntax.default_units);
    // A host may list the separator of "3p6" as a unit word too.
    const bool points_follow = units == kKIVUnits_Pica && StartsDigits(end);
    if (units != kKIVUnits_None && !points_follow) return Operand{{value, units}, end};
    // A field restricted to its own units takes the pica form only if those units are picas.
    if (!syntax.same_units_only || in_picas) {
      if (const auto picas = ReadPicaForm(*number, text)) return picas;
    }
  }
  // The runtime's setting makes a bare 6 in a pica field 6 points; otherwise the number stays
  // without units and the caller decides.
  const bool means_points = in_picas && Runtime().numbers_are_points;
  return Operand{{value, means_points ? kKIVUnits_Point : kKIVUnits_None}, text};
}

// A number beyond the 32-bit signed range is held at the nearest limit.
Operand ReadHexadecimal(const char* text) {
  char* end = nullptr;
  const float value = Util::Saturate<int32_t>(std::strtol(text, &end, kHexadecimalBase));
  return {{value, kKIVUnits_None}, end};
}

std::optional<Operand> ReadTimeCode(const char* text) {
  const std::optional<float> frames = TimeCode::Parse(text, Runtime().GetFPS());
  if (!frames) return std::nullopt;
  // A time code takes up the whole text, so no operator can follow it.
  return Operand{{*frames, kKIVUnits_None}, text + std::strlen(text)};
}

// Hexadecimal or time code when either code asks for it; none for decimal numbers.
KIVUnits Notation(KIVUnits parsed_units, KIVUnits default_units) {
  // Hexadecimal is tested first and wins if the two arguments ask for different notations.
  for (const KIVUnits notation : {kKIVUnits_Base16, kKIVUnits_Time}) {
    if (parsed_units == notation || default_units == notation) return notation;
  }
  return kKIVUnits_None;
}

std::optional<Operand> ReadOperand(const char* text, KIVUnits notation, const Syntax& syntax,
                                   bool whole_text) {
  text = SkipSpace(text);
  // Makes "3+" fail, since the second operand is then empty.
  if (*text == '\0') return std::nullopt;
  if (notation == kKIVUnits_Base16) return ReadHexadecimal(text);
  if (notation == kKIVUnits_Time) return ReadTimeCode(text);
  const std::optional<Operand> operand = ReadDecimalOperand(text, syntax, whole_text);
  // Refuses leftover text after a decimal number. The other two notations have returned by now and
  // do not pass this test.
  return operand && whole_text && *operand->end != '\0' ? std::nullopt : operand;
}

std::optional<Quantity> Calculate(Quantity x, char operation, Quantity y, KIVUnits field) {
  switch (operation) {
    case '+': return Add(x, y, field);
    case '-': return Subtract(x, y, field);
    case '*': return Multiply(x, y, field);
    case '/': return Divide(x, y, field);
    // Whatever character follows the first operand is tried as the operator, so stray text such as
    // "3 x" ends here.
    default: return std::nullopt;
  }
}

// Whether the operation scales a value instead of stating a new one.
bool IsPercentageChange(Quantity x, char operation, Quantity y) {
  if (x.units == kKIVUnits_Percent || y.units == kKIVUnits_Percent) return true;
  const bool x_bare = x.units == kKIVUnits_None;
  const bool y_bare = y.units == kKIVUnits_None;
  // "12 pt*2" and "12 pt/2" scale a length and count as changes; "2*3" and "2/12 pt" do not.
  return (operation == '*' && x_bare != y_bare) || (operation == '/' && !x_bare && y_bare);
}

void Store(bool* flag, bool value) {
  if (flag) *flag = value;
}

}  // namespace

// Takes the first table entry that fits, so the order of the table decides between words that both
// would. The text is lowered but the table is not, so a word with capitals in it would not match.
// The table ends at an entry without a name.
KIVUnits CheckUnitString(const char* text, const char** end, bool same_units_only, KIVUnits units) {
  if (end) *end = text;
  const std::string lowered = LoweredStart(text, kMaxUnitWordLength);
  for (const UnitStruct* entry = Runtime().GetUnitsTable(); entry && entry->name; ++entry) {
    if (same_units_only && entry->units != units) continue;
    const std::string_view word = entry->name;
    if (word.empty() || !lowered.starts_with(word)) continue;
    const char* const rest = SkipSpace(text + word.size());
    // When more text may follow, a letter after the word rules it out, so that "pt" is not taken
    // as "p" with a "t" left over. Otherwise the word must reach the end of the text.
    if (end ? IsLetter(*rest) : *rest != '\0') continue;
    if (end) *end = rest;
    return entry->units;
  }
  return kKIVUnits_None;
}

bool ParseValue(const char* text, float& value, KIVUnits& parsed_units, KIVUnits default_units,
                bool allow_units, bool same_units_only, const char** end, bool* percentage_change) {
  // parsed_units is read here before it is written, so a caller has to set it beforehand.
  const KIVUnits notation = Notation(parsed_units, default_units);
  const auto operand =
      ReadOperand(text, notation, {default_units, allow_units, same_units_only}, end == nullptr);
  Store(percentage_change, operand && operand->quantity.units == kKIVUnits_Percent);
  if (!operand) {
    // A time code that cannot be read sets the value to 0; after other failures the value is left
    // as it was.
    if (notation == kKIVUnits_Time) value = 0;
    return false;
  }
  value = operand->quantity.value;
  if (notation == kKIVUnits_None) parsed_units = operand->quantity.units;
  if (end) *end = operand->end;
  return true;
}

// Handles one operator at most: in "1+2+3" the second operand would have to be "2+3", which is
// refused. "1 in + 6 pt" gives 72 + 6 = 78 points. The results are written after the last step
// that can fail, so a failure leaves them alone.
bool ParseMathValue(const char* text, float& value, KIVUnits& parsed_units, KIVUnits default_units,
                    bool allow_units, bool same_units_only, bool* percentage_change) {
  const KIVUnits notation = Notation(parsed_units, default_units);
  const Syntax syntax = {default_units, allow_units, same_units_only};
  const auto first = ReadOperand(text, notation, syntax, /*whole_text=*/false);
  if (!first) return false;

  std::optional<Quantity> result = first->quantity;
  bool is_change = first->quantity.units == kKIVUnits_Percent;
  if (const char operation = *first->end; operation != '\0') {
    const auto second = ReadOperand(first->end + 1, notation, syntax, /*whole_text=*/true);
    if (!second) return false;
    result = Calculate(first->quantity, operation, second->quantity, default_units);
    if (!result) return false;
    is_change = IsPercentageChange(first->quantity, operation, second->quantity);
  }
  value = result->value;
  parsed_units = result->units;
  Store(percentage_change, is_change);
  return true;
}

bool StringToValue(const KIVUIString& text, float& value, float current_value, KIVUnits units,
                   bool allow_units, bool allow_math, bool allow_percent_of_current,
                   bool* percentage_change) {
  const std::string bytes = MultibyteEquivalent(text);
  if (*SkipSpace(bytes.c_str()) == '\0') {
    value = 0;
    Store(percentage_change, false);
    return true;
  }

  const KIVUnits field = ActualUnits(units);
  // In these fields the unit table is searched for the field's own units alone.
  const bool same_units_only = field == kKIVUnits_Degree || field == kKIVUnits_Percent;
  allow_units = allow_units && field != kKIVUnits_None;
  Quantity typed;
  // Kept apart from the caller's flag because ParseValue sets its flag even when it fails.
  bool is_change = false;
  const bool parsed = allow_math && field != kKIVUnits_Time
                          ? ParseMathValue(bytes.c_str(), typed.value, typed.units, field,
                                           allow_units, same_units_only, &is_change)
                          : ParseValue(bytes.c_str(), typed.value, typed.units, field, allow_units,
                                       same_units_only, nullptr, &is_change);
  if (!parsed) return false;

  // A number typed without units is in those of the field.
  if (typed.units == kKIVUnits_None) typed.units = field;
  if (typed.units != kKIVUnits_Percent) {
    value = ConvertUnits(typed.value, typed.units);
  } else if (field == kKIVUnits_Percent) {
    value = typed.value;
  } else if (allow_percent_of_current) {
    // With a current value of 200, "50%" gives 200 * 50 = 10000, which the conversion from percent
    // turns into 100.
    value = ConvertUnits(current_value * typed.value, kKIVUnits_Percent);
  } else {
    return false;
  }
  Store(percentage_change, is_change);
  return true;
}

}  // namespace NumericText
