/*
 * Checks the toolkit's version records through its C function tables: the one shared record,
 * records a caller fills by different routes, and the handling of null strings. Each test gets a
 * ZELVersionRef from a table function, then reads its fields back through Read, or through Text
 * for strings. The shared record comes from the environ suite, while the version suite reads and
 * changes it.
 */
#include "kiv/ZELEnvironSuite.h"
#include "kiv/ZELVersionSuite.h"
#include "tests/support/ToolkitTest.h"

namespace {

class VersionSuite : public HostedTest {
 protected:
  using TextGetter = ZELErr (*)(ZELVersionRef, uint32_t, uint16_t*);

  static std::u16string Text(TextGetter getter, ZELVersionRef version) {
    // The getters take the capacity in 16-bit units, not bytes, so 200 is passed.
    uint16_t buffer[200] = {};
    EXPECT_OK(getter(version, std::size(buffer), buffer));
    return FromW(buffer);
  }

  const ZELVersionSuite* const suite_ = NEWEST(ZELVersionSuite);
};

TEST_F(VersionSuite, ToolkitHasOneSharedRecord) {
  const auto get_version = NEWEST(ZELEnvironSuite)->GetVersion;
  ZELVersionRef version = Read(get_version);
  EXPECT_EQ(get_version(nullptr), kZELErr_BadArgument);
  // The low byte 0x1E is 30, the revision that the compact string shows after the x.
  EXPECT_EQ(Read(suite_->GetFullReleaseVersion, version), 0x0001011Eu);
  EXPECT_TRUE(Text(suite_->GetCompactVersionString, version).starts_with(u"1.10x30, "));
  EXPECT_EQ(Read(suite_->GetChangelist, version), 0u);
  EXPECT_EQ(Read(suite_->GetBranchNumber, version), 0u);
  EXPECT_EQ(Text(suite_->GetDateTimeStampString, version), u"");
  uint16_t unit = 0;
  EXPECT_EQ(suite_->GetCompactVersionString(version, 1, &unit), kZELErr_BufferTooSmall);

  // Written through one reference and read through a freshly fetched one, so 31 comes back only if
  // both name the same record.
  EXPECT_OK(suite_->SetRevision(version, 31));
  EXPECT_EQ(Read(suite_->GetRevision, Read(get_version)), 31u);
}

TEST_F(VersionSuite, EveryWayOfFillingARecordAgrees) {
  // The minor number is one string here but two digits elsewhere: 52 is 0x34, which splits into
  // the high digit 3 and the low digit 4 given to the other two records.
  ZELVersionRef parsed = Read(suite_->CreateFromStrings, W(u"2"), W(u"52"), W(u"b"), W(u"5"),
                              W(u"beta"), W(u"mine"), W(u"6"), W(u"7"), W(u"today"));
  ZELVersionRef numbered = Read(suite_->CreateFromNumbers, 2, 3, 4, W(u"b"), 5);
  ZELVersionRef set = Read(suite_->Create);
  suite_->SetMajor(set, 2);
  suite_->SetMinorHigh(set, 3);
  suite_->SetMinorLow(set, 4);
  suite_->SetSeparator(set, W(u"b"));
  suite_->SetRevision(set, 5);
  for (ZELVersionRef version : {numbered, set}) {
    suite_->SetClassifier(version, W(u"beta"));
    suite_->SetCopyright(version, W(u"mine"));
    suite_->SetChangelist(version, 6);
    suite_->SetBranchNumber(version, 7);
    suite_->SetDateTimeStampString(version, W(u"today"));
  }

  for (ZELVersionRef version : {parsed, numbered, set}) {
    uint32_t expected = 2;
    // The getters stand in the order of the values 2 to 7, so two swapped fields cannot pass.
    for (auto getter : {suite_->GetMajor, suite_->GetMinorHigh, suite_->GetMinorLow,
                        suite_->GetRevision, suite_->GetChangelist, suite_->GetBranchNumber}) {
      EXPECT_EQ(Read(getter, version), expected++);
    }
    EXPECT_EQ(Text(suite_->GetSeparator, version), u"b");
    EXPECT_EQ(Text(suite_->GetClassifier, version), u"beta");
    EXPECT_EQ(Text(suite_->GetCopyright, version), u"mine");
    EXPECT_EQ(Text(suite_->GetDateTimeStampString, version), u"today");
    EXPECT_GT(Text(suite_->GetLongVersionString, version).size(),
              Text(suite_->GetCompactVersionString, version).size());
  }
}

TEST_F(VersionSuite, OnlyTheStampMayBeNull) {
  const uint16_t* one = W(u"1");
  ZELVersionRef version = nullptr;
  EXPECT_EQ(suite_->CreateFromStrings(one, one, one, one, nullptr, one, one, one, one, &version),
            kZELErr_BadArgument);
  EXPECT_EQ(suite_->CreateFromNumbers(1, 1, 1, nullptr, 1, &version), kZELErr_BadArgument);
  ZELVersionRef made = Read(suite_->Create);
  for (auto setter : {suite_->SetSeparator, suite_->SetClassifier, suite_->SetCopyright,
                      suite_->SetDateTimeStampString}) {
    EXPECT_EQ(setter(made, nullptr), kZELErr_BadArgument);
  }
  // Null is accepted here for the stamp and reads back as empty text, though
  // SetDateTimeStampString refuses it.
  EXPECT_OK(suite_->CreateFromStrings(one, one, one, one, one, one, one, one, nullptr, &version));
  EXPECT_EQ(Text(suite_->GetDateTimeStampString, version), u"");
}

}  // namespace
