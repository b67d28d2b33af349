// The selection, key and layout rules of a flat list, and those of a tree that share their cases.

#include "tests/source/common/lists/FlatListTest.h"
#include "tests/source/common/lists/TreeListTest.h"

namespace {

class FlatListRulesTest : public FlatListTest {};
class TreeLevelRulesTest : public TreeListTest {};

TEST_F(FlatListRulesTest, RowsWidthAndBackgroundFollowTheStyle) {
  Fill("0 1 2 3 4 5 6 7 8 9");
  // Divided rows share a frame line, so one more pixel counts; an undivided row counts from half.
  const struct {
    int32_t style;
    int32_t height;
    // Rows are 20 high. Undivided, (49 + 10) / 20 gives 2 and (50 + 10) / 20 gives 3; divided, (58
    // + 1) / 20 gives 2 and (59 + 1) / 20 gives 3.
    int32_t rows;
  } heights[] = {{0, 49, 2},
                 {0, 50, 3},
                 {kKIVListStyle_Divided, 50, 2},
                 {kKIVListStyle_Divided, 58, 2},
                 {kKIVListStyle_Divided, 59, 3}};
  for (const auto& [style, height, rows] : heights) {
    items_->SetItemStyle(box_, style);
    SizeView(80, height);
    // The list scrolls until its last entry is in view, so the maximum is the ten entries less the
    // rows that fit.
    EXPECT_EQ(Scrollbar().GetMaxIntValue(), 10 - rows) << style << " " << height;
  }

  const struct {
    int32_t style;
    int32_t width;
    // A width of 0 lets the list decide: the view's 80, one more if divided for the shared frame
    // line, or 20 for a tile, as much as a row is high. A width of 30 is used as given.
    int32_t used;
    KIVColor background;
  } widths[] = {{0, 0, 80, kKIVColor_Gray},
                {kKIVListStyle_Divided, 0, 81, kKIVColor_Background},
                {kKIVListStyle_Tile, 0, 20, kKIVColor_Gray},
                {kKIVListStyle_Tile | kKIVListStyle_Divided, 0, 20, kKIVColor_Background},
                {kKIVListStyle_Tile, 30, 30, kKIVColor_Gray}};
  for (const auto& [style, width, used, background] : widths) {
    items_->SetItemStyle(box_, style);
    lists_->SetEntryWidth(list_, width);
    SizeView(80, 60);
    EXPECT_EQ(lists_->GetEntryWidth(list_), used) << style << " " << width;
    KIVRect bounds;
    entries_->GetBoundsRect(At(1), &bounds);
    // Entry 1 stands beside entry 0 among tiles, so its left edge is one entry width; in a plain
    // list it stands below, at 0.
    EXPECT_EQ(bounds.left, style & kKIVListStyle_Tile ? used : 0) << style << " " << width;
    EXPECT_EQ(Model().GetBackgroundColor(), background) << style;
  }
  // The style in force still asks for gray, so this shows that a color set by the client wins.
  lists_->SetBackgroundColor(list_, kKIVColor_Highlight);
  EXPECT_EQ(Model().GetBackgroundColor(), kKIVColor_Highlight);
}

TEST_F(FlatListRulesTest, AToggleTakesASelectedEntryOutOfTheSelectionAndOffActive) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Fill("a b c");
  Click({10, 10});
  // Each row goes on from the one before, beginning with "a" selected. Taking "b" out again leaves
  // "a" selected, but the activation does not fall back to it: no entry is active.
  const std::tuple<int32_t, const char*, const char*> toggles[] = {
      {1, "a b", "b"}, {1, "a", ""}, {0, "", ""}, {2, "c", "c"}};
  for (const auto& [row, selected, active] : toggles) {
    Click({10, row * 20 + 10}, kKIVModifier_Toggle);
    EXPECT_EQ(Selected(), selected) << row;
    EXPECT_EQ(Name(lists_->GetActiveEntry(list_)), active) << row;
  }
}

