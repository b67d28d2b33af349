// The List and Entry suites over list boxes and popups.

#include "tests/source/common/adapters/toolkit/lists/ListFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What holds for every type of item that has a flat list.
class AnyFlatListTest : public ListFixture, public testing::WithParamInterface<const char*> {
 protected:
  // Reads the texts in index order and checks on the way that each entry reports the index it was
  // found at, so each use also tests that the two directions agree.
  Texts Names() const {
    Texts names;
    for (int32_t i = 0; i < lists_->NumberOfEntries(list_); ++i) {
      const KIVEntryRef entry = lists_->IndexEntry(list_, i);
      EXPECT_EQ(entries_->GetIndex(entry), i);
      names.push_back(Name(entry));
    }
    return names;
  }

  // The item has to be declared before the list, because members are initialized in the order of
  // declaration and Fill needs a finished item.
  const KIVItemRef item_ = Add(dialog_, kID, GetParam());
  const KIVListRef list_ = Fill(item_, {"a", "b", "c"});
};

INSTANTIATE_TEST_SUITE_P(Types, AnyFlatListTest,
                         testing::Values(kKIVItemType_ListBox, kKIVItemType_PopupList,
                                         kKIVItemType_TextEditPopup));

TEST_P(AnyFlatListTest, EntriesAndRowsStayInStep) {
  // A new entry reads as a single space until it is given a text.
  EXPECT_EQ(Name(lists_->InsertEntry(list_, 1)), " ");
  entries_->SetText(lists_->IndexEntry(list_, 1), "d");
  // An index below zero or past the end appends, as Create does. The list grows from a, d, b, c by
  // e, then f, then g.
  entries_->SetText(lists_->InsertEntry(list_, -3), "e");
  entries_->SetText(lists_->InsertEntry(list_, 99), "f");
  const KIVEntryRef appended = entries_->Create(list_);
  entries_->SetText(appended, "g");
  EXPECT_THAT(Names(), ElementsAre("a", "d", "b", "c", "e", "f", "g"));
  EXPECT_EQ(entries_->GetList(appended), list_);

  // Unlike insertion, removal ignores an index out of range, so -1, -3 and 7 change nothing. Index
  // 4 then takes e, and 0 takes a. The order matters, since taking a first would leave f at index
  // 4.
  for (int32_t index : {-1, -3, 7, 4, 0}) lists_->RemoveEntry(list_, index);
  EXPECT_THAT(Names(), ElementsAre("d", "b", "c", "f", "g"));
  EXPECT_EQ(lists_->IndexEntry(list_, -1), nullptr);
  EXPECT_EQ(lists_->IndexEntry(list_, 5), nullptr);
}

// No entry of a flat list shows a check mark on this platform, whatever it is told.
TEST_P(AnyFlatListTest, AnEntryHasNoCheckMark) {
  const KIVEntryRef entry = lists_->IndexEntry(list_, 0);
  entries_->Check(entry, true);
  entries_->SetCheckGlyph(entry, kKIVCheckGlyph_Default);
  EXPECT_FALSE(entries_->IsChecked(entry));
  EXPECT_EQ(entries_->GetCheckGlyph(entry), kKIVCheckGlyph_None);
}

