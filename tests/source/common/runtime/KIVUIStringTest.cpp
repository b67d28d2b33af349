/*
 * Checks the string class that holds its text either in 8 bits or in UTF-16, and the bounded copy
 * of plain C strings. The conversions between the two forms go through the host's Unicode suite,
 * so the tests replace its procedures or refuse the suite to see which operations depend on it. A
 * refusal has to come before Start, while single procedures can be exchanged later.
 */
#include "source/common/runtime/KIVUIString.h"

#include "framework/Shell.h"
#include "source/common/runtime/ByteStrings.h"
#include "tests/support/HostedTest.h"

namespace {

using KIVUIStringTest = UnstartedTest;

TEST_F(KIVUIStringTest, ComparesAndEditsAcrossItsTwoForms) {
  Start();
  const KIVUIString narrow("caf\xE9"), wide(u"  caf\u00E9");
  EXPECT_NE(narrow, wide);
  EXPECT_TRUE(narrow.IsEqualTo(wide, kSkipLeadingSpace));
  EXPECT_FALSE(narrow.IsEqualTo("caf\xE9", 1, kSkipLeadingSpace)) << "another script";
  EXPECT_TRUE(wide.ContainsDoubleByteCharacters());

  KIVUIString edited = wide;
  // The two spaces give way to the narrow text, which makes eight characters, and the erase cuts
  // them back to the first four, its count of 100 reaching past the end.
  edited.replace(0, 2, narrow);
  edited.erase(4, 100);
  // A signed char E9 is negative and is widened with its sign, which gives FFE9 rather than 00E9.
  edited.insert(0, 1, '\xE9');
  EXPECT_EQ(edited.Utf16(), u"\uFFE9caf\u00E9");
  // Five characters are left, so position 6 lies beyond even the end.
  EXPECT_THROW(edited.erase(6, 1), std::out_of_range);
  EXPECT_TRUE(KIVUIString("ab ").isspace(2) && KIVUIString(u"ab ").isspace(2)) << "the last";
  EXPECT_FALSE(KIVUIString("ab ").isspace(3)) << "the end is no space";

  char bytes[5] = "xxxx";
  // The plain getter does not convert, so a UTF-16 string yields an empty text; the Equivalent
  // getter converts and cuts to four characters and the terminator.
  wide.GetMultibyteText(bytes, sizeof bytes);
  EXPECT_STREQ(bytes, "");
  wide.GetMultibyteTextEquivalent(bytes, sizeof bytes);
  EXPECT_STREQ(bytes, "  ca");
  // The ones show that the units behind the four characters are filled with zeros.
  uint16_t units[6] = {1, 1, 1, 1, 1, 1};
  narrow.GetUnicodeTextEquivalent(units, 6);
  EXPECT_EQ(std::u16string(units, units + 6), std::u16string(u"caf\u00E9\0\0", 6));

  // The host's refusal to convert either way or to name a script is its own error, passed on.
  host_.unicode_suite.MultibyteToUnicode = [](auto...) -> WRErr { return 77; };
  EXPECT_EQ(Trellis::CatchAsCode([&] { narrow.UnicodeEquivalent(); }), 77);
  host_.unicode_suite.UnicodeToMultibyte = [](auto...) -> WRErr { return 79; };
  EXPECT_EQ(Trellis::CatchAsCode([&] { wide.GetMultibyteTextEquivalent(bytes, sizeof bytes); }),
            79);
  host_.unicode_suite.GetPreferredScript = [](auto...) -> WRErr { return 78; };
  // The error is 78 although the conversion would still refuse with 79, so the script is asked for
  // first.
  EXPECT_EQ(Trellis::CatchAsCode([&] { wide.GetMultibyteTextEquivalent(bytes, sizeof bytes); }),
            78);
}

TEST_F(KIVUIStringTest, WithoutTheHostsSuiteNothingIsConverted) {
  host_.suites.Refuse(kKIVHostInitUnicodeSuite);
  Start();
  KIVUIString text("abc");
  // An edit with text of the other form needs a conversion; without one it leaves the string as it
  // was and does not throw.
  text.replace(0, 1, KIVUIString(u"x"));
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(Trellis::CatchAsCode([&] { text.UnicodeEquivalent(); }), kWRErr_SuiteNotFound);
  EXPECT_TRUE(KIVUIString("$$$/A").IsGlossaLiteral());
  EXPECT_FALSE(KIVUIString(u"$$$/A").IsGlossaLiteral() || KIVUIString("$$").IsGlossaLiteral());
}

TEST(ByteStringsTest, SafeCopyStaysWithinItsSize) {
  // A length of -1 takes the whole source, a size of 0 sets no bound, and a negative size leaves
  // the buffer alone. The buffer of 7 just holds "abcdef" and its terminator.
  const struct {
    int32_t size, length;
    const char* result;
  } cases[] = {{4, -1, "abc"}, {4, 2, "ab"}, {4, 10, "abc"}, {0, -1, "abcdef"}, {-1, -1, "old"}};
  for (const auto& [size, length, result] : cases) {
    char buffer[7] = "old";
    EXPECT_STREQ(safestrcpy(buffer, "abcdef", size, length), result);
  }
}

}  // namespace
