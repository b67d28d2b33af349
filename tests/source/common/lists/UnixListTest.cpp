// The classic lists on the real platform, where no dialog can hold one.

#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "source/common/lists/KIVList.h"
#include "source/common/runtime/LanguageCodes.h"
#include "tests/support/HostedTest.h"

namespace {

class UnixListTest : public HostedTest {
 protected:
  const KIVListSuite4* lists_ = Suite<KIVListSuite4>(kKIVListSuite, kKIVListSuiteVersion);
  const KIVEntrySuite6* entries_ = Suite<KIVEntrySuite6>(kKIVEntrySuite, kKIVEntrySuiteVersion);
};

TEST_F(UnixListTest, EntriesKeepNoTextAndLeaveOnlyByDying) {
  const auto owned = ZEL::MakeOwned<KIVList>(nullptr);
  const KIVListRef list = owned->GetAPIRef();
  // Giving the list the language menu's ID is what fills it; no entry is inserted here.
  lists_->SetMenuID(list, client_, KIVList::kLanguageMenuID, nullptr);
  ASSERT_EQ(lists_->NumberOfEntries(list), 10);
  for (int32_t index = 0; index < 10; ++index) {
    EXPECT_EQ(entries_->GetIndex(lists_->IndexEntry(list, index)), index);
    EXPECT_EQ(entries_->GetTextLength(lists_->IndexEntry(list, index)), 0);
  }

  // Neither the suite's procedure nor the list's own method takes an entry out: the count is still
  // 10 after both.
  lists_->RemoveEntry(list, 0);
  owned->RemoveEntry(owned->IndexEntry(0));
  EXPECT_EQ(lists_->NumberOfEntries(list), 10);

  // The entry is made active first, to show that destroying it also leaves the list without an
  // active entry.
  entries_->Activate(lists_->IndexEntry(list, 0), true);
  entries_->Destroy(lists_->IndexEntry(list, 0));
  EXPECT_EQ(lists_->NumberOfEntries(list), 9);
  EXPECT_EQ(lists_->GetActiveEntry(list), nullptr);
}

TEST_F(UnixListTest, TheLanguageCodeIsWhatANameHasInParentheses) {
  // The code runs from the first opening parenthesis to the next closing one, so "a) (b) (c)"
  // gives b. Sixty characters are cut to 32. Empty parentheses give an empty code, while a name
  // without a closed pair gives no code at all.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"Spanish (es_ES)", "es_ES"}, {"Default ()", ""},
      {"a) (b) (c)", "b"},          {"(" + std::string(60, 'x') + ")", std::string(32, 'x')},
      {"none", std::nullopt},       {"open (", std::nullopt}};
  for (const auto& [name, code] : cases) {
    EXPECT_EQ(LanguageCodes::CodeIn(name.c_str(), kKIVScript_Roman), code) << name;
  }
}

}  // namespace