TEST_P(AnyFlatListTest, SelectingByTextNeedsTheWholeTextAndNotifiesNobody) {
  LogNotifications(dialog_);
  LogNotifications(item_);
  // The list's procedure fails the test at its first call, while the dialog and the item are
  // checked through the log.
  lists_->SetNotifyProc(list_, ClientProc([&](KIVEntryRef, KIVNotifierRef) { ADD_FAILURE(); }));
  entries_->SetText(entry_["c"], "Three");
  Open(dialog_);
  // Drops whatever opening the dialog logged, so that the check below sees the selections alone.
  TakeLog();

  lists_->SelectByText(list_, "b");
  // Another case, a mere beginning and a longer text all miss, and a miss leaves the earlier
  // selection in place.
  for (const char* miss : {"A", "Thr", "Threes", ""}) lists_->SelectByText(list_, miss);
  Settle();
  EXPECT_EQ(entries_->GetIndex(lists_->GetActiveEntry(list_)), 1);
  EXPECT_EQ(lists_->NumberOfSelectedEntries(list_), 1);
  EXPECT_THAT(TakeLog(), IsEmpty());

  // The selection belongs to the entry and not to its position: b stays active while its index
  // falls from 1 to 0.
  lists_->RemoveEntry(list_, 0);
  EXPECT_EQ(lists_->NumberOfEntries(list_), 2);
  EXPECT_EQ(entries_->GetIndex(lists_->GetActiveEntry(list_)), 0);

  lists_->SelectByTextW(list_, Wide(u"Three"));
  EXPECT_TRUE(entries_->IsActive(entry_["c"]));
  entries_->SetText(entry_["b"], "");
  lists_->SelectByText(list_, nullptr);
  EXPECT_TRUE(entries_->IsSelected(entry_["b"]));
  // The finders refuse the null text that the selectors take for an empty one.
  EXPECT_EQ(lists_->FindEntry(list_, nullptr), nullptr);
  EXPECT_EQ(lists_->FindEntryW(list_, nullptr), nullptr);
  EXPECT_EQ(lists_->FindEntry(list_, ""), entry_["b"]);
}

TEST_P(AnyFlatListTest, ARemovedEntryReachesNoRowEvenAfterNewOnesAreMade) {
  const KIVEntryRef removed = entry_["a"];
  lists_->RemoveEntry(list_, 0);
  // Filling after the removal gives the list a new entry that could take over the old one's place.
  // The kept reference must still lead nowhere, or the "x" would show up in d.
  Fill(item_, {"d"});

  entries_->SetText(removed, "x");
  entries_->Select(removed, true);
  EXPECT_EQ(entries_->GetList(removed), nullptr);
  EXPECT_EQ(Name(removed), "-");
  EXPECT_THAT(Names(), ElementsAre("b", "c", "d"));
}

TEST_P(AnyFlatListTest, TheListCanBeReadInTheDestroyProcedureAndIsStaleAfterIt) {
  // The procedure runs while the list is still whole, so Names can walk it there. Once Destroy has
  // returned, the same list reference counts zero entries and refuses insertion with null.
  items_->SetDestroyProc(item_, ClientProc([&](KIVItemRef) { log_ = Names(); }));
  items_->Destroy(item_);
  EXPECT_THAT(TakeLog(), ElementsAre("a", "b", "c"));
  EXPECT_EQ(lists_->NumberOfEntries(list_), 0);
  EXPECT_EQ(lists_->InsertEntry(list_, 0), nullptr);
  EXPECT_EQ(Name(entry_["a"]), "-");

  // A new control often gets the address of the one before.
  for (int round = 0; round < 10; ++round) {
    const KIVItemRef item = Add(dialog_, kID, GetParam(), kBoxBounds);
    const KIVListRef list = Fill(item, {"x"});
    // Creates and at once destroys a second item of the same type. Whatever is cleared for it must
    // not touch the first item, whose list still names its item and holds its one entry.
    items_->Destroy(Add(dialog_, kID, GetParam(), kBoxBounds));
    EXPECT_EQ(lists_->GetItem(list), item);
    EXPECT_EQ(lists_->NumberOfEntries(items_->GetList(item)), 1);
    items_->Destroy(item);
  }
}

class ListBoxTest : public ListFixture {
 protected:
  const KIVItemRef box_ = Add(dialog_, kID, kKIVItemType_ListBox, kBoxBounds);
  const KIVListRef list_ = Fill(box_, {"a", "b", "c"});
};