TEST_F(FlatListRulesTest, ThePopupDisplayOfASelectedEntryChangesNothing) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Fill("short much-too-long-for-it");
  const KIVRect text = {2, 0, 78, 20};
  lists_->SetEntryTextRect(list_, &text);
  Paint();
  entries_->Select(At(0), true);
  entries_->Select(At(1), true);
  // The point lies in the second row, from 20 to 40, whose text is too long for the 76 pixels
  // between 2 and 78. An ordinary click there would leave that entry alone selected and send a
  // note.
  HoverAndClickDisplay({40, 30});
  EXPECT_EQ(Selected(), "short much-too-long-for-it");
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(FlatListRulesTest, UpAndDownStartAtTheTopUnlessExactlyOneEntryIsSelected) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Fill("0 1 2 3 4");
  // With 2 and 3 selected, Up gives 0 and not 1: a key moves from the selection only if that is a
  // single entry, as from 3 to 4 or to 2.
  const std::tuple<std::vector<int32_t>, uint16_t, const char*> cases[] = {
      {{}, kKIVKey_Up, "0"},       {{}, kKIVKey_Down, "0"},     {{2, 3}, kKIVKey_Up, "0"},
      {{2, 3}, kKIVKey_Down, "0"}, {{0, 4}, kKIVKey_Down, "0"}, {{3}, kKIVKey_Down, "4"},
      {{3}, kKIVKey_Up, "2"}};
  for (const auto& [before, key, after] : cases) {
    // Clears what the previous case left, since the number of selected entries decides the
    // outcome.
    for (int32_t index = 0; index < 5; ++index) entries_->Select(At(index), false);
    for (const int32_t index : before) entries_->Select(At(index), true);
    EXPECT_TRUE(Key(key)) << key << " from " << before.size();
    EXPECT_EQ(Selected(), after) << key << " from " << before.size();
  }
}

TEST_F(FlatListRulesTest, TheEndKeysAreLeftToTheDialogOnlyWhenItIsModal) {
  Fill("a");
  const std::pair<uint32_t, bool> cases[] = {
      {0, true},
      {kKIVDialogOption_HasModality, true},
      {kKIVDialogOption_Modal, true},
      {kKIVDialogOption_HasModality | kKIVDialogOption_Modal, false}};
  for (const auto& [options, handled] : cases) {
    Inner().GetDialog()->SetOptions(options);
    for (const uint16_t key : {kKIVKey_Enter, kKIVKey_Return, kKIVKey_Escape}) {
      EXPECT_EQ(Key(key), handled) << options << " " << key;
      // The entry hears of the key in all four cases; only the return value tells the dialog
      // whether the key is left to it.
      EXPECT_EQ(TakeNotes(), "a:User") << options << " " << key;
    }
  }
}

// A click beside the entries takes the activation away in any case, and the selection only with the
// button held. The entry that was active hears of the press, and while the selection stays, the
// first selected one hears of the release too.
TEST_F(FlatListRulesTest, AClickBesideTheEntriesDeselectsOnlyWithTheButtonHeld) {
  SizeView(80, 120);
  Fill("a b c");
  const std::tuple<int32_t, KIVModifiers, const char*, const char*> cases[] = {
      {1, kKIVModifier_None, "b", "b:User b:User"}, {0, kKIVModifier_ButtonHeld, "", "a:User"}};
  for (const auto& [row, modifiers, selected, heard] : cases) {
    Click({10, row * 20 + 10});
    // Drops the notes of the click that set the case up.
    TakeNotes();
    // Three rows of 20 end at 60, so 110 is below the entries but still inside the view of 120.
    Click({10, 110}, modifiers);
    EXPECT_EQ(Selected(), selected) << modifiers;
    EXPECT_EQ(lists_->GetActiveEntry(list_), nullptr) << modifiers;
    EXPECT_EQ(TakeNotes(), heard) << modifiers;
  }
}

// Only the level's active entry, here the parent of the one clicked, hears of it.
TEST_F(TreeLevelRulesTest, AClickBesideTheEntriesDeselectsOnlyWithTheButtonHeld) {
  Build("A ( a b ) c");
  const std::tuple<const char*, KIVModifiers, const char*> cases[] = {
      {"b", kKIVModifier_None, "b"}, {"a", kKIVModifier_ButtonHeld, ""}};
  for (const auto& [name, modifiers, selected] : cases) {
    ClickOn(name);
    TakeNotes();
    // The four entries take up 80 at most, so 190 is below them all.
    Click({70, 190}, modifiers);
    EXPECT_EQ(Selected(), selected) << modifiers;
    EXPECT_EQ(lists_->GetActiveEntry(root_), nullptr) << modifiers;
    EXPECT_EQ(TakeNotes(), "A:User") << modifiers;
  }
}

