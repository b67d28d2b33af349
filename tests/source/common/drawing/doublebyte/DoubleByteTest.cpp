// Drawn text and typed numbers in the double-byte scripts.

#include "source/common/items/NumericText.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "tests/support/HostedTest.h"
#include "tests/support/RecordingDrawer.h"

// Outside the Roman script, every byte from 0x80 up starts a pair.
extern "C" CharByteType __wrap__Z15GetCharByteTypePKcis(const char* text, int32_t offset,
                                                        KIVScript script) {
  CharByteType type = kSingleByte;
  for (int32_t i = 0; i <= offset && script != kKIVScript_Roman; ++i) {
    const bool is_high = (text[i] & 0x80) != 0;
    type = type == kLeadByte ? kTrailByte : is_high ? kLeadByte : kSingleByte;
  }
  return type;
}

namespace {

using DoubleByteTest = HostedTest;

TEST_F(DoubleByteTest, TextBreaksBetweenPairsAndNeverInsideOne) {
  const KIVUIString text("ab\x88P\x88Q\x88R", kKIVScript_Japanese);
  const int32_t six_bytes = 6 * RecordingDrawer::kCharacterWidth + RecordingDrawer::kTextPadding;
  RecordingDrawer drawer(NRect{});
  KIVUIString out;
  ASSERT_TRUE(drawer.TruncText(text, six_bytes, out, KIVDrawer::kTruncEnd));
  EXPECT_STREQ(out.c_str(), "ab...");
  drawer.DrawTextInABox({0, 0, six_bytes - 1, 100}, text);
  EXPECT_EQ(RecordingDrawer::TakeCalls(),
            (std::vector<std::string>{"text 0,1 ab\x88P", "text 0,13 \x88Q\x88R"}));
}

TEST_F(DoubleByteTest, OnlyAWholeFullWidthNumberIsRewritten) {
  const std::string longest_rewritten = "1" + std::string(252, '0');
  const struct {
    std::string text;
    KIVScript script;
    const char* ascii;  // null when the text stays
  } cases[] = {
      {"\x82\x4F\x81\x44\x82\x58*2", kKIVScript_Japanese, "0.9*2"},
      {"\xA1\xD0\xA2\xB0", kKIVScript_TraditionalChinese, "-1"},
      {"\xA2\xAF\xA1\x43\xA1\x41\xA1\xCF\xA1\xD0\xA1\xAF\xA1\xFE\xA2\xB8",
       kKIVScript_TraditionalChinese, "0..+-*/9"},
      {"\xA3\xB0\xA3\xAC\xA3\xAE\xA3\xAB\xA3\xAD\xA3\xAA\xA3\xAF\xA3\xB9", kKIVScript_Korean,
       "0..+-*/9"},
      {"\xA3\xB0\xA3\xAC\xA1\xA2\xA1\xA3\xA3\xAB\xA3\xAD\xA3\xAA\xA1\xC1\xA1\xC2\xA3\xB9",
       kKIVScript_SimplifiedChinese, "0...+-**/9"},
      {"\xA3\xB1\xA3\xAF\xA3\xB2", kKIVScript_Korean, "1/2"},
      {"\xA3\xB1\xA1\xC1\xA3\xB2", kKIVScript_SimplifiedChinese, "1*2"},
      {"\xA3\xB1\xA1\xC1\xA3\xB2", kKIVScript_Korean, nullptr},
      {"\x82\x50pt", kKIVScript_Japanese, nullptr},
      {"\x82\x50\x82\x59", kKIVScript_Japanese, nullptr},
      {"\x82\x50\x82", kKIVScript_Japanese, nullptr},
      {"\x82\x50" + std::string(252, '0'), kKIVScript_Japanese, longest_rewritten.c_str()},
      {"\x82\x50" + std::string(253, '0'), kKIVScript_Japanese, nullptr},
      {"\x82\x50", kKIVScript_Roman, nullptr},
  };
  for (const auto& each : cases) {
    std::string text = each.text;
    NumericText::DBCSNumericToSBCSNumeric(text.data(), each.script);
    EXPECT_STREQ(text.c_str(), each.ascii ? each.ascii : each.text.c_str());
  }
}

}  // namespace
