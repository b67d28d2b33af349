/*
 * Drives a list box through the public list, entry and item suites and through simulated mouse,
 * key and paint events, then compares positions, selections, notes and recorded drawing calls. A
 * test usually starts with an empty list, fills it from a string of words and acts on it. Client
 * procedures are captureless lambdas that reach the running test through self_ and leave traces in
 * notes_. Taking the notes clears them, so a later check sees only what happened since. Scroll
 * values are entry indexes, in tiled layouts too.
 */
#include "tests/source/common/lists/FlatListTest.h"
#include <gmock/gmock.h>

#include "kiv/KIVBasicSuite.h"
#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "source/common/lists/KIVListBox.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/LanguageCodes.h"
#include "source/kivresource/KIVStoredResourcePool.h"

namespace {

// In a 100 by 100 box the frame and the scroll bar leave the inner item 81 by 96. Dropping the
// frame gives it one unit more on every side.
TEST_F(FlatListTest, TheBoxLaysOutItsPartsAndWorksWithoutThem) {
  const KIVItemRef box = NewBox(kKIVItemType_ListBox);
  const KIVItemRef scrollbar = items_->GetChildItem(box, 1);
  const KIVItemRef inner = items_->GetChildItem(box, 2);
  EXPECT_EQ(Classic(scrollbar).BoundsRect(), (NRect{83, 1, 99, 99}));
  EXPECT_EQ(Classic(inner).BoundsRect(), (NRect{2, 2, 83, 98}));
  EXPECT_EQ(items_->GetChildItem(box, 3), nullptr);
  items_->SetItemStyle(box, kKIVListStyle_NoFrame);
  EXPECT_EQ(Classic(inner).BoundsRect(), (NRect{1, 1, 84, 99}));

  const KIVListRef list = items_->GetList(box);
  EXPECT_EQ(lists_->GetItem(list), box);
  Classic(box).Destroy();
  EXPECT_EQ(lists_->GetItem(list), inner);

  // There is no scroll bar here, so hiding, updating, resizing and inserting all have to work with
  // child 1 null.
  const KIVItemRef bare = NewBoxWithoutPlatformParts(kKIVItemType_ListBox);
  EXPECT_EQ(items_->GetChildItem(bare, 1), nullptr);
  Classic(bare).Show(false);
  Classic(bare).Update();
  Classic(bare).SetBoundsRect({0, 0, 50, 50});
  const KIVEntryRef entry = lists_->InsertEntry(items_->GetList(bare), 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(lists_->IndexEntry(items_->GetList(bare), 0), entry);
  EXPECT_TRUE(entries_->IsInBounds(entry));
}

TEST_F(FlatListTest, EntriesAreInsertedAndFoundByIDAndText) {
  Fill("a b c");
  // Each index refers to the list as it stands by then: 4 puts end behind c in "front a b c", -1
  // appends, and 2 puts mid before b.
  for (const auto& [index, name] : {std::pair{0, "front"}, {4, "end"}, {-1, "last"}, {2, "mid"}}) {
    entries_->SetText(lists_->InsertEntry(list_, index), name);
  }
  EXPECT_EQ(All(), "front a mid b c end last");

  // Neither sorted nor equal to the indexes, so a lookup by ID cannot lean on either.
  const int32_t ids[] = {5, 1, 7, -3, 2, 90, 4};
  for (int32_t index = 0; index < 7; ++index) entries_->SetID(At(index), ids[index]);
  for (int32_t index = 0; index < 7; ++index)
    EXPECT_EQ(lists_->GetEntry(list_, ids[index]), At(index));
  EXPECT_EQ(lists_->GetEntry(list_, INT32_MIN), nullptr);
  EXPECT_EQ(lists_->FindEntry(list_, "  mid"), At(2));
  EXPECT_EQ(lists_->FindEntryW(list_, W(u"c")), At(4));
  EXPECT_EQ(lists_->FindEntry(list_, "Mid"), nullptr);
}

TEST_F(FlatListTest, TilesScrollByWholeRows) {
  // 80 / 20 gives four columns, so eight entries fit in two rows and the bar stays disabled. Ten
  // entries need three rows; one is hidden, so the highest start is 4, and 3 is rounded down to
  // the start of its row, 0.
  Tile(20, 2);
  Fill("0 1 2 3 4 5 6 7");
  EXPECT_FALSE(Scrollbar().IsEnabled());
  Fill("8 9");
  EXPECT_TRUE(Scrollbar().IsEnabled());
  EXPECT_EQ(Scrollbar().GetMaxIntValue(), 4);
  EXPECT_EQ(Scrollbar().GetSmallIncrement(), 4);
  EXPECT_EQ(Scrollbar().GetLargeIncrement(), 4);

  ScrollTo(3);
  EXPECT_EQ(Scrollbar().GetIntValue(), 0);
  // Entry 9 moves the start to 4, which makes it the sixth in view: second row, second column.
  entries_->MakeInBounds(At(9));
  KIVRect bounds;
  entries_->GetBoundsRect(At(9), &bounds);
  EXPECT_EQ(bounds, (NRect{20, 20, 40, 40}));
  const KIVPoint point = {30, 30};
  EXPECT_EQ(lists_->PickEntry(list_, &point), At(9));
  entries_->Enable(At(9), false);
  EXPECT_EQ(lists_->PickEntry(list_, &point), nullptr);

  // With no row showing, scrolling in the row below would pass the entry, so the start stops at it.
  SizeView(80, 0);
  entries_->MakeInBounds(At(5));
  EXPECT_EQ(Scrollbar().GetIntValue(), 5);
}

TEST_F(FlatListTest, AnEntryIsScrolledIntoView) {
  Fill("0 1 2 3 4 5 6 7 8 9");
  // Each case starts where the one before it left the list. Entry 3 is just below rows 0 to 2, so
  // the list moves by one. Entry 5 lies further off and goes to the top; entry 9 would too, but
  // ten entries in three rows stop the start at 7.
  for (const auto& [index, start] : {std::pair{2, 0}, {3, 1}, {5, 5}, {9, 7}, {4, 4}}) {
    entries_->MakeInBounds(At(index));
    EXPECT_EQ(Scrollbar().GetIntValue(), start) << index;
  }
  EXPECT_FALSE(entries_->IsInBounds(At(7)));
  // A new layout shows the selection, from its first entry.
  entries_->Select(At(1), true);
  entries_->Select(At(9), true);
  // Showing entry 9 would give a start of 7, so a start of 1 means that entry 1 decided. 60 / 24
  // is 2.5 rows, rounded up to 3.
  lists_->SetEntryHeight(list_, 24);
  EXPECT_EQ(Scrollbar().GetIntValue(), 1);
  EXPECT_EQ(Model().PageSize(), 3) << "half a row counts";
}

TEST_F(FlatListTest, ClicksSelectToggleAndExtend) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  SizeView(80, 120);
  Fill("a b c d e");
  const std::tuple<int32_t, KIVModifiers, const char*> clicks[] = {
      {1, kKIVModifier_Extend, "a b"},   {3, kKIVModifier_Toggle, "a b d"},
      {0, kKIVModifier_None, "a b d"},   {4, kKIVModifier_Extend, "a b d e"},
      {1, kKIVModifier_Toggle, "a d e"}, {2, kKIVModifier_None, "c"}};
  // The cases build on each other. With nothing selected, extending to b starts at the first
  // entry. A plain click on the selected a keeps the selection, while one on the unselected c
  // replaces it. Extending to e leaves c out, so the range does not start at a, the row clicked
  // just before.
  for (const auto& [row, modifiers, selected] : clicks) {
    Click({10, row * 20 + 10}, modifiers);
    EXPECT_EQ(Selected(), selected) << row;
  }
  EXPECT_EQ(lists_->GetActiveEntry(list_), At(2));

  TakeNotes();
  items_->SetItemStyle(box_, kKIVListStyle_IgnoreEmptyClicks);
  Click({10, 110}, kKIVModifier_ButtonHeld);
  EXPECT_EQ(Selected(), "c");
  items_->SetItemStyle(box_, 0);
  Click({10, 110}, kKIVModifier_ButtonHeld);
  EXPECT_EQ(Selected(), "");
  // The note names c, the entry that lost its selection; the ignored click left none.
  EXPECT_EQ(TakeNotes(), "c:User");
}

TEST_F(FlatListTest, ThePointerIsFollowedFromRowToRow) {
  Fill("a b");
  Classic(box_).SetMask(kKIVActionMask_All);
  lists_->SetMask(list_, kKIVActionMask_All);
  lists_->SetTrackProc(list_, [](KIVEntryRef entry, KIVTrackerRef) -> KIVBoolean {
    const KIVTracker& tracker = *KIVTracker::GetTracker();
    self_->notes_.push_back(self_->Name(entry) + ":" + std::to_string(tracker.GetAction()) + "@" +
                            std::to_string(tracker.GetPoint().v));
    return false;
  });
  Script script(Inner());
  script.SetTarget(Model().IndexEntry(0));
  script.Step(kKIVAction_Move, {5, 25}, kKIVMouseState_Up);
  // The script is aimed at a, but 25 lies in b, which takes over. The point counts from the row's
  // own top: 25 - 20 = 5, and later 5 - 20 = -15.
  EXPECT_EQ(TakeNotes(), "b:11@5 b:-1@5");
  script.Step(kKIVAction_Drag, {5, 5}, kKIVMouseState_Down);
  EXPECT_EQ(TakeNotes(), "b:-11@-15 b:1@-15") << "a held button keeps the row";
}

TEST_F(FlatListTest, KeysMoveThroughTheGrid) {
  Tile(26, 2);
  Fill("0 1 2 3 4 5 6 7");
  const std::tuple<uint16_t, bool, const char*> keys[] = {
      {kKIVKey_Right, false, ""}, {kKIVKey_Down, true, "0"},  {kKIVKey_Left, false, "0"},
      {kKIVKey_Up, false, "0"},   {kKIVKey_Right, true, "1"}, {kKIVKey_Up, true, "0"},
      {kKIVKey_Last, true, "7"},  {kKIVKey_Down, false, "7"}, {kKIVKey_Up, true, "4"},
      {kKIVKey_Right, true, "5"}, {kKIVKey_Down, true, "7"},  {kKIVKey_Backspace, false, "7"}};
  // 80 / 26 gives three columns, and each key starts from the selection left by the one before.
  // Moves by a row stop at the ends of the list: Up from 1 gives 0, Down from 5 gives 7. Where
  // nothing can change, as with Down from 7, the key is left unhandled. With nothing selected,
  // Down takes the first entry but Right is refused.
  for (const auto& [key, handled, selected] : keys) {
    EXPECT_EQ(Key(key), handled) << key;
    EXPECT_EQ(Selected(), selected) << key;
  }
  EXPECT_EQ(Scrollbar().GetIntValue(), 3);
  EXPECT_FALSE(Key(kKIVKey_First, kKIVModifier_Toggle));

  TakeNotes();
  EXPECT_TRUE(Key(kKIVKey_Return));
  EXPECT_EQ(TakeNotes(), "7:User") << "once, although the box is deactivated";
  Inner().GetDialog()->SetOptions(kKIVDialogOption_HasModality | kKIVDialogOption_Modal);
  EXPECT_FALSE(Key(kKIVKey_Escape));
  EXPECT_TRUE(Key(kKIVKey_First));
  Classic(box_).Activate(false);
  // These notes span Escape, First and the deactivation, since none were taken in between.
  EXPECT_EQ(TakeNotes(), "7:User 0:Intermediate 0:User");
}

TEST_F(FlatListTest, TypingFindsByPrefixThenSubstringThenNeighbour) {
  Fill("apple Banana blueberry cherry");
  const std::pair<const char*, const char*> cases[] = {
      {"bl", "blueberry"}, {"nan", "Banana"}, {"bz", "cherry"},  {"B", "Banana"},
      {"zz", "cherry"},    {"aq", "Banana"},  {"\xE9", "cherry"}};
  // Case is ignored. A text that begins no entry is looked for inside them, as nan in Banana.
  // Failing that, the entry that would follow it in sorted order is taken: bz gives cherry, aq
  // gives Banana. Past the end, as with zz, it is the last entry.
  for (const auto& [prefix, found] : cases) {
    lists_->SelectByText(list_, prefix);
    EXPECT_EQ(Selected(), found) << prefix;
    EXPECT_TRUE(Model().IsVisible(entries_->GetIndex(lists_->IndexSelectedEntry(list_, 0))))
        << prefix;
  }
  lists_->SelectByTextW(list_, W(u"APP"));
  EXPECT_EQ(Selected(), "apple");
  EXPECT_EQ(TakeNotes(), "");

  Model().SetTypeinPrefix("", 0);
  Type("b");
  // The prefix lasts until 500 after its latest character, so l still joins b and restarts the
  // period.
  Wait(499);
  Type("l");
  EXPECT_EQ(Selected(), "blueberry");
  Wait(499);
  EXPECT_EQ(Model().FindTypeinEntry(nullptr), Model().IndexEntry(2));
  Wait(1);
  // Had bl survived, bla would match nothing and fall to its sorted neighbour, blueberry.
  Type("a");
  EXPECT_EQ(Selected(), "apple") << "the prefix has been forgotten";
  Type("bb");
  EXPECT_EQ(Selected(), "blueberry") << "a letter steps to the next entry that begins with it";
}

TEST_F(FlatListTest, ASuffixPrefersTheShortestEntryThatEndsWithIt) {
  Fill("1000pt 100in 100pt 10PT 20pt");
  // FindEntryChar adds its character to the prefix, so the calls look for 1, 10, 10p and 10px and
  // depend on their order. If no entry has the suffix, as with mm, the first one with the prefix
  // is taken; without a prefix match the result is null.
  Model().SetTypeinPrefix("", 0);
  EXPECT_EQ(Model().FindEntryChar('1', "pt"), Model().IndexEntry(3));
  EXPECT_EQ(Model().FindEntryChar('0', "mm"), Model().IndexEntry(0));
  EXPECT_EQ(Model().FindEntryChar('p', "t"), Model().IndexEntry(3));
  EXPECT_EQ(Model().FindEntryChar('x', "t"), nullptr);
}

TEST_F(FlatListTest, RowsAreDrawnByTheirState) {
  WindowlessPictures()[7] = PNGFile::Solid(8, 8).Write();
  Fill("a b c");
  const KIVRect text = {2, 0, 78, 20};
  lists_->SetEntryTextRect(list_, &text);
  entries_->Select(At(0), true);
  entries_->MakeSeparator(At(1), true);
  EXPECT_FALSE(entries_->IsEnabled(At(1)));
  // Each fill reaches one unit into the next row. The separator has no text, just a line at the
  // middle of its row, 20 + 10 = 30.
  EXPECT_EQ(Paint(), (Lines{"rect 0,0 80,21", "fill 0,0 80,21", "text a", "fill 0,20 80,41",
                            "rect 0,30 80,31", "fill 0,40 80,61", "text c"}));

  entries_->SetPictureID(At(1), 7, nullptr);
  entries_->Enable(At(1), false);
  EXPECT_FALSE(entries_->IsSeparator(At(1)));
  // The picture has ended the separator state, so the icon takes the line's place in the call
  // order.
  EXPECT_EQ(Paint()[4], "icon 8x8 3,21 22,40");
  EXPECT_EQ(painted_[4].style, 3);
  KIVRect moved;
  lists_->GetEntryTextRect(list_, &moved);
  // The text's left edge moves from 2 to 24 to clear the icon, which ends at 22. This rectangle
  // belongs to the list, not to the one entry with a picture.
  EXPECT_EQ(moved.left, 24);

  items_->SetItemStyle(box_, kKIVListStyle_Divided);
  const Lines divided = Paint();
  EXPECT_EQ(Lines(divided.begin(), divided.begin() + 2),
            (Lines{"rect -1,-1 81,20", "rect 0,0 80,19"}));
  EXPECT_EQ(painted_[4].font, kKIVFont_LargeBold);
}

TEST_F(FlatListTest, AnOffscreenListDrawsThroughItsImageOnceThatFits) {
  Fill("a b");
  items_->SetItemStyle(box_, kKIVListStyle_Offscreen);
  lists_->SetDrawProc(list_, [](KIVEntryRef, KIVDrawerRef) {});
  // In the first paint only the second row, at 0,20, goes through the image. In the next both do,
  // with two calls each. A height of 30 makes the 80x20 image unfit, so the pattern starts over.
  EXPECT_EQ(Paint(), (Lines{"fill 0,0 80,20", "image 80x20 0,20"}));
  EXPECT_EQ(Paint().size(), 4u);
  lists_->SetEntryHeight(list_, 30);
  EXPECT_EQ(Paint(), (Lines{"fill 0,0 80,30", "image 80x30 0,30"}));
}

TEST_F(FlatListTest, OnlyATruncatedTextGetsAPopupDisplayWhoseClickSelects) {
  Fill("short much-too-long-for-it");
  const KIVRect text = {2, 0, 78, 20};
  lists_->SetEntryTextRect(list_, &text);
  Paint();
  // The first text fits its rectangle, and the second point is only one unit into the long row, so
  // neither hover selects anything.
  HoverAndClickDisplay({40, 10});
  HoverAndClickDisplay({40, 21});
  EXPECT_EQ(Selected(), "");
  HoverAndClickDisplay({40, 30});
  EXPECT_EQ(Selected(), "much-too-long-for-it");
  EXPECT_EQ(TakeNotes(), "much-too-long-for-it:Intermediate much-too-long-for-it:User");
}

TEST_F(FlatListTest, AClientMayDestroyTheListFromAnyProcedure) {
  // Static, so the procedures can use it without a capture, which a plain function pointer cannot
  // hold.
  static const auto destroy = [] { self_->Classic(self_->box_).GetDialog()->Destroy(); };
  const std::function<void()> cases[] = {
      [&] {
        lists_->SetNotifyProc(list_, [](auto, auto) { destroy(); });
        Click({5, 5});
      },
      [&] {
        lists_->SetNotifyProc(list_, [](auto, auto) { destroy(); });
        Key(kKIVKey_Return);
      },
      [&] {
        // Destroying the dialog also destroys b and runs this procedure again; the check keeps
        // that run from destroying the dialog a second time.
        lists_->SetDestroyProc(list_, [](auto) {
          if (self_->IsLive(self_->box_)) destroy();
        });
        entries_->Destroy(At(0));
      },
      [&] {
        items_->SetItemStyle(box_, kKIVListStyle_Offscreen);
        // Readies the image, so that in the next paint the procedure runs for a row drawn through
        // it.
        Paint();
        lists_->SetDrawProc(list_, [](auto, auto) { destroy(); });
        Paint();
      }};
  for (const auto& run : cases) {
    // The previous case destroyed the dialog, so the list reference and row height have to be set
    // up again too.
    Reopen(kKIVItemType_ListBox);
    list_ = items_->GetList(box_);
    lists_->SetEntryHeight(list_, 20);
    Fill("a b");
    const KIVEntryRef second = At(1);
    run();
    // Both references are stale by now and have to yield zero and null.
    EXPECT_EQ(lists_->NumberOfEntries(list_), 0);
    EXPECT_EQ(entries_->GetList(second), nullptr);
  }
}

TEST_F(FlatListTest, AResourceHandlerFillsTheListThroughItsReference) {
  Fill("old");
  lists_->SetMenuID(list_, client_, kListResourceID + 1, nullptr);
  EXPECT_EQ(All(), "old") << "there is no handler yet";
  HandleListResources([&](void* list) {
    entries_->SetText(lists_->InsertEntry(static_cast<KIVListRef>(list), 0), "new");
  });
  // With a handler in place the old entries are replaced, not added to.
  lists_->SetMenuID(list_, client_, kListResourceID, nullptr);
  EXPECT_EQ(All(), "new");
  EXPECT_EQ(lists_->GetMenuID(list_), kListResourceID);
}

// Each entry is off the list by the time its destroy procedure runs, which may destroy another.
TEST_F(FlatListTest, EmptyingTheListDestroysItsEntriesFromTheFront) {
  // The handler adds nothing, so refilling just empties the list for the next round. The way that
  // destroys the dialog has to come last.
  HandleListResources([](void*) {});
  lists_->SetDestroyProc(list_, [](KIVEntryRef entry) {
    const std::string name = self_->Name(entry);
    self_->notes_.push_back(name + ":" +
                            std::to_string(self_->lists_->NumberOfEntries(self_->list_)));
    // With a off the list, index 1 is c. While refilling, c still counts itself as it goes, hence
    // c:3, and b then leaves only d.
    if (name == "a") self_->entries_->Destroy(self_->At(1));
  });
  // While the dialog goes, a client can no longer destroy entries.
  const std::tuple<const char*, std::function<void()>, const char*> ways[] = {
      {"refilled", [&] { lists_->SetMenuID(list_, client_, kListResourceID, nullptr); },
       "a:3 c:3 b:1 d:0"},
      {"destroyed", [&] { Classic(box_).GetDialog()->Destroy(); }, "a:3 b:2 c:1 d:0"},
  };
  for (const auto& [way, empty, heard] : ways) {
    Fill("a b c d");
    empty();
    EXPECT_EQ(TakeNotes(), heard) << way;
  }
}

// Of the lists here, DestroyMenu accepts just the one made by CreateMenu, and that once. Inserting
// into the popup's list afterwards shows that the refused call left it usable.
TEST_F(FlatListTest, OnlyAMenuIsDestroyedAsOne) {
  const auto* basic = Suite<KIVBasicSuite8>(kKIVBasicSuite, kKIVBasicSuiteVersion);
  KIVListRef menu = nullptr;
  ASSERT_EQ(basic->CreateMenu(&menu), kWRErr_None);
  EXPECT_NE(lists_->InsertEntry(menu, 0), nullptr);
  EXPECT_EQ(basic->DestroyMenu(list_), kWRErr_BadParameter);
  // A popup's own menu list is the popup's to destroy, and stays.
  KIVItem& popup = *Inner().GetDialog()->CreateItem(90, kKIVItemType_PopupMenu, {0, 0, 99, 20},
                                                    nullptr, nullptr, 0);
  const KIVListRef owned = items_->GetList(popup.GetAPIRef());
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(basic->DestroyMenu(owned), kWRErr_BadParameter);
  EXPECT_NE(lists_->InsertEntry(owned, 0), nullptr);
  EXPECT_EQ(basic->DestroyMenu(menu), kWRErr_None);
  EXPECT_EQ(basic->DestroyMenu(menu), kWRErr_BadParameter);
}

TEST_F(FlatListTest, TheLanguageDialogMovesTheCodeBetweenItsListAndItsBuffer) {
  static constexpr std::string_view kArabic = "$$$/LanguageCode/List/Arabic=Arabic (ar)\n";
  KIVDialog& dialog = *Inner().GetDialog();
  KIVItem& item = *dialog.CreateItem(16, kKIVItemType_ListBox, {0, 0, 99, 99}, nullptr, nullptr, 0);
  list_ = items_->GetList(item.GetAPIRef());
  Fill("unmarked");
  // The library's own dictionary, once read, may name a language that has no text by default.
  KIVStoredResourcePool::OfRuntime().RegisterResourceData(
      {kVTGlossaDictionaryFormat, kVTGlossaDictionaryFormatVersion, kiv_, 0}, kArabic.data(),
      kArabic.size());
  KIVUIString read("$$$/Any=");
  KIV::GetStringFromGlossa(kiv_, read);
  lists_->SetMenuID(list_, client_, KIVList::kLanguageMenuID, nullptr);
  std::vector<std::string> names;
  // The language menu is added behind existing entries, so unmarked stays at 0 and the languages
  // start at 1.
  for (int32_t index = 1; index < lists_->NumberOfEntries(list_); ++index) {
    names.push_back(Name(At(index)));
  }
  EXPECT_THAT(names, testing::ElementsAre("Default ()", "Arabic (ar)", "Chinese-Simplified (zh_CN)",
                                          "Chinese-Traditional (zh_TW)",
                                          "English-United Kingdom (en_GB)", "English-USA (en_US)",
                                          "French-France (fr_FR)", "German-Germany (de_DE)",
                                          "Japanese (ja_JP)", "Korean (ko_KR)", "Spanish (es_ES)"));

  // The extra character holds the terminating null. The buffer works both ways: LanguageChangeInit
  // activates the entry with its code, and a user change writes the chosen code back.
  char code[LanguageCodes::kMaxCodeLength + 1] = "fr_FR";
  dialog.SetUserData(code);
  EXPECT_EQ(LanguageChangeInit(dialog.GetAPIRef()), kWRErr_None);
  EXPECT_EQ(Name(lists_->GetActiveEntry(list_)), "French-France (fr_FR)");
  // The code is the part in parentheses. The entry unmarked has none and leaves ja_JP in place,
  // while "Default ()" yields an empty code.
  for (const auto& [index, chosen] : {std::pair{9, "ja_JP"}, {0, "ja_JP"}, {1, ""}}) {
    entries_->Activate(At(index), true);
    entries_->SendNotify(At(index), kKIVNotifier_UserChanged);
    EXPECT_STREQ(code, chosen);
  }
  EXPECT_EQ(LanguageChangeInit(nullptr), kWRErr_BadParameter);
  dialog.Destroy();
}

TEST_F(FlatListTest, OnlyAConfirmedLanguageDialogChangesTheCode) {
  Windowless().build_dialog = [this](KIVDialogRef dialog) {
    list_ = items_->GetList(Add(dialog, 16, kKIVItemType_ListBox));
    lists_->SetMenuID(list_, client_, KIVList::kLanguageMenuID, nullptr);
  };
  Windowless().modal_loop = [this](KIVDialogRef) {
    // This list has neither unmarked nor Arabic in front, so index 9 is Spanish here, not
    // Japanese.
    entries_->Activate(At(9), true);
    entries_->SendNotify(At(9), kKIVNotifier_UserChanged);
  };
  const std::string too_long(300, 'x');
  Runtime().SetLanguageCode(KIVUIString(too_long.c_str()));
  // Cancel comes first because OK overwrites the long code. All 300 characters have to survive it,
  // although an entry was chosen in the dialog.
  for (const auto& [button, expected] :
       {std::pair{kKIVItemID_Cancel, too_long.c_str()}, {kKIVItemID_OK, "es_ES"}}) {
    Windowless().modal_loop_result = button;
    LanguageCodes::PopDialog();
    KIVUIString code;
    Runtime().GetLanguageCode(code);
    EXPECT_STREQ(code.c_str(), expected);
  }
}

TEST_F(FlatListTest, ADoubleByteKeyboardPrefersTheCaseThatWasTyped) {
  Fill("apple Avocado cherry");
  lists_->SelectByText(list_, "A");
  EXPECT_EQ(Selected(), "apple");
  Windowless().script = kKIVScript_Japanese;
  // Under the Japanese script the exact case wins over the earlier apple, but CH still finds
  // cherry, since no entry begins with those capitals.
  for (const auto& [typed, found] : {std::pair{"A", "Avocado"}, {"CH", "cherry"}}) {
    lists_->SelectByText(list_, typed);
    EXPECT_EQ(Selected(), found);
  }
}

TEST_F(FlatListTest, AnEntryRunsTheInitProcedureOnlyWhenAskedAndThrowsItsError) {
  lists_->SetInitProc(list_, [](KIVEntryRef) -> WRErr { return kWRErr_BadParameter; });
  // The failing procedure does not disturb the insertion; its error appears as an exception once
  // DoInit is called.
  Fill("a");
  EXPECT_THROW(Model().IndexEntry(0)->DoInit(), Trellis::WRErrException);
}

TEST_F(FlatListTest, TheBoxDrawsItsFrameOrWipesItOut) {
  const struct {
    int32_t style;
    bool visible;
    Lines drawn;
  } cases[] = {{0, true, {"rect 0,0 9,9"}},
               {0, false, {"rect 0,0 9,9", "rect 1,1 8,8"}},
               {kKIVListStyle_NoFrame, true, {}},
               {kKIVListStyle_NoFrame, false, {"rect 0,0 9,9"}}};
  // A hidden box draws one rectangle more than a visible one: inside the frame at 1,1 8,8 if it
  // has one, otherwise over the full 0,0 9,9. The sizes come from the drawer, not from the box's
  // bounds.
  for (const auto& [style, visible, drawn] : cases) {
    items_->SetItemStyle(box_, style);
    items_->Show(box_, visible);
    RecordingDrawer drawer({0, 0, 9, 9});
    RecordingDrawer::Calls().clear();
    Classic(box_).Draw(drawer);
    EXPECT_EQ(RecordingDrawer::TakeCalls(), drawn) << style << visible;
  }
}

}  // namespace