// Afterwards an extending click has no anchor to reach back to, and selects its own entry alone.
TEST_F(TreeLevelRulesTest, AnEntryThatLeavesItsLevelTakesTheAnchorWithIt) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Build("A ( a b ) B ( c d ) e f");
  // An unlinked entry is no longer destroyed with its list, so both are kept here and destroyed at
  // the end.
  KIVListEntryRef unlinked[2] = {};
  const std::tuple<const char*, const char*, std::function<void()>> ways[] = {
      {"a", "its parent unlinked", [&] { unlinked[0] = lists_->UnlinkEntry(root_, 0); }},
      {"c", "unlinked", [&] { unlinked[1] = lists_->UnlinkEntry(Below("B"), 0); }},
      {"d", "moved", [&] { lists_->InsertGivenEntry(root_, E("d"), kKIVEntryIndex_End); }},
  };
  // The ways share one tree and depend on their order: once A is gone, B leads the root level, and
  // with c unlinked only d is left below B to be moved.
  for (const auto& [anchor, way, leave] : ways) {
    ClickOn("f");
    ClickOn(anchor);
    leave();
    // In the last case the root level holds B, e, f and d. An anchor kept at d would make this
    // click select e, f and d.
    ClickOn("e", kKIVModifier_Extend);
    EXPECT_EQ(Selected(), "e") << anchor << " " << way;
  }
  for (const KIVListEntryRef entry : unlinked) entries_->Destroy(entry);
}

TEST_F(TreeLevelRulesTest, TheFirstRowInViewStaysWhenAnEntryLeaves) {
  SizeView(80, 70);
  Build("0 1 2 3 4 5 6 7 8 9");
  ScrollTo(60);
  // Rows are 20 high, so scrolling by 60 puts entry 3 at the top.
  ASSERT_EQ(Model().GetStartIndex(), 3);
  std::vector<KIVListEntryRef> unlinked;
  // The indexes count what the steps before have left. With 3 gone, 4 moves up to index 3 and to
  // the top of the view, and 5 is at index 4. When 0 and then 1 leave from above the view, the
  // start index drops to 2 and to 1, so that 4 stays where it is.
  const std::tuple<const char*, std::function<void()>, int32_t> ways[] = {
      {"3 removed", [&] { lists_->RemoveEntry(root_, 3); }, 3},
      {"5 removed", [&] { lists_->RemoveEntry(root_, 4); }, 3},
      {"0 unlinked", [&] { unlinked.push_back(lists_->UnlinkEntry(root_, 0)); }, 2},
      {"1 removed", [&] { lists_->RemoveEntry(root_, 0); }, 1},
  };
  for (const auto& [way, leave, start] : ways) {
    leave();
    EXPECT_EQ(Model().GetStartIndex(), start) << way;
    EXPECT_EQ(Top("4"), 0) << way;
  }
  for (const KIVListEntryRef entry : unlinked) entries_->Destroy(entry);

  // An emptied level is off the start path, however it was emptied.
  HandleListResources([](void*) {});
  // The resource handler set above adds no entries, so filling the list from the resource leaves
  // it empty.
  const std::pair<const char*, std::function<void()>> empties[] = {
      {"every entry removed",
       [&] {
         while (lists_->NumberOfEntries(root_) > 0) lists_->RemoveEntry(root_, 0);
       }},
      {"refilled with nothing",
       [&] { lists_->SetMenuID(root_, client_, kListResourceID, nullptr); }},
  };
  for (const auto& [way, empty] : empties) {
    Build("0 1 2 3 4 5 6 7 8 9");
    ScrollTo(60);
    // The start must be on an entry first; otherwise the off path result would not show that
    // emptying the level caused it.
    ASSERT_EQ(Model().GetStartIndex(), 3) << way;
    empty();
    EXPECT_EQ(Model().GetStartIndex(), KIVHierarchyList::kStart_OffPath) << way;
  }
}

