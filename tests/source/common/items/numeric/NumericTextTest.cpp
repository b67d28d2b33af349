/*
 * Checks the conversion between a number and its text in both directions, for lengths,
 * percentages, angles, base 16 and time code. Lengths are held in points whatever units are shown,
 * so a field in inches that reads "1" yields 72. Format and Parse wrap the two conversions, and
 * Parse also checks that a refused text leaves the caller's value as it was. Later tests change
 * the runtime's settings, the locale or the host, and those that change the host do so before
 * Start unless the failure is meant to come later.
 */
#include "source/common/items/NumericText.h"

#include <cmath>
#include <limits>
#include <optional>

#include "source/common/runtime/KIV.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/HostedTest.h"

namespace {

constexpr std::nullopt_t kRefused = std::nullopt;
// The value that a percentage refers to: "50%" in a field of points gives half of it, 10.
constexpr float kCurrentValue = 20;
// A value that no text in the tables yields, so that a write made despite a refusal is noticed.
constexpr float kUntouched = -12345;

std::string Format(float value, KIVUnits units, int32_t precision, bool show_units = true) {
  KIVUIString text;
  NumericText::ValueToString(value, text, units, precision, show_units);
  return text.MultibyteEquivalent();
}

// What the field lets the user type, with everything allowed by default. change, when set,
// receives whether the text scaled a value.
struct Options {
  bool units = true;
  bool math = true;
  bool percent = true;
  bool* change = nullptr;
};

std::optional<float> Parse(const KIVUIString& text, KIVUnits units, Options allow = {}) {
  float value = kUntouched;
  if (NumericText::StringToValue(text, value, kCurrentValue, units, allow.units, allow.math,
                                 allow.percent, allow.change)) {
    return value;
  }
  // A refused text must not leave a half-read number in the caller's variable.
  EXPECT_EQ(value, kUntouched);
  return kRefused;
}

std::optional<float> Parse(const char* text, KIVUnits units, Options allow = {}) {
  return Parse(KIVUIString(text), units, allow);
}

using NumericTextTest = HostedTest;

TEST_F(NumericTextTest, FormatsEveryKindOfUnits) {
  // Halves round away from zero, a precision below 0 counts as 0, and a result that rounds to zero
  // loses its minus sign. Picas have 12 points: 40.5 is 3 times 12 plus 4.5, or "3p4.5". For
  // 23.999 the 11.999 points left over round to 12 and must carry, giving "2p0" and not "1p12".
  const struct {
    float value;
    KIVUnits units;
    int32_t precision;
    const char* text;
  } cases[] = {
      {12.5f, kKIVUnits_Point, 2, "12.5 pt"},
      {1, kKIVUnits_None, 2, "1"},
      {100, kKIVUnits_None, 0, "100"},
      {100, kKIVUnits_Pixel, 3, "100 px"},
      {2.5f, kKIVUnits_None, -3, "3"},
      {2.4999998f, kKIVUnits_None, 0, "3"},
      {-1.005f, kKIVUnits_None, 2, "-1.01"},
      {-0.001f, kKIVUnits_None, 2, "0"},
      {3e7f, kKIVUnits_None, 2, "30000000"},
      {0.5f, kKIVUnits_None, std::numeric_limits<int32_t>::max(), "0.5"},
      {36, kKIVUnits_Inch, 2, "0.5 in"},
      {72, kKIVUnits_Millimeter, 2, "25.4 mm"},
      {72, kKIVUnits_Centimeter, 2, "2.54 cm"},
      {72, kKIVUnits_Q, 1, "101.6 Q"},
      {50, kKIVUnits_Percent, 0, "50%"},
      {90, kKIVUnits_Degree, 0, "90\xB0"},
      {7, 55, 0, "7"},
      {40.5f, kKIVUnits_Pica, 1, "3p4.5"},
      {46.5f, kKIVUnits_Pica, 1, "3p10.5"},
      {36, kKIVUnits_Pica, 1, "3p0"},
      {-4.5f, kKIVUnits_Pica, 1, "-0p4.5"},
      {-0.001f, kKIVUnits_Pica, 1, "0p0"},
      {23.999f, kKIVUnits_Pica, 2, "2p0"},
      {-23.999f, kKIVUnits_Pica, 2, "-2p0"},
      {255, kKIVUnits_Base16, 0, "FF"},
      {5, kKIVUnits_Base16, 0, "05"},
      {-1, kKIVUnits_Base16, 0, "FFFFFFFF"},
      {1e20f, kKIVUnits_Base16, 0, "7FFFFFFF"},
      {NAN, kKIVUnits_Base16, 0, "00"},
      {0, kKIVUnits_Time, 0, "+00:00:00:00"},
      {1830, kKIVUnits_Time, 0, "+00:01:01:00"},
      {-108031, kKIVUnits_Time, 0, "-01:00:01:01"},
  };
  // At 30 frames a second, 1830 frames are 61 seconds, shown as one minute and one second. In base
  // 16 a value too large for 32 bits stops at 7FFFFFFF, and one that is not a number gives "00".
  for (const auto& each : cases) {
    EXPECT_EQ(Format(each.value, each.units, each.precision), each.text);
  }
  EXPECT_EQ(Format(36, kKIVUnits_Inch, 2, false), "0.5");
  EXPECT_EQ(Format(40.5f, kKIVUnits_Pica, 1, false), "3p4.5");
}

TEST_F(NumericTextTest, ReadsNumbersUnitsAndArithmetic) {
  // A bare number takes its partner's unit in a sum, so "3 - 1in" is 2 inches, or 144, even in a
  // field of points. In a product it is a plain factor: "2 * 3pt" is 6. Two lengths cannot be
  // multiplied or divided, and a text may hold only one operator.
  const struct {
    const char* text;
    KIVUnits units;
    std::optional<float> value;
  } cases[] = {
      {"  ", kKIVUnits_Point, 0},
      {" 1.5e1 ", kKIVUnits_None, 15},
      {"1 in", kKIVUnits_None, kRefused},
      {"1 MM", kKIVUnits_Point, 2.8346457f},
      {"2 inches", kKIVUnits_Point, 144},
      {"10 q", kKIVUnits_Point, 10 * 0.70866144f},
      {"2 inchworms", kKIVUnits_Point, kRefused},
      {"12abc", kKIVUnits_Point, kRefused},
      {"12\xE9", kKIVUnits_Point, kRefused},
      {"0x10", kKIVUnits_Point, kRefused},
      {"inf", kKIVUnits_Point, kRefused},
      {"-nan", kKIVUnits_Point, kRefused},
      {"90\xB0", kKIVUnits_Degree, 90},
      {"90 pt", kKIVUnits_Degree, kRefused},
      {"3p6", kKIVUnits_Degree, kRefused},

      {"3 + 4", kKIVUnits_Inch, 504},
      {"3 - 1in", kKIVUnits_Point, 144},
      {"1in + 6pt", kKIVUnits_Pica, 78},
      {"10 * 2", kKIVUnits_Inch, 1440},
      {"2 * 3pt", kKIVUnits_Inch, 6},
      {"1/2 in", kKIVUnits_Point, 36},
      {"3 / 2", kKIVUnits_Inch, 108},
      {"1/0", kKIVUnits_Point, INFINITY},
      {"2in * 3in", kKIVUnits_Point, kRefused},
      {"2in / 3in", kKIVUnits_Point, kRefused},
      {"1 + 2 + 3", kKIVUnits_Point, kRefused},
      {"1 +", kKIVUnits_Point, kRefused},

      {"50%", kKIVUnits_Point, 10},
      {"50%", kKIVUnits_Percent, 50},
      {"2 in", kKIVUnits_Percent, kRefused},
      {"10 + 5", kKIVUnits_Percent, 15},
      {"50 * 2", kKIVUnits_Percent, 100},
      {"50% * 2%", kKIVUnits_Percent, kRefused},
      {"2 + 50%", kKIVUnits_Inch, 216},
      {"2 - 25%", kKIVUnits_Inch, 108},
      {"150% - 2in", kKIVUnits_Point, 72},
      {"50% * 2", kKIVUnits_Inch, 72},
      {"1 / 50%", kKIVUnits_Inch, 144},
      {"50% / 2", kKIVUnits_Inch, kRefused},

      {"3", kKIVUnits_Pica, 36},
      {"3p", kKIVUnits_Pica, 36},
      {"3p 6", kKIVUnits_Pica, 42},
      {"-3P6", kKIVUnits_Pica, -42},
      {"-0p4.5", kKIVUnits_Pica, -4.5f},
      {"3p6 + 0p2", kKIVUnits_Pica, 44},
      {"3p6x", kKIVUnits_Pica, kRefused},

      {"0xff", kKIVUnits_Base16, 255},
      {"A*2", kKIVUnits_Base16, 20},
      {"FFFFFFFF", kKIVUnits_Base16, 2147483648.0f},

      {"1:01:00", kKIVUnits_Time, 1830},
      {"10100", kKIVUnits_Time, 1830},
      {"-1,0.1;1", kKIVUnits_Time, -108031},
      {"0:0:0:0:0", kKIVUnits_Time, kRefused},
      {"123456789", kKIVUnits_Time, kRefused},
      {"1:0a", kKIVUnits_Time, kRefused},
      {"-", kKIVUnits_Time, kRefused},
  };
  // Beside a length, a percentage is a share of that length: "2 + 50%" in inches is 144 plus 72,
  // or 216. Time is read in pairs of digits from the right, so "10100" is the same as "1:01:00":
  // 61 seconds of 30 frames, or 1830.
  for (const auto& each : cases) EXPECT_EQ(Parse(each.text, each.units), each.value) << each.text;
  EXPECT_EQ(Parse(KIVUIString(u"45\u00B0 + 5"), kKIVUnits_Degree), 50);
}

TEST_F(NumericTextTest, RefusesWhatTheFieldDoesNotAllow) {
  EXPECT_EQ(Parse("1 in", kKIVUnits_Point, {.units = false}), kRefused);
  EXPECT_EQ(Parse("1 + 1", kKIVUnits_Point, {.math = false}), kRefused);
  EXPECT_EQ(Parse("1 in", kKIVUnits_Point, {.math = false}), 72);
  EXPECT_EQ(Parse("50%", kKIVUnits_Point, {.percent = false}), kRefused);
  EXPECT_EQ(Parse("zz", kKIVUnits_Base16, {.math = false}), 0);
}

TEST_F(NumericTextTest, ReportsAChangeThatScalesTheValue) {
  const std::pair<const char*, bool> cases[] = {
      {"50%", true},    {"2 + 5%", true}, {"2 * 3pt", true},  {"6pt / 2", true},
      {"2 * 3", false}, {"2 pt", false},  {"6 / 2pt", false}, {"1 + 2pt", false}};
  for (const auto& [text, expected] : cases) {
    // Starts as the opposite of the expected answer, so a call that never writes the flag fails.
    bool change = !expected;
    // A percentage counts as scaling, and so does a length multiplied or divided by a bare number.
    // "2 * 3" has no length in it, and in "6 / 2pt" the length is the divisor, so neither counts.
    EXPECT_TRUE(Parse(text, kKIVUnits_Point, {.change = &change}));
    EXPECT_EQ(change, expected) << text;
  }
  bool change = false;
  EXPECT_EQ(Parse("50%", kKIVUnits_Point, {.math = false, .change = &change}), 10);
  EXPECT_TRUE(change) << "without arithmetic";
}

TEST_F(NumericTextTest, FollowsTheRuntimesSettings) {
  gKIV->numbers_are_points = true;
  // The bare 3 is now 3 points; without the setting it would be 3 picas, or 36.
  EXPECT_EQ(Parse("3", kKIVUnits_Pica), 3);

  EXPECT_FALSE(NumericText::UsuallyShowsUnits(kKIVUnits_FirstApp));
  gKIV->SetAppUnits(kKIVUnits_FirstApp, kKIVUnits_Inch);
  EXPECT_TRUE(NumericText::UsuallyShowsUnits(kKIVUnits_FirstApp));
  EXPECT_EQ(Format(36, kKIVUnits_FirstApp, 2), "0.5 in");
  gKIV->SetAppUnits(kKIVUnits_FirstApp, kKIVUnits_Percent);
  // Mapped to percent, a bare 50 is simply the value 50, which is allowed even where percentages
  // of the current value are not.
  EXPECT_EQ(Parse("50", kKIVUnits_FirstApp, {.percent = false}), 50);

  gKIV->SetFPS(25);
  // At 25 frames a second, 61 seconds take 1525 frames, so 1526 is one frame more.
  EXPECT_EQ(Format(1526, kKIVUnits_Time, 0), "+00:01:01:01");
}

TEST_F(NumericTextTest, CountsDropFrameTimeCodeBothWays) {
  gKIV->SetFPS(29.97f);
  // At 29.97 the labels 00 and 01 are skipped at the start of each minute except every tenth, so
  // frame 1800 is labelled 00;01;00;02. Ten minutes therefore have 18000 less 9 times 2, or 17982
  // frames, and an hour six times that, 107892.
  const std::pair<float, const char*> cases[] = {{1, "+00;00;00;01"},      {1799, "+00;00;59;29"},
                                                 {1800, "+00;01;00;02"},   {3598, "+00;02;00;02"},
                                                 {17981, "+00;09;59;29"},  {17982, "+00;10;00;00"},
                                                 {-107892, "-01;00;00;00"}};
  for (const auto& [frames, text] : cases) {
    EXPECT_EQ(Format(frames, kKIVUnits_Time, 0), text);
    EXPECT_EQ(Parse(text, kKIVUnits_Time), frames);
  }
}

// The runtime reads the decimal point of the process's locale when it starts.
class NumericTextCommaTest : CommaLocale, public HostedTest {};

TEST_F(NumericTextCommaTest, TrailingZerosGoAfterTheLocalesDecimalComma) {
  EXPECT_EQ(Format(12.5f, kKIVUnits_Point, 2), "12,5 pt");
  EXPECT_EQ(Format(1, kKIVUnits_None, 2), "1");
  // Zeros are trimmed only behind a decimal mark; without one, 100 must keep its own.
  EXPECT_EQ(Format(100, kKIVUnits_None, 0), "100");
  EXPECT_EQ(Format(46.5f, kKIVUnits_Pica, 2), "3p10,5");
  EXPECT_EQ(Parse("1,5 in", kKIVUnits_Point), 108);
}

using NumericTextHostTest = UnstartedTest;

TEST_F(NumericTextHostTest, WorksWithNarrowHostStrings) {
  // Without the wide call the runtime has to read the unit words through the host's 8-bit strings,
  // and must do so from the start.
  host_.init_suite.GetIndexStringW = nullptr;
  Start();
  EXPECT_EQ(Parse("3 + 4", kKIVUnits_Inch), 504);
  EXPECT_EQ(Parse("1 in", kKIVUnits_Point), 72);
  KIVUIString text;
  NumericText::ValueToString(36, text, kKIVUnits_Inch, 2, true);
  EXPECT_STREQ(text.c_str(), "0.5 in");
}

// The host's unit word "p" begins its pica word.
TEST_F(NumericTextHostTest, AUnitWordFollowedByALetterIsNoUnit) {
  host_.strings[{kKIVStringList_UnitSuffixes, 5}] = u"pc";
  Start();
  // The p here is followed by a letter, so the longer word is taken: 3 times 12 plus 6 is 42. The
  // plain p below still means picas.
  EXPECT_EQ(Parse("3pc6", kKIVUnits_Pica), 42);
  EXPECT_EQ(Parse("3p", kKIVUnits_Pica), 36);
}

// Reading the units table fails when the host has no memory for it.
TEST_F(NumericTextHostTest, WithoutAUnitsTableTextHasNoUnitWords) {
  Start();
  const auto allocate = host_.basic_suite.AllocateBlock;
  // Replaced only after Start, which needs memory itself; from here on the units table cannot be
  // built.
  host_.basic_suite.AllocateBlock = [](auto...) -> WRErr { return kWRErr_NoMemory; };
  ASSERT_EQ(gKIV->GetUnitsTable(), nullptr);
  EXPECT_EQ(Parse("1 in", kKIVUnits_Point), kRefused);
  // Arithmetic, the field's own units and the p between picas and points do not depend on the
  // table, so only texts with unit words are lost.
  EXPECT_EQ(Parse("3 + 4", kKIVUnits_Inch), 504);
  EXPECT_EQ(Parse("3p6", kKIVUnits_Pica), 42);
  host_.basic_suite.AllocateBlock = allocate;
}

TEST_F(NumericTextHostTest, WorksWithoutHostStringsOrConversion) {
  host_.strings.clear();
  host_.suites.Refuse(kKIVHostInitUnicodeSuite);
  Start();
  EXPECT_EQ(Parse("3 + 4", kKIVUnits_Inch), 504);
  EXPECT_EQ(Parse(KIVUIString(u"3+4"), kKIVUnits_Pica), 84);
  // The points after the p may carry a sign of their own: 36 less 1 is 35.
  EXPECT_EQ(Parse("3p-1", kKIVUnits_Pica), 35);
  EXPECT_EQ(Format(40.5f, kKIVUnits_Pica, 1), "3p4.5");
  // With no word from the host an inch value is shown bare, whereas the degree sign below needs no
  // host string.
  EXPECT_EQ(Format(36, kKIVUnits_Inch, 2), "0.5");
  KIVUIString text;
  NumericText::ValueToString(90, text, kKIVUnits_Degree, 0, true);
  EXPECT_EQ(text.Utf16(), u"90\u00B0");
}

}  // namespace
