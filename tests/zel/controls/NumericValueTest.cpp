/*
 * Checks how a numeric field value is read from text, stored, limited, rounded, stepped and shown
 * again. Most tests are tables whose rows run through the same few calls, with a fresh value for
 * each row so that no row depends on another. Lengths are kept in points whatever the units, so
 * the expected floats are points even for inches or picas. The step provider, the unit words and
 * the suffixes are shared by all values, so tests that replace them affect what runs later in the
 * process.
 */
#include "zel/source/common/NumericValue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>

#include "zel/source/common/StringRegistry.h"

namespace ZEL {
namespace {

using Value = NumericValue;

// Far beyond the default limits, which refuse 40000, yet small enough for a float; it lets 1e20
// reach the saturating conversions.
constexpr float kWideLimit = 1e30f;

// Units that the toolkit has no words or suffix of its own for.
const ID kUnits_Other("Units_Other");

// The limits go in before the number because SetFloat refuses what lies outside them and would
// leave the old value.
Value WideValue(const ID& units, float value) {
  Value number;
  number.SetUnits(units);
  number.SetMinFloat(-kWideLimit);
  number.SetMaxFloat(kWideLimit);
  number.SetFloat(value);
  return number;
}

// A bare number takes the field's units, so "2" in an inch field is 144 points. In pica notation
// the sign covers both parts: "-1p6" is -(12 + 6) = -18. Time counts 30 frames a second and fills
// undivided digits from the right in pairs: "123" is 1 second and 23 frames, 53 in all. An empty
// group counts as zero, so "1::2" is 1800 + 2. Hex digits that are too many saturate at INT32_MAX,
// which a float holds as 2147483648.
TEST(NumericValueTest, ReadsNumbersUnitWordsAndCodes) {
  const struct {
    const ID& units;
    std::vector<std::pair<std::wstring, float>> readings;
  } fields[] = {
      {Value::kUnits_Point,
       {{L"  12  ", 12},
        {L"", 0},
        {L"12 PT", 12},
        {L"12 points ", 12},
        {L"12 px", 12},
        {L"1in", 72},
        {L"1 inches", 72},
        {L"1\"", 72},
        {L"2.54 cm", 72},
        {L"10 mm", 28.346458f},
        {L"4q", 2.8346457f},
        {L"2pc", 24},
        {L"1p6", 18},
        {L"1 P 6", 18},
        {L"1p", 12},
        {L"-1p6", -18},
        {L"-0p6", -6},
        {L"50%", 10},
        {L"150 %", 30},
        {L"45°", 45},
        {L"1in" + std::wstring(1000, L' '), 72}}},
      {Value::kUnits_None, {{L"12", 12}}},
      {kUnits_Other, {{L"12", 12}, {L"1 in", 72}}},
      {Value::kUnits_Inch, {{L"2", 144}, {L"72 pt", 72}, {L"2.54 Centimetres", 72}}},
      {Value::kUnits_Pica, {{L"2", 24}, {L"2p1", 25}}},
      {Value::kUnits_Percent, {{L"50", 50}, {L"50%", 50}}},
      {Value::kUnits_Degree, {{L"90°", 90}}},
      {Value::kUnits_Base16,
       {{L"ff", 255}, {L"0xFF", 255}, {L"zz", 0}, {L"-a", -10}, {L"FFFFFFFFFF", 2147483648.0f}}},
      {Value::kUnits_Time,
       {{L"1:00", 30},
        {L"01;00,00.00", 108000},
        {L"1::2", 1802},
        {L"0:45", 45},
        {L"123", 53},
        {L"12345678", 1358958},
        {L"-0:10", -10},
        {L"+-1", -1}}},
  };
  for (const auto& field : fields) {
    for (const auto& [text, expected] : field.readings) {
      SCOPED_TRACE(testing::Message() << field.units.GetName() << ": " << text);
      // The starting 20 matters for percentages in a point field, which are taken of the present
      // value: "50%" gives 10 and "150 %" gives 30.
      Value value = WideValue(field.units, 20);
      EXPECT_EQ(value.SetText(text), Value::kResult_OK);
      EXPECT_FLOAT_EQ(value.GetFloat(), expected);
    }
  }
}

// The whole text has to make sense: a known word with something after it is refused, and so is a
// sign on the points part of a pica value. Time takes at most eight digits or four groups, and
// "-+1" fails although "+-1" is read as -1.
TEST(NumericValueTest, RefusesWhatIsNoNumberAndKeepsItsValue) {
  const struct {
    const ID& units;
    std::vector<std::wstring> texts;
  } fields[] = {
      {Value::kUnits_Point,
       {L"abc", L"12abc", L"12 pts", L"12 mm x", L"1p-6", L"1p-0.5", L"1p6x", L"1px6", L"p6",
        L"nan", L"1pnan", L"1" + std::wstring(1000, L'm')}},
      {Value::kUnits_None, {L"12 pt", L"50%"}},
      {Value::kUnits_Percent, {L"50 mm", L"1p6"}},
      {Value::kUnits_Degree, {L"90 pt"}},
      {Value::kUnits_Time, {L"123456789", L"1:00 ", L"1:2:3:4:5", L"+", L"-+1"}},
  };
  for (const auto& field : fields) {
    for (const std::wstring& text : field.texts) {
      Value value = WideValue(field.units, 20);
      EXPECT_EQ(value.SetText(text), Value::kResult_InvalidNumber) << text;
      EXPECT_EQ(value.GetFloat(), 20) << text;
    }
  }
}

// Halves round away from zero, a result that rounds to zero loses its minus sign, and a negative
// precision works like 0. For picas the rounding comes before the split, so 143.999 becomes 144
// and shows as "12p0", not as 11 picas and 12 points. For time, 111694 frames are 108000 + 2 *
// 1800 + 3 * 30 + 4, hence "+01:02:03:04".
TEST(NumericValueTest, ShowsTheValueInItsUnits) {
  const struct {
    const ID& units;
    float value;
    int32_t precision;
    const wchar_t* text;
  } cases[] = {
      {Value::kUnits_Point, 12.5f, 2, L"12.5 pt"},
      {Value::kUnits_Point, -0.001f, 2, L"0 pt"},
      {Value::kUnits_Point, 100, 0, L"100 pt"},
      {Value::kUnits_None, 2.4999998f, 0, L"3"},
      {Value::kUnits_Pixel, 2.5f, -3, L"3 px"},
      {Value::kUnits_None, -0.125f, 2, L"-0.13"},
      {Value::kUnits_None, 32767, 5, L"32767"},
      {Value::kUnits_None, 0.5f, INT32_MAX, L"0.5"},
      {Value::kUnits_None, 0, 60, L"0"},
      {kUnits_Other, 12.5f, 2, L"12.5"},
      {Value::kUnits_Inch, 144, 2, L"2 in"},
      {Value::kUnits_Millimeter, 10, 2, L"3.53 mm"},
      {Value::kUnits_Centimeter, 72, 2, L"2.54 cm"},
      {Value::kUnits_Q, 72, 2, L"101.6 Q"},
      {Value::kUnits_Percent, 50, 2, L"50%"},
      {Value::kUnits_Degree, 90, 2, L"90°"},
      {Value::kUnits_Pica, 150, 2, L"12p6"},
      {Value::kUnits_Pica, 143.999f, 2, L"12p0"},
      {Value::kUnits_Pica, -6, 2, L"-0p6"},
      {Value::kUnits_Pica, -0.5f, 2, L"-0p0.5"},
      {Value::kUnits_Pica, -130.25f, 2, L"-10p10.25"},
      {Value::kUnits_Base16, 10, 2, L"0A"},
      {Value::kUnits_Base16, -1, 2, L"FFFFFFFF"},
      {Value::kUnits_Base16, 1e20f, 2, L"7FFFFFFF"},
      {Value::kUnits_Time, 111694, 2, L"+01:02:03:04"},
      {Value::kUnits_Time, -10, 2, L"-00:00:00:10"},
      {Value::kUnits_Time, 0, 2, L"+00:00:00:00"},
  };
  for (const auto& [units, number, precision, text] : cases) {
    Value value = WideValue(units, number);
    value.SetPrecision(precision);
    EXPECT_EQ(value.GetText(), text);
  }
}

TEST(NumericValueTest, ValuesOutsideTheRangeAreRefusedButLimitsCarryTheValueAlong) {
  Value value;
  EXPECT_EQ(value.SetInt(20), Value::kResult_OK);
  EXPECT_EQ(value.SetText(L"40000"), Value::kResult_OutOfRange);
  EXPECT_EQ(value.SetFloat(-32769), Value::kResult_OutOfRange);
  EXPECT_EQ(value.SetFloat(NAN), Value::kResult_OutOfRange);
  EXPECT_FALSE(value.SetMinInt(20));
  // The fixed format has 16 fraction bits: 0x1E is 30 and 0x8000 is one half. The limit of 30.5
  // lies above the value 20 and pulls it up, which the result reports.
  EXPECT_TRUE(value.SetMinFixed(0x1E8000));
  EXPECT_EQ(value.GetFloat(), 30.5f);
  // True here means that the value lies beyond the new limit, not that it has moved.
  EXPECT_TRUE(value.SetMaxInt(10));
  EXPECT_EQ(value.GetFloat(), 30.5f) << "no value lies between crossed limits";

  Value lower;
  lower.SetInt(20);
  EXPECT_FALSE(lower.SetMaxInt(20)) << "a value at the limit stays";
  EXPECT_TRUE(lower.SetMaxFloat(12.5f));
  EXPECT_EQ(lower.GetFloat(), 12.5f);
}

// 8388609 is 2^23 + 1, where floats are a whole unit apart. Adding 0.5 in single precision to
// round it would give 8388610, so such numbers have to pass unchanged. The pairs must all deduce
// to the same type for the braced list to compile, hence a float and an int in each.
TEST(NumericValueTest, IntegersRoundAndSaturate) {
  for (const auto& [number, whole] : {std::pair{2.5f, 3},
                                      {-2.5f, -3},
                                      {2.4999f, 2},
                                      {2.4999998f, 3},
                                      {8388609.0f, 8388609},
                                      {1e20f, INT32_MAX}}) {
    EXPECT_EQ(WideValue(Value::kUnits_None, number).GetInt(), whole);
  }
  Value value;
  value.SetMinFloat(-32768.5f);
  value.SetMaxFloat(32767.9f);
  value.SetFixed(-0x18000);
  // Integer limits round inwards, so that they stay within the real ones: -32768.5 gives -32768
  // and 32767.9 gives 32767. As a fixed number -32768.5 does not fit into 32 bits and saturates.
  EXPECT_EQ(value.GetMinInt(), -32768);
  EXPECT_EQ(value.GetMaxInt(), 32767);
  EXPECT_EQ(value.GetMinFixed(), INT32_MIN);
  EXPECT_EQ(value.GetFixed(), -0x18000);
}

TEST(NumericValueTest, StepsSnapToTheGridAndStopAtTheLimits) {
  const struct {
    float from;
    Value::ResultType (Value::*step)();
    float to;
    Value::ResultType result = Value::kResult_OK;
    float small = 1;
  } cases[] = {
      {3, &Value::IncrementSmall, 4},
      {2.5f, &Value::IncrementSmall, 3},
      {2.5f, &Value::DecrementSmall, 1},
      {-3, &Value::DecrementSmall, -4},
      {13, &Value::IncrementLarge, 20},
      {10.05f, &Value::IncrementSmall, 11},
      // 2.1 / 0.1 falls just short of 21 in single precision.
      {2.1f, &Value::IncrementSmall, 2.1f + 0.1f, Value::kResult_OK, 0.1f},
      {32767, &Value::IncrementSmall, 32767, Value::kResult_OutOfRange},
      {-32760, &Value::DecrementLarge, -32768, Value::kResult_OutOfRange},
  };
  for (const auto& [from, step, to, result, small] : cases) {
    // Uses the default limits, as the last two rows run into them.
    Value value;
    value.SetFloat(from);
    value.SetSmallIncrement(small);
    EXPECT_EQ((value.*step)(), result) << from;
    EXPECT_EQ(value.GetFloat(), to) << from;
  }
}

// An increment of 0 means that the provider is asked at the first step, and its answer is kept
// until the units change. The value tells such a fetched step from one that was set, which new
// units leave alone.
TEST(NumericValueTest, AZeroStepIsAskedOfTheProviderAgainForNewUnits) {
  struct Defaults : INumericDefaults {
    float DefaultSmallIncrement(const ID& units) const override {
      return units == Value::kUnits_Inch ? 9 : 3;
    }
    float DefaultLargeIncrement(const ID& units) const override {
      return units == Value::kUnits_Inch ? 90 : 1000;
    }
  } defaults;
  Value value;
  value.SetSmallIncrement(0);
  value.IncrementSmall();
  Value::sDefaultProvider = &defaults;
  value.IncrementSmall();
  EXPECT_EQ(value.GetFloat(), 0) << "a step found missing stays off for these units";

  value.SetUnits(Value::kUnits_Inch);
  value.IncrementSmall();
  EXPECT_EQ(value.GetFloat(), 9);
  value.SetUnits(Value::kUnits_Point);
  value.IncrementSmall();
  // The step fetched for inches is dropped and 3 is fetched for points, so the value goes from 9
  // to 12.
  EXPECT_EQ(value.GetFloat(), 12);
  EXPECT_EQ(value.GetLargeIncrement(), 10) << "a step that was set survives new units";
  EXPECT_FALSE(value.SetUnits(Value::kUnits_Point)) << "the same units are no change";

  value.SetLargeIncrement(0);
  value.IncrementLarge();
  EXPECT_EQ(value.GetLargeIncrement(), 1000);
  value.SetUnits(Value::kUnits_Inch);
  value.IncrementLarge();
  EXPECT_EQ(value.GetLargeIncrement(), 90);
  value.SetSmallIncrement(0);
  value.IncrementSmall();
  value.SetSmallIncrement(5);
  value.SetUnits(Value::kUnits_Point);
  EXPECT_EQ(value.GetSmallIncrement(), 5) << "a step set after a default survives new units";
  // The provider is held by a bare static pointer, which must not outlive the local object.
  Value::sDefaultProvider = nullptr;
}

// A word added right after clearing stands alone, so "in" is no longer known, and words match in
// any case. The suffix is shown exactly as given, without a space of its own; for picas it stands
// between the two parts.
TEST(NumericValueTest, TheHostCanReplaceUnitWordsAndSuffixes) {
  Value::ClearUnitsMatchingTable();
  Value::AddToUnitsMatchingTable(Value::kUnits_Inch, L"Zoll");
  StringRegistry::SetText(Value::kUnits_Inch, L"Zoll");
  Value value = WideValue(Value::kUnits_Inch, 0);
  EXPECT_EQ(value.SetText(L"2 zoLL"), Value::kResult_OK);
  EXPECT_EQ(value.GetText(), L"2Zoll");
  EXPECT_EQ(value.SetText(L"2 in"), Value::kResult_InvalidNumber);
  StringRegistry::SetText(Value::kUnits_Pica, L" pica ");
  EXPECT_EQ(WideValue(Value::kUnits_Pica, 18).GetText(), L"1 pica 6");

  // A table left empty brings the toolkit's own words back at the next reading.
  Value::ClearUnitsMatchingTable();
  StringRegistry::SetText(Value::kUnits_Inch, L" in");
  EXPECT_EQ(value.SetText(L"2 in"), Value::kResult_OK);
}

// Exits with 0 if a value is read and shown with a decimal comma.
[[noreturn]] void UseACommaLocale(const std::string& folder) {
  // The C library looks for locales in this folder, so it must be set before setlocale runs.
  setenv("LOCPATH", folder.c_str(), 1);
  std::setlocale(LC_NUMERIC, "de_DE");
  Value value = WideValue(Value::kUnits_Point, 0);
  // Leaves at once, without running exit handlers or static destructors in the child process.
  std::_Exit(value.SetText(L"1,5") == Value::kResult_OK && value.GetText() == L"1,5 pt" ? 0 : 1);
}

// The threadsafe style starts the test program anew for the child, whereas a plain fork would
// inherit a separator already read by earlier tests.
TEST(NumericValueTest, FollowsALocaleThatTheHostSetsAfterLoading) {
  // The separator is read once, so the check needs a process that has not read it yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(UseACommaLocale(KIV_TEST_LOCALES), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ZEL