// Each row starts from the list "a b c d e f g h i j", with its view scrolled to the top.
class FlatListMainPathsTest : public FlatListTest {
 public:
  // With false the rows do not bring up their full text on their own, which
  // FlatListWithoutPopupsTest relies on.
  explicit FlatListMainPathsTest(bool row_popups = true) : FlatListTest(row_popups) {}
  // One case: observe acts on the list and returns what it saw as a single string, which is
  // compared with expected; rule names the case when they differ.
  struct Row {
    const char* rule;
    std::function<std::string()> observe;
    const char* expected;
  };
  void Run(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      // Run resets before each row, so a row may leave its entries, selection and modality as they
      // are.
      Restart();
      EXPECT_EQ(row.observe(), row.expected) << row.rule;
    }
  }
  // Puts back the entries, the active item, the modality, the style, the entry width, the size and
  // the notes. The action mask and the enabled and shown states are not among them, so a row that
  // changes those has to restore them itself.
  void Restart(int32_t style = kKIVListStyle_MultiSelect) {
    while (lists_->NumberOfEntries(list_) > 0) lists_->RemoveEntry(list_, 0);
    if (const ZEL::Held<KIVItem> active = KIVDialog::GetCurrentActiveItem())
      active->Activate(false);
    Inner().GetDialog()->SetIsModal(false);
    // Cleared so that a row can tell whether its own press made the box the last active item.
    Inner().GetDialog()->SetLastActiveItem(nullptr);
    items_->SetItemStyle(box_, style);
    lists_->SetEntryWidth(list_, 0);
    SizeView(80, 120);
    Fill("a b c d e f g h i j");
    TakeNotes();
  }
  // What is selected, the active entry, whether the box is the active item, and what was heard.
  std::string State() {
    const bool box_active = KIVDialog::GetCurrentActiveItem() == &Inner();
    // Reading the state also takes the notes, so a second call with nothing in between reports
    // none.
    return Selected() + " | " + Name(lists_->GetActiveEntry(list_)) + " | " +
           (box_active ? "box active" : "box inactive") + " | " + TakeNotes();
  }
  // Gives the left and the top edge together, as in "54,0", so that a wrap to the next row shows.
  std::string Left(int32_t index) {
    KIVRect bounds = {};
    entries_->GetBoundsRect(At(index), &bounds);
    return std::to_string(bounds.left) + "," + std::to_string(bounds.top);
  }
  // Hovers over the row and clicks the full text if it comes up, which selects the entry; the full
  // text gives the list the focus.
  std::string Hover(const char* text, KIVRect text_rect) {
    // Only entry 0 gets the text, and the point used below lies in its row, from 0 to 20.
    entries_->SetText(At(0), text);
    lists_->SetEntryTextRect(list_, &text_rect);
    Paint();
    HoverAndClickDisplay({40, 10});
    const bool focused = KIVDialog::GetCurrentActiveItem() == &Inner();
    // An empty result means that no full text came up to be clicked, since hovering alone selects
    // nothing.
    return Selected() + (focused ? " focused" : "");
  }
};

TEST_F(FlatListMainPathsTest, TheListCountsItsTilesAndShowsWhatIsInView) {
  Run({
      {"tiles 27 wide, three in a divided row",
       [&] {
         items_->SetItemStyle(box_, kKIVListStyle_Tile | kKIVListStyle_Divided);
         // Three tiles of 27 need 81. The shared frame line grants a divided row the one pixel
         // that the view of 80 lacks, so entry 2 still fits at 54 and entry 3 begins the next row.
         lists_->SetEntryWidth(list_, 27);
         SizeView(80, 120);
         return Left(2) + " " + Left(3);
       },
       "54,0 0,20"},
      {"tiles 27 wide, two in an undivided row",
       [&] {
         items_->SetItemStyle(box_, kKIVListStyle_Tile);
         // Without a shared line only 80 / 27 = 2 tiles fit, and entry 2 already wraps.
         lists_->SetEntryWidth(list_, 27);
         SizeView(80, 120);
         return Left(2);
       },
       "0,20"},
      {"the view starts below an entry",
       [&] {
         // Three rows fit, so from entry 5 on the view holds 5, 6 and 7; entries 4 and 8 are the
         // nearest ones outside it.
         SizeView(80, 60);
         ScrollTo(5);
         return std::to_string(entries_->IsInBounds(At(4))) +
                std::to_string(entries_->IsInBounds(At(5))) +
                std::to_string(entries_->IsInBounds(At(7))) +
                std::to_string(entries_->IsInBounds(At(8)));
       },
       "0110"},
      {"a picture leaves a square, and the text its right margin",
       [&] {
         // The picture takes a square of the row height, 20, at the left; at the right a margin of
         // 2 turns 80 into 78.
         entries_->SetPictureID(At(0), 7, nullptr);
         KIVRect text = {};
         lists_->GetEntryTextRect(list_, &text);
         return std::to_string(text.left) + "," + std::to_string(text.right);
       },
       "20,78"},
      {"the scroll bar is let go when the list dies",
       [&] {
         const ZEL::Held<KIVItem> scrollbar = &Scrollbar();
         // This row has to stay the last one: it destroys the inner item that the next Restart
         // would work on. The scroll bar is held separately so that it can still be asked
         // afterwards.
         Inner().Destroy();
         return std::to_string(scrollbar->GetUserData() == nullptr) +
                std::to_string(scrollbar->GetNotifyProc() == nullptr);
       },
       "11"},
  });
}

