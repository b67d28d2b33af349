/*
 * Checks the basic suite as a plugin sees it, through its table of procedures: numbers written and
 * read with units, indexed strings, keyed texts, the last error, settings, and dialogs that this
 * platform does not show. The tests share basic_, and alter the host's strings or procedures where
 * the suite's answer depends on them. Fixtures built on UnstartedTest call Start themselves, since
 * a suite can only be refused before that. Buffers and outputs are mostly filled with a marker
 * first, because many rules are about what a failing call leaves untouched.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVHostTypes.h"
#include "kiv/legacy/KIVBasicSuite.h"
#include "tests/support/HostedTest.h"

namespace {

using ::testing::FieldsAre;

class BasicSuiteTest : public HostedTest {
 protected:
  std::string Format(float value, KIVUnits units, bool alwaysAppendUnits = false) {
    // No case expects this text, so a call that writes nothing is noticed.
    char buffer[64] = "untouched";
    basic_->ValueToString(value, buffer, sizeof buffer, units, 0, alwaysAppendUnits);
    return buffer;
  }

  const KIVBasicSuite8* basic_ = Suite<KIVBasicSuite8>(kKIVBasicSuite, 8);
};

TEST_F(BasicSuiteTest, LengthsAlwaysShowTheirUnitsAndOthersOnRequest) {
  EXPECT_EQ(Format(255, kKIVUnits_Base16), "FF");
  // Lengths are held in points, 72 to the inch, so 144 is 2 in. The unit appears although it was
  // not requested, unlike the percent sign below.
  EXPECT_EQ(Format(144, kKIVUnits_Inch), "2 in");
  EXPECT_EQ(Format(50, kKIVUnits_Percent), "50");
  EXPECT_EQ(Format(50, kKIVUnits_Percent, true), "50%");

  uint16_t wide[8] = {};
  // The size counts characters, not bytes: 8 for an array of 16 bytes.
  basic_->ValueToStringW(255, wide, 8, kKIVUnits_Base16, 0, false);
  EXPECT_EQ(FromW(wide), u"FF");
}

TEST_F(BasicSuiteTest, TextIsReadWithArithmeticAndWithUnitsWhereTheFieldHasAny) {
  float value = 0;
  // Bare numbers take the units of the field: 7 inches are 7 * 72 = 504 points.
  EXPECT_TRUE(basic_->StringToValue("3 + 4", &value, kKIVUnits_Inch));
  EXPECT_EQ(value, 504);
  // A unit in the text overrides that of the field, so 2 in gives 144 in a field of points.
  EXPECT_TRUE(basic_->StringToValueW(W(u"2 in"), &value, kKIVUnits_Point));
  EXPECT_EQ(value, 144);
  // A field without units refuses a text that has one, and the value keeps the 144 from before.
  EXPECT_FALSE(basic_->StringToValue("3 in", &value, kKIVUnits_None));
  EXPECT_EQ(value, 144);
  // There is no value that a percentage could be of.
  EXPECT_FALSE(basic_->StringToValue("50%", &value, kKIVUnits_Point));
  EXPECT_EQ(value, 144);

  // Any setting but 0 counts as true and is read back as 1. A bare 3 in a pica field is then 3
  // points, not 3 * 12 = 36.
  basic_->SetNumbersArePoints(2);
  EXPECT_EQ(basic_->GetNumbersArePoints(), 1);
  EXPECT_TRUE(basic_->StringToValue("3", &value, kKIVUnits_Pica));
  EXPECT_EQ(value, 3);
}

TEST_F(BasicSuiteTest, ATimeShowsAllItsHoursAndReadsBack) {
  // The frame counts lie beyond 32 bits on purpose. 3e9 frames at 30 are 100000000 seconds, or
  // 27777 hours, 46 minutes and 40 seconds; 2147483648 is one more than the largest int32_t. At
  // 29.97 semicolons separate the parts.
  const struct {
    float frames, rate;
    std::string text;
  } cases[] = {
      {3e9f, 30, "+27777:46:40:00"},
      {2147483648.0f, 30, "+19884:06:28:08"},
      {-1e30f, 30, "-9259259398587650184043415:19:28:00"},
      {1e30f, 29.97f, "+9268527926514164348391807;07;53;20"},
      {INFINITY, 30, "+3150762468875267220478742439671453:00:48:00"},
  };
  for (const auto& [frames, rate, text] : cases) {
    basic_->SetAppFPS(rate);
    EXPECT_EQ(Format(frames, kKIVUnits_Time), text) << frames;
    float read = 0;
    EXPECT_TRUE(basic_->StringToValue(text.c_str(), &read, kKIVUnits_Time));
    // Infinity is written as the largest finite float and so reads back as that; the other counts
    // come back exactly.
    EXPECT_EQ(read, std::isinf(frames) ? FLT_MAX : frames) << text;
  }
  // What is not a number is written as zero.
  EXPECT_EQ(Format(NAN, kKIVUnits_Time), "+00:00:00:00");
}

TEST_F(BasicSuiteTest, BufferSizesAreNotCutToSixteenBits) {
  host_.strings[{100, 1}] = u"abc";
  // A size of 65536 cut to 16 bits would be 0, which writes nothing, and the question mark would
  // stay. A size of 3 leaves room for two characters and the terminator. A size of 0 or less is no
  // error.
  const std::pair<int32_t, std::string> cases[] = {{-1, "?"}, {0, "?"}, {3, "ab"}, {65536, "abc"}};
  for (const auto& [size, expected] : cases) {
    std::vector<char> buffer(65536);
    buffer[0] = '?';
    EXPECT_EQ(basic_->GetIndexString(client_, 100, 1, buffer.data(), size), kWRErr_None);
    EXPECT_EQ(buffer.data(), expected) << size;
  }
  EXPECT_EQ(basic_->GetIndexString(client_, 100, 1, nullptr, 8), kWRErr_BadParameter);

  std::vector<uint16_t> wide(65536, '?');
  // The size given is far larger than the buffer, so the space behind the text must not be filled;
  // the last element shows that it is not.
  basic_->GetIndexStringW(client_, 100, 1, wide.data(), INT32_MAX);
  EXPECT_EQ(FromW(wide.data()), u"abc");
  EXPECT_EQ(wide.back(), '?');

  // The longest text that a host gives arrives whole.
  host_.strings[{100, 2}] = std::u16string(511, u'x');
  std::vector<char> narrow(1024, '?');
  basic_->GetIndexString(client_, 100, 2, narrow.data(), 1024);
  EXPECT_EQ(std::strlen(narrow.data()), 511u);
  basic_->GetIndexStringW(client_, 100, 2, wide.data(), 1024);
  EXPECT_EQ(FromW(wide.data()).size(), 511u);
}

TEST_F(BasicSuiteTest, AStringThatTheHostHasOnlyIn8BitsIsConverted) {
  host_.strings[{100, 1}] = u"abc";
  // With the wide procedure gone the suite has to read the 8-bit text and convert it.
  host_.init_suite.GetIndexStringW = nullptr;
  uint16_t wide[8] = {};
  EXPECT_EQ(basic_->GetIndexStringW(client_, 100, 1, wide, 8), kWRErr_None);
  EXPECT_EQ(FromW(wide), u"abc");
}

using BasicSuiteWithoutUnicodeTest = UnstartedTest;

TEST_F(BasicSuiteWithoutUnicodeTest, OnlyAStringThatNeedsConvertingFails) {
  host_.strings[{100, 1}] = u"abc";
  host_.init_suite.GetIndexStringW = nullptr;
  host_.suites.Refuse(kKIVHostInitUnicodeSuite);
  Start();
  const auto* basic = Suite<KIVBasicSuite8>(kKIVBasicSuite, 8);
  uint16_t wide[8] = {'?'};
  // The string exists but cannot be converted without the Unicode suite, so the call fails.
  EXPECT_EQ(basic->GetIndexStringW(client_, 100, 1, wide, 8), kWRErr_SuiteNotFound);
  // At index 2 the host has no string, so there is nothing to convert: the call succeeds and
  // writes an empty text over the marker.
  EXPECT_EQ(basic->GetIndexStringW(client_, 100, 2, wide, 8), kWRErr_None);
  EXPECT_EQ(FromW(wide), u"");
}

// A host that lacks the Unicode suite, Host Init, or both.
struct LackingHost {
  bool unicode;
  bool init;
  std::string inches;  // 144 points in inches, as the 8-bit procedure writes it
  std::string degrees;
  // Whether a unit typed behind a number is understood.
  bool knows_words;
};

class BasicSuiteLackingTest : public UnstartedTest,
                              public ::testing::WithParamInterface<LackingHost> {
 protected:
  // The suites have to be refused before Start, and basic_ can only be acquired after it, so it is
  // null until then.
  BasicSuiteLackingTest() {
    if (!GetParam().unicode) host_.suites.Refuse(kKIVHostInitUnicodeSuite);
    if (!GetParam().init) host_.suites.Refuse(kKIVHostInitSuite);
    Start();
    basic_ = Suite<KIVBasicSuite8>(kKIVBasicSuite, 8);
  }

  const KIVBasicSuite8* basic_ = nullptr;
};

TEST_P(BasicSuiteLackingTest, NumbersAreWrittenWithTheSuffixesThatNeedNoConversion) {
  const LackingHost& host = GetParam();
  char narrow[64] = "untouched";
  basic_->ValueToString(144, narrow, 63, kKIVUnits_Inch, 2, true);
  EXPECT_STREQ(narrow, host.inches.c_str());
  basic_->ValueToString(90, narrow, 63, kKIVUnits_Degree, 0, true);
  EXPECT_STREQ(narrow, host.degrees.c_str());
  uint16_t wide[64] = {'?'};
  // The wide form needs no conversion for the degree sign, so it is the same for every host here.
  basic_->ValueToStringW(90, wide, 63, kKIVUnits_Degree, 0, true);
  EXPECT_EQ(FromW(wide), u"90\u00B0");

  float value = 0;
  // A bare number needs no unit words and is read on every host.
  EXPECT_TRUE(basic_->StringToValue("2", &value, kKIVUnits_Inch));
  EXPECT_EQ(value, 144);
  value = 0;
  EXPECT_EQ(basic_->StringToValue("2 in", &value, kKIVUnits_Point), host.knows_words);
  // A text that is refused leaves the value at 0.
  EXPECT_EQ(value, host.knows_words ? 144 : 0);
}

// Without Host Init the inch suffix is missing and "2 in" is not understood, but the degree sign
// is still written. Its 8-bit form is lost only if the Unicode suite is missing as well, as it
// then cannot be converted.
INSTANTIATE_TEST_SUITE_P(Hosts, BasicSuiteLackingTest,
                         ::testing::Values(LackingHost{false, true, "2 in", "90\xB0", true},
                                           LackingHost{true, false, "2", "90\xB0", false},
                                           LackingHost{false, false, "2", "90", false}),
                         [](const auto& info) {
                           // Yields names such as NoUnicodeNoInit; they must be unique and contain
                           // only letters, digits and underscores.
                           return std::string(info.param.unicode ? "" : "NoUnicode") +
                                  (info.param.init ? "" : "NoInit");
                         });

TEST_F(BasicSuiteTest, OnlyKeyedLiteralsAreLookedUpAndOnlyWithASize) {
  // A host that takes any text for a key, so that only the suite tells keys from other texts.
  static const auto new_string = host_.dictionary_suite.NewString;
  host_.dictionary_suite.NewString = [](WRPlugin* plugin, const char* key,
                                        VTGlossaString** string) {
    // A null key must be stopped by the suite, since a string cannot be made from it here.
    const std::string text = key;
    if (text.starts_with("$$$/Refused")) return WRErr{kWRErr_BadParameter};
    if (text.starts_with("$$$")) return new_string(plugin, key, string);
    // "Plain" would become "$$$/Plain=Plain" and be found, so a suite that passed it on would fail
    // the test.
    return new_string(plugin, ("$$$/" + text + "=" + text).c_str(), string);
  };
  const struct {
    const char* key;
    bool sized;
    bool found;
    std::string text;
  } cases[] = {{"$$$/Key=Default", true, true, "Default"},
               {"$$$/Key=Default", false, false, "untouched"},
               {"$$$/Refused=Default", true, false, "untouched"},
               {"Plain", true, false, "untouched"},
               {"$$/Key=Default", true, false, "untouched"},
               {nullptr, true, false, "untouched"}};
  for (const auto& each : cases) {
    char buffer[16] = "untouched";
    // The size goes both ways: in with the room in the buffer, out with the bytes of the text and
    // its terminator, 8 for "Default". It stays 16 if nothing is found.
    uint32_t size = sizeof buffer;
    EXPECT_EQ(basic_->LookUpGlossa(client_, each.key, buffer, each.sized ? &size : nullptr),
              each.found)
        << &each - cases;
    EXPECT_EQ(buffer, each.text) << &each - cases;
    EXPECT_EQ(size, each.found ? each.text.size() + 1 : sizeof buffer) << &each - cases;
  }
  // Without a buffer, only the size that the text needs is reported; a text that the host cannot
  // give is not found.
  uint32_t size = 16;
  EXPECT_TRUE(basic_->LookUpGlossa(client_, "$$$/Key=Default", nullptr, &size));
  EXPECT_EQ(size, sizeof "Default");
  host_.glossa_suite.GetMultibyteText = [](VTGlossaString*, char*, uint32_t, KIVBoolean) {
    return WRErr{kWRErr_BadParameter};
  };
  char buffer[16] = "";
  EXPECT_FALSE(basic_->LookUpGlossa(client_, "$$$/Key=Default", buffer, &size));
}

TEST_F(BasicSuiteTest, TheLastErrorIsWhatAResourceHandlerLeftAndGoesWhereItIsAskedFor) {
  // The handler reports success as its return value but leaves an error in the message, so the 77
  // and 3 read below can only come from the message.
  client_->entry = [](const char*, const char*, void* data) {
    auto& message = *static_cast<KIVCustomResourceMessage*>(data);
    message.error = 77;
    message.errorData = 3;
    return WRErr{kWRErr_None};
  };
  const auto* resources =
      Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, kKIVCustomResourceSuiteVersion);
  const KIVCustomResourceInfo info = {"F", 1, 0, nullptr, kKIVResourceOption_Composite};
  resources->AddCustomResource(client_, "T", &info, nullptr);
  // The search makes the suite call the handler above; what it finds does not matter here.
  resources->FindAResource(client_, "T", 1, nullptr, nullptr);

  const struct {
    bool error, data;
    std::pair<WRErr, int32_t> read;
  } cases[] = {{true, true, {77, 3}},
               {false, true, {-1, 3}},
               {true, false, {77, -1}},
               {false, false, {-1, -1}}};
  // All four cases read the same error, so reading does not clear it. An output that is not asked
  // for keeps its -1.
  for (const auto& each : cases) {
    std::pair<WRErr, int32_t> read = {-1, -1};
    EXPECT_EQ(basic_->GetLastKIVError(each.error ? &read.first : nullptr,
                                      each.data ? &read.second : nullptr),
              kWRErr_None);
    EXPECT_EQ(read, each.read) << &each - cases;
  }
}

TEST_F(BasicSuiteTest, EachUnitsCodeHasItsOwnDefaultSteps) {
  // The rows follow the units codes, and lengths are in points: for inches the small step is 9, an
  // eighth of an inch, and the large one 72; for millimeters 2.8346457 is one and 28.346457 ten.
  const float defaults[kKIVUnits_Count][2] = {
      {1, 10}, {1, 6},  {9, 72}, {2.8346457f, 28.346457f},  {2.8346457f, 28.346457f},
      {3, 12}, {1, 10}, {1, 10}, {0.70866144f, 2.8346457f}, {0, 0},
      {1, 10}, {0, 0}};
  for (KIVUnits units = 0; units < kKIVUnits_Count; ++units) {
    float small = -1;
    float large = -1;
    basic_->GetDefaultIncrements(units, &small, &large);
    EXPECT_FLOAT_EQ(small, defaults[units][0]) << units;
    EXPECT_FLOAT_EQ(large, defaults[units][1]) << units;
  }
}

TEST_F(BasicSuiteTest, SettingsIgnoreCodesOutsideTheirRange) {
  basic_->SetAppUnits(105, kKIVUnits_Millimeter);
  // None of these codes replaces the millimeters set before.
  for (const KIVUnits bad : {-1, 0, 12}) basic_->SetAppUnits(105, bad);
  // 100 is not an application code, so nothing is stored and it reads back as no units.
  basic_->SetAppUnits(100, kKIVUnits_Inch);
  EXPECT_EQ(basic_->GetAppUnits(105), kKIVUnits_Millimeter);
  EXPECT_EQ(basic_->GetAppUnits(100), kKIVUnits_None);

  // kept is a factor: 1 where the steps set are read back, 0 where the code is out of range. The
  // outputs then become 0 and do not keep their -1.
  for (const auto& [units, kept] : {std::pair{-1, 0}, {0, 1}, {11, 1}, {12, 0}}) {
    float small = -1;
    float large = -1;
    basic_->SetDefaultIncrements(units, 2, 20);
    // Either output can be left out, so the two are read by separate calls.
    basic_->GetDefaultIncrements(units, &small, nullptr);
    basic_->GetDefaultIncrements(units, nullptr, &large);
    EXPECT_THAT(std::pair(small, large), FieldsAre(2 * kept, 20 * kept)) << units;
  }

  // Rates are held between 1 and 99 and read back without their fraction, so 24.6 gives 24; a rate
  // that is not a number gives 1.
  for (const auto& [set, read] :
       {std::pair{0.5f, 1}, {150, 99}, {29.97f, 29}, {24.6f, 24}, {NAN, 1}}) {
    basic_->SetAppFPS(set);
    EXPECT_EQ(basic_->GetAppFPS(), read) << set;
  }
}

TEST_F(BasicSuiteTest, NobodyIsAskedOnThisPlatform) {
  EXPECT_EQ(basic_->QuestionAlert("x"), kKIVAnswer_None);
  EXPECT_EQ(basic_->YesNoAlertW(W(u"x")), kKIVAnswer_None);
  EXPECT_EQ(basic_->QuestionAlertW(nullptr), 2);
  EXPECT_EQ(basic_->YesNoAlert(nullptr), 2);

  const KIVRGBColor initial = {1, 2, 3};
  KIVRGBColor chosen = {};
  // Although the answer is false, the initial colour is copied to the output.
  EXPECT_FALSE(basic_->ChooseColor({}, &initial, &chosen));
  EXPECT_THAT(chosen, FieldsAre(1, 2, 3));

  const std::vector<char> oldFileTypes(256);
  auto* result = reinterpret_cast<WRPlatformFileSpecification*>(this);
  EXPECT_FALSE(Suite<KIVBasicSuite2>(kKIVBasicSuite, 2)
                   ->StandardGetFileDialog_V2("x", oldFileTypes.data(), nullptr, nullptr, result));
}

TEST_F(BasicSuiteTest, OutputsAfterAFailure) {
  KIVRect rect = {1, 2, 3, 4};
  EXPECT_FALSE(basic_->GetScreenDimensions(nullptr, &rect));
  EXPECT_THAT(rect, FieldsAre(0, 0, 0, 0));
  // Both procedures have the same type and keep the same rule. The rectangle is filled again for
  // each, as the call before has set it to zeros.
  for (const auto bounds : {basic_->GetWorkspaceBounds, basic_->GetPaletteLayoutBounds}) {
    rect = {1, 2, 3, 4};
    EXPECT_FALSE(bounds(&rect));
    EXPECT_THAT(rect, FieldsAre(0, 0, 0, 0));
  }

  KIVRGBColor rgb = {};
  // Each of the first three bytes becomes the high byte of a 16-bit component: 99 gives 9900. The
  // last byte, FF, has no place in the result.
  EXPECT_TRUE(basic_->KIVColorToRGBColor(static_cast<KIVColor>(0x996633FF), &rgb));
  // This colour is refused and the output is left alone, so the components checked next are still
  // those of the call before.
  EXPECT_FALSE(basic_->KIVColorToRGBColor(kKIVColor_Highlight, &rgb));
  EXPECT_THAT(rgb, FieldsAre(0x9900, 0x6600, 0x3300));
  EXPECT_FALSE(basic_->KIVColorToRGBColor(static_cast<KIVColor>(0x996633FF), nullptr));

  // Starts as a non-null address, which is only compared, to show that the failing call does not
  // clear it.
  auto menu = reinterpret_cast<KIVListRef>(this);
  EXPECT_EQ(basic_->CreateMenu(&menu), kWRErr_BadParameter);
  EXPECT_NE(menu, nullptr);

  int32_t popdownDelay = 0;
  basic_->GetToolTipDelays(nullptr, &popdownDelay);
  EXPECT_EQ(popdownDelay, 5000);
}

TEST_F(BasicSuiteTest, NumbersArePointsOnlyInPicaFields) {
  constexpr float kPointsPerMillimeter = 2.8346457f;
  basic_->SetNumbersArePoints(true);
  // The setting is on, yet a bare 2 is still 2 inches or 2 millimeters in such fields; only in the
  // pica field does it mean points. A written unit wins there too: 2p is 2 * 12 = 24.
  const struct {
    const char* text;
    KIVUnits units;
    float points;
  } cases[] = {{"2", kKIVUnits_Inch, 144},
               {"2 + 1", kKIVUnits_Inch, 216},
               {"2", kKIVUnits_Millimeter, 2 * kPointsPerMillimeter},
               {"2", kKIVUnits_Point, 2},
               {"2", kKIVUnits_Pica, 2},
               {"2 + 1", kKIVUnits_Pica, 3},
               {"2p", kKIVUnits_Pica, 24}};
  for (const auto& [text, units, points] : cases) {
    float value = 0;
    EXPECT_TRUE(basic_->StringToValue(text, &value, units)) << text << " in " << units;
    EXPECT_FLOAT_EQ(value, points) << text << " in " << units;
  }
  float value = 0;
  EXPECT_TRUE(basic_->StringToValueW(W(u"2"), &value, kKIVUnits_Inch));
  EXPECT_EQ(value, 144);
  // With the setting off a bare 2 in the pica field means picas again, 24 points.
  basic_->SetNumbersArePoints(false);
  EXPECT_TRUE(basic_->StringToValue("2", &value, kKIVUnits_Pica));
  EXPECT_EQ(value, 24);
}

using BasicSuiteWithoutHostStringsTest = UnstartedTest;

// Without the host's strings the platform gives the degree sign, at whatever index it is read.
TEST_F(BasicSuiteWithoutHostStringsTest, TheDegreeListGivesTheDegreeSignAtEveryIndex) {
  host_.strings.clear();
  Start();
  const auto* basic = Suite<KIVBasicSuite8>(kKIVBasicSuite, 8);
  // Lists count from 1, so 0 and -1 are tried as indexes that no list has.
  for (const int32_t index : {1, 2, 7, 0, -1}) {
    uint16_t wide[8] = {'?'};
    EXPECT_EQ(basic->GetIndexStringW(client_, kKIVStringList_DegreeMark, index, wide, 8),
              kWRErr_None);
    EXPECT_EQ(FromW(wide), u"\u00B0") << index;
  }
  char narrow[8] = "?";
  basic->GetIndexString(client_, kKIVStringList_DegreeMark, 2, narrow, sizeof narrow);
  EXPECT_STREQ(narrow, "\xB0");
  // The list of unit suffixes gives nothing at this index without the host, and the marker is
  // replaced by an empty text.
  uint16_t suffix[8] = {'?'};
  basic->GetIndexStringW(client_, kKIVStringList_UnitSuffixes, 2, suffix, 8);
  EXPECT_EQ(FromW(suffix), u"");
}

}  // namespace