TEST_F(ListBoxTest, AnEntryWithoutAnIDGoesByItsIndex) {
  entries_->SetText(lists_->InsertEntry(list_, 1), "d");
  EXPECT_THAT(RowsOf(box_), ElementsAre("a", "d", "b", "c"));
  // No ID has been set, so c answers with its current index: 3 after the insertion, and 2 once a
  // is gone.
  EXPECT_EQ(entries_->GetID(entry_["c"]), 3);
  lists_->RemoveEntry(list_, 0);
  EXPECT_THAT(RowsOf(box_), ElementsAre("d", "b", "c"));
  EXPECT_EQ(entries_->GetID(entry_["c"]), 2);

  // The rows are now d, b, c. With ID 1 on c, both b, by its index, and c match 1, and the earlier
  // row wins. Giving b the ID 40 leaves 1 to c, and 2 finds nothing because an entry with an ID of
  // its own no longer goes by its index.
  entries_->SetID(entry_["c"], 1);
  EXPECT_EQ(Name(lists_->GetEntry(list_, 1)), "b");
  entries_->SetID(entry_["b"], 40);
  EXPECT_EQ(Name(lists_->GetEntry(list_, 1)), "c");
  EXPECT_EQ(Name(lists_->GetEntry(list_, 40)), "b");
  EXPECT_EQ(lists_->GetEntry(list_, 2), nullptr);
}

TEST_F(ListBoxTest, TextsKeepTheirBytesAndStayInsideTheBuffer) {
  const KIVEntryRef entry = entry_["b"];
  // The byte E9 is é in Latin-1. GTK's row holds it as UTF-8, yet the length still counts it as
  // one, and both the byte and the wide search find the entry.
  entries_->SetText(entry, "caf\xE9");
  EXPECT_EQ(RowsOf(box_)[1], "café");
  EXPECT_EQ(entries_->GetTextLength(entry), 4);
  EXPECT_EQ(lists_->FindEntry(list_, "caf\xE9"), entry);
  EXPECT_EQ(lists_->FindEntryW(list_, Wide(u"café")), entry);

  char bytes[] = "??????";
  char16_t units[] = u"??????";
  // The size is the number of units that may be written, with no terminator added: 4 fills the
  // first four places and leaves the last two question marks. Sizes of zero or less write nothing.
  // They come first because the rounds share the buffers.
  for (int32_t size : {-1, 0, 4}) {
    entries_->GetText(entry, bytes, size);
    entries_->GetTextW(entry, reinterpret_cast<uint16_t*>(units), size);
    EXPECT_STREQ(bytes, size > 0 ? "caf\xE9??" : "??????");
    EXPECT_EQ(std::u16string(units), size > 0 ? u"café??" : u"??????");
  }

  const std::string long_text(300, 'x');
  entries_->SetText(entry, long_text.c_str());
  // The entry keeps the first 255 characters. The search text is not cut to match, so the full 300
  // miss and the first 255 hit.
  EXPECT_EQ(lists_->FindEntry(list_, long_text.c_str()), nullptr);
  EXPECT_EQ(lists_->FindEntry(list_, long_text.substr(0, 255).c_str()), entry);
}

TEST_F(ListBoxTest, AClickNotifiesTheListWithTheEntryAndSelectDoesNot) {
  const ClientProc log_entry([&](KIVEntryRef entry, KIVNotifierRef notifier) {
    log_.push_back(Name(entry) + ": " + Describe(notifier));
  });
  lists_->SetNotifyProc(list_, log_entry);
  // Setting the procedure that was just read back must leave the list notifying as before.
  lists_->SetNotifyProc(list_, lists_->GetNotifyProc(list_));
  LogNotifications(box_);
  Open(dialog_);
  TakeLog();

  ClickRow(box_, "2");
  // Both the list's and the item's procedures run for one click, and the test leaves their order
  // open.
  EXPECT_THAT(TakeLog(), testing::UnorderedElementsAre("c: User Changed 7", "7: User Changed 7"));
  entries_->Select(entry_["a"], true);
  EXPECT_THAT(TakeLog(), IsEmpty());
  lists_->SetNotifyProc(list_, nullptr);
  ClickRow(box_, "1");
  EXPECT_THAT(TakeLog(), ElementsAre("7: User Changed 7"));
}

TEST_F(ListBoxTest, DefaultNotifyOfAnEntryReachesTheDialog) {
  lists_->SetNotifyProc(list_, entries_->DefaultNotify);
  // This procedure passes nothing on, so the one line logged for the dialog has to come through
  // the entry's DefaultNotify.
  items_->SetNotifyProc(box_, ClientProc([](KIVItemRef, KIVNotifierRef) {}));
  Open(dialog_);
  LogNotifications(dialog_);
  ClickRow(box_, "1");
  EXPECT_THAT(TakeLog(), ElementsAre("dialog: User Changed 7"));
}