TEST_F(FlatListMainPathsTest, KeysAndMovesChangeOnlyWhatTheyMay) {
  const auto key = [&](uint16_t key) {
    // The key is pressed in a statement of its own because the operands of + have no fixed order,
    // and the state must be read after the key.
    const bool handled = Key(key);
    return std::to_string(handled) + " " + State();
  };
  Run({
      {"the pointer moving, coming in and going out over the empty area",
       [&] {
         const uint32_t mask = items_->GetMask(box_);
         // Enter and leave are added to the mask so that the box gets them; the old mask is put
         // back before the row ends.
         items_->SetMask(box_, mask | kKIVActionMask_Enter | kKIVActionMask_Leave);
         Click({10, 30});
         TakeNotes();
         for (const KIVAction action : {kKIVAction_Move, kKIVAction_Enter, kKIVAction_Leave}) {
           // Ten rows of 20 end at 200, so 210 is beyond the last entry.
           Script(Inner()).Step(action, {10, 210}, kKIVMouseState_Up);
         }
         items_->SetMask(box_, mask);
         return State();
       },
       "b | b | box inactive | "},
      {"Left and Right in one column",
       [&] {
         Restart(0);
         Click({10, 30});
         TakeNotes();
         // Pressed ahead of Right and kept, so the "00" in the result says that Left and then
         // Right went unhandled.
         const std::string left = std::to_string(Key(kKIVKey_Left));
         return left + key(kKIVKey_Right);
       },
       "00 b | b | box inactive | "},
      {"Return deactivates the box",
       [&] {
         // In a modal dialog the click makes the box the active item, which gives Return something
         // to take away.
         Inner().GetDialog()->SetIsModal(true);
         Click({10, 30});
         TakeNotes();
         return key(kKIVKey_Return);
       },
       "1 b | b | box inactive | b:User"},
      {"character 0",
       [&] {
         Click({10, 30});
         TakeNotes();
         return key(kKIVKey_None);
       },
       "1 b | b | box inactive | "},
  });
  // Equal texts: the neighbour found is the earlier one, whether it is greater or the greatest.
  for (const auto& [names, prefix, index] :
       {std::tuple{"x y y", "xa", 1}, {"a b b", "c", 1}, {"y y", "a", 0}}) {
    Restart();
    while (lists_->NumberOfEntries(list_) > 0) lists_->RemoveEntry(list_, 0);
    Fill(names);
    // No entry begins with the prefix. After "xa" the next greater text is "y", first found at 1;
    // nothing is greater than "c", so the greatest, "b", is taken, again at 1; after "a" comes "y"
    // at 0.
    lists_->SelectByText(list_, prefix);
    EXPECT_EQ(entries_->GetIndex(lists_->IndexSelectedEntry(list_, 0)), index) << names;
  }
}

