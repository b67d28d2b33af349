/*
 * Checks how a version packs into one number and is written as text, and how wide text passes into
 * 16-bit units and back.
 */
#include "util/Version.h"

#include <gtest/gtest.h>

#include "util/UniChar.h"

namespace {

using Util::Version;

// The text starts as "stale" so that a format which writes nothing has to clear it to pass.
std::wstring Text(const Version& version, int format) {
  std::wstring text = L"stale";
  return version.GetAsString(static_cast<Version::VersionFormat>(format), text);
}

TEST(VersionTest, IsReadFromTextsAndWrittenInTwoForms) {
  // The expected low half is 0x100 + 30 = 0x11E: 16 is 0x10, the digits 1 and 0, and "0x30" counts
  // as thirty.
  Version version(L"1", L"16", L"x", L"0x30", L"", L"", L".57", L"\\4", L"");
  EXPECT_EQ(version.GetFullReleaseVersion(), 0x0001011Eu);
  EXPECT_EQ(Version(1, 2, 3, L".", 4).GetFullReleaseVersion(), 0x00010234u);
  EXPECT_EQ(Text(version, 1), L"1.10x30 57");
  EXPECT_EQ(Text(version, 2), L"1.10x30 4.57");
  EXPECT_EQ(Text(version, 3), L"");
  EXPECT_EQ(Text(Version(3, 1, 0, L".", 0), 1), L"3.10") << "no revision is written";

  const Version unstamped = version;
  // Nothing but the stamp differs from the copy, so the stamp must take part in the comparison.
  version.SetDateTimeStamp(Util::DateTime(L"today"));
  EXPECT_NE(version, unstamped);
  version.SetClassifier(L"beta");
  version.SetCopyright(L"KIV");
  version.SetChangelist(0);
  EXPECT_EQ(Text(version, 1), L"1.10x30 beta, KIV today");
  EXPECT_EQ(Text(version, 2), L"1.10x30 beta, KIV,  today");
}

TEST(UniCharTest, ABufferWithoutRoomForTheTerminatorIsFilledAndRefused) {
  // The size first passed is 3, so the fourth unit is a guard that must keep its 9.
  uint16_t buffer[4] = {9, 9, 9, 9};
  EXPECT_FALSE(Util::ConvertToUniChar(L"ab\xD83D", 3, buffer));
  EXPECT_EQ(buffer[3], 9);
  EXPECT_TRUE(Util::ConvertToUniChar(L"ab\xD83D", 4, buffer));
  EXPECT_EQ(std::wstring(Util::UniCharConverter(buffer)), L"ab\xD83D");
}

}  // namespace