TEST_F(ListBoxTest, RemovingTheSelectedEntryNotifiesOfItsSuccessorInAConsistentList) {
  entries_->Select(entry_["a"], true);
  lists_->SetNotifyProc(list_, ClientProc([&](KIVEntryRef entry, KIVNotifierRef) {
                          // Reads the index inside the call, where a half-finished removal would
                          // show up as b1 instead of b0.
                          log_.push_back(Name(entry) + std::to_string(entries_->GetIndex(entry)));
                        }));
  lists_->RemoveEntry(list_, 0);
  // How often the procedure runs is left open, but it must run at least once and find b at index 0
  // each time.
  EXPECT_THAT(TakeLog(), testing::AllOf(testing::Not(IsEmpty()), testing::Each("b0")));
}

TEST_F(ListBoxTest, ANotifyProcedureMayRemoveItsEntryOrDestroyTheDialog) {
  Open(dialog_);
  lists_->SetNotifyProc(list_, ClientProc([&](KIVEntryRef entry, KIVNotifierRef) {
                          if (Name(entry) == "b")
                            lists_->RemoveEntry(list_, entries_->GetIndex(entry));
                          // After b has removed itself its name reads as "-", so this test is
                          // false and the dialog survives the first click. The second click, on a,
                          // destroys the dialog while its own notification is still running.
                          if (Name(entry) == "a") dialogs_->Destroy(dialog_);
                        }));
  ClickRow(box_, "1");
  EXPECT_THAT(RowsOf(box_), ElementsAre("a", "c"));
  ClickRow(box_, "0");
  EXPECT_FALSE(IsLive(dialog_));
}

TEST_F(ListBoxTest, TheItemStyleSwitchesMultipleSelection) {
  items_->SetItemStyle(box_, kKIVListStyle_Divided);
  // The divided style is dropped without an error, so what is read back can differ from what was
  // set.
  EXPECT_EQ(items_->GetItemStyle(box_), 0);
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect | kKIVListStyle_Divided);
  EXPECT_EQ(items_->GetItemStyle(box_), kKIVListStyle_MultiSelect);

  Open(dialog_);
  entries_->Select(entry_["c"], true);
  // With the control key the click adds b to the selection and leaves c in it.
  ClickRow(box_, "1", GDK_CONTROL_MASK);
  EXPECT_EQ(lists_->NumberOfSelectedEntries(list_), 2);
  Texts selected;
  // The index counts the selected entries in list order, not in the order they were chosen: b
  // comes before c although it was selected later. Either side of 0 and 1 there is no entry.
  for (int32_t n : {-1, 0, 1, 2}) selected.push_back(Name(lists_->IndexSelectedEntry(list_, n)));
  EXPECT_THAT(selected, ElementsAre("-", "b", "c", "-"));
  // The active entry is the first selected one.
  EXPECT_EQ(Name(lists_->GetActiveEntry(list_)), "b");
  entries_->Activate(entry_["b"], false);
  EXPECT_EQ(Name(lists_->GetActiveEntry(list_)), "c");
}

TEST_F(ListBoxTest, ADisabledEntryStaysDisabledWhenAnotherIsRemoved) {
  entries_->Enable(entry_["c"], false);
  // Moves c from row 2 to row 1. Its disabled state has to move along, and a must not pick it up.
  lists_->RemoveEntry(list_, 1);
  EXPECT_TRUE(entries_->IsEnabled(entry_["a"]));
  EXPECT_FALSE(entries_->IsEnabled(entry_["c"]));
  entries_->Select(entry_["c"], true);
  EXPECT_FALSE(entries_->IsSelected(entry_["c"]));
}

TEST_F(ListBoxTest, SelectScrollsTheEntryIntoView) {
  // All hundred entries share one text, so the map ends up holding the last of them, far below the
  // visible rows.
  Fill(box_, Texts(100, "more"));
  Open(dialog_);
  EXPECT_GT(lists_->GetEntryHeight(list_), 0);
  EXPECT_FALSE(entries_->IsInBounds(entry_["more"]));
  entries_->Select(entry_["more"], true);
  // The scrolling may finish after Select has returned, so the position is polled and not read
  // once.
  EXPECT_TRUE(WaitUntil([&] { return entries_->IsInBounds(entry_["more"]); }));
  EXPECT_FALSE(entries_->IsInBounds(entry_["a"]));
}