TEST_F(FlatListMainPathsTest, ClicksSetTheSelectionTheActiveEntryAndTheActiveItem) {
  Run({
      {"an extending click",
       [&] {
         Click({10, 10});
         // The point lies in the third row, so the span from "a" takes in "b" as well, which is
         // selected but hears nothing.
         Click({10, 50}, kKIVModifier_Extend);
         return State();
       },
       "a b c | c | box inactive | a:Intermediate c:Intermediate"},
      {"a toggling and an extending click in a single-select list",
       [&] {
         std::string states;
         for (const KIVModifiers modifiers : {kKIVModifier_Toggle, kKIVModifier_Extend}) {
           // Style 0 allows a single selection, so both modifiers act like a plain click and "c"
           // replaces "a".
           Restart(0);
           Click({10, 10});
           TakeNotes();
           Click({10, 50}, modifiers);
           states += State() + "; ";
         }
         return states;
       },
       "c | c | box inactive | c:Intermediate; c | c | box inactive | c:Intermediate; "},
      {"an extending click on the active entry",
       [&] {
         Click({10, 30});
         TakeNotes();
         Click({10, 30}, kKIVModifier_Extend);
         return State();
       },
       "b | b | box inactive | "},
      {"a press in a modal dialog",
       [&] {
         Inner().GetDialog()->SetIsModal(true);
         Click({10, 30});
         return State();
       },
       "b | b | box active | b:Intermediate"},
      {"a press handed on to the next row",
       [&] {
         Script script(Inner());
         // The press is addressed to entry 0 although its point lies in the second row; the entry
         // under the point, "b", has to take it.
         script.SetTarget(Model().IndexEntry(0));
         script.Step(kKIVAction_ButtonDown, {10, 30}, kKIVMouseState_Up);
         const bool last = Inner().GetDialog()->GetLastActiveItem() == &Inner();
         return State() + (last ? " last active" : "");
       },
       "b | b | box inactive | b:Intermediate last active"},
      {"a press beside the entries in a modal dialog",
       [&] {
         Inner().GetDialog()->SetIsModal(true);
         Click({10, 210});
         return State();
       },
       " |  | box active | "},
      {"a press in a palette",
       [&] {
         // The box is active beforehand, and outside a modal dialog the press ends with it
         // inactive again.
         Classic(box_).Activate(true);
         Click({10, 30});
         return State();
       },
       "b | b | box inactive | b:Intermediate"},
      {"a disabled box",
       [&] {
         items_->Enable(box_, false);
         // Disabling the box must reach the item inside it, after which neither the click nor the
         // key may select anything.
         const bool inner_enabled = Inner().IsEnabled();
         Click({10, 30});
         const bool keyed = Key(kKIVKey_Down);
         items_->Enable(box_, true);
         return std::to_string(inner_enabled) + std::to_string(keyed) + " " + Selected();
       },
       "00 "},
      {"a hidden box",
       [&] {
         items_->Show(box_, false);
         const std::string shown = std::to_string(Inner().IsVisible()) +
                                   std::to_string(Scrollbar().IsVisible()) +
                                   std::to_string(Key(kKIVKey_Down));
         // Shown again before the row ends, for the rows that follow.
         items_->Show(box_, true);
         return shown + " " + Selected();
       },
       "000 "},
      {"activation after a type-in",
       [&] {
         Type("c");
         Classic(box_).Activate(true);
         TakeNotes();
         // The notes so far are gone, so this shows that losing the activation does not report the
         // typed choice once more.
         Classic(box_).Activate(false);
         return State();
       },
       "c | c | box inactive | "},
      {"a text exactly as wide as its room",
       [&] {
         // Twelve characters fill the room between 4 and 78 to the last pixel, and that already
         // brings up the full text; the eleven characters of the next row do not.
         return Hover("abcdefghijkl", {4, 0, 78, 20});
       },
       "abcdefghijkl focused"},
      {"a text narrower than its room",
       [&] {
         return Hover("abcdefghijk", {4, 0, 78, 20});
       },
       ""},
  });
}

class FlatListWithoutPopupsTest : public FlatListMainPathsTest {
 public:
  FlatListWithoutPopupsTest() : FlatListMainPathsTest(false) {}
};

TEST_F(FlatListWithoutPopupsTest, NoTextIsShownInFullUnlessTheHostAsks) {
  Restart();
  // The text is far too wide for the 76 pixels it has, so with row popups on this same hover would
  // select the entry and give the list the focus.
  EXPECT_EQ(Hover("much-too-long-for-it", {2, 0, 78, 20}), "");
}

}  // namespace