TEST_F(ListBoxTest, TheItemTheListAndEachEntryKeepTheirOwnData) {
  // Just the four addresses matter here; the bytes are neither set nor read.
  char data[4];
  items_->SetUserData(box_, &data[0]);
  lists_->SetUserData(list_, &data[1]);
  lists_->SetNotifierData(list_, &data[2]);
  entries_->SetUserData(entry_["a"], &data[3]);
  EXPECT_EQ(items_->GetUserData(box_), &data[0]);
  EXPECT_EQ(lists_->GetUserData(list_), &data[1]);
  EXPECT_EQ(lists_->GetNotifierData(list_), &data[2]);
  EXPECT_EQ(entries_->GetUserData(entry_["a"]), &data[3]);
  EXPECT_EQ(entries_->GetUserData(entry_["b"]), nullptr);
}

// A toolkit list lays its rows out itself: it keeps no text rectangle, and the caller's is zeroed.
TEST_F(ListBoxTest, TheEntryTextRectIsNoneAndComesBackZero) {
  const KIVRect kept = {5, 6, 7, 8};
  lists_->SetEntryTextRect(list_, &kept);
  // Starts with values other than zero, so that zeros afterwards prove the call wrote to it.
  KIVRect rect = {1, 2, 3, 4};
  lists_->GetEntryTextRect(list_, &rect);
  EXPECT_THAT(rect, testing::FieldsAre(0, 0, 0, 0));
}

TEST_F(ListBoxTest, ATimerGoesWithItsEntryAndFiresThroughOldVersionsToo) {
  const ClientProc fire([&](KIVEntryRef entry, KIVTimerID) { log_.push_back(Name(entry)); });
  EXPECT_NE(entries_->CreateTimer(entry_["a"], 0, 0, fire, nullptr, 0), 0u);
  // Each entry tests another fate: the timer of a goes when its entry is removed, that of b is
  // aborted at once, and that of c, made through version 3 of the suite, is the one left to fire.
  entries_->AbortTimer(entry_["b"], entries_->CreateTimer(entry_["b"], 0, 0, fire, nullptr, 0));
  Suite<KIVEntrySuite3>(kKIVEntrySuite, 3)->CreateTimer_V3(entry_["c"], 1, 0, fire, nullptr);
  lists_->RemoveEntry(list_, 0);
  EXPECT_TRUE(WaitUntil([&] { return !log_.empty(); }));
  EXPECT_THAT(TakeLog(), ElementsAre("c"));
}

TEST_F(ListBoxTest, TheFirstVersionsFillAndSearchAList) {
  const auto* lists = Suite<KIVListSuite1>(kKIVListSuite, 1);
  const auto* entries = Suite<KIVEntrySuite1>(kKIVEntrySuite, 1);
  // The list reference came from the newer suite, and entries made here are read through both, so
  // references have to mean the same in every version used.
  const KIVEntryRef entry = lists->InsertEntry(list_, 0);
  entries->SetText(entry, "old");
  entries->Select(entry, true);
  entries->Enable(entry_["a"], false);
  lists->SetMenuID_V1(list_, 5);
  entries->SetPictureID_V3(entry, 5);
  // Destroy leaves the entry in its list: "old" is still the first row and still the active entry
  // below. The menu and picture IDs set above are not kept either and read back as 0.
  entries->Destroy(entry);

  EXPECT_THAT(RowsOf(box_), ElementsAre("old", "a", "b", "c"));
  EXPECT_EQ(lists->FindEntry(list_, "old"), lists->GetActiveEntry(list_));
  EXPECT_FALSE(entries_->IsEnabled(entry_["a"]));
  EXPECT_EQ(lists->GetMenuID(list_), 0);
  EXPECT_EQ(entries->GetPictureID_V3(entry), 0);
}

}  // namespace
