// Rules of a tree's selection, keys, view and entries that a client or a user can see.

#include "tests/source/common/lists/TreeListTest.h"

namespace {

// Drives a tree list with clicks, keys and client calls, then compares what it shows as short
// strings of entry names, row tops and scroll bar values. A test builds its tree from a text in
// which brackets enclose a child level, and finds entries again by name. Rules that need one tree
// are written out step by step; those that need many small trees go through a table, where a fresh
// box is made before each row's steps run and yield one string. Rows are 20 units high and the
// view is 80 wide unless a test changes them, and the expected numbers follow from that.
class TreeListRulesTest : public TreeListTest {
 public:
  // A track procedure that gives every action the same answer.
  static KIVBoolean Answer(KIVListEntryRef, KIVTrackerRef) { return answer_; }
  // Static because Answer is a plain function without captures; a test sets it just before the key
  // that calls the procedure.
  static inline KIVBoolean answer_ = false;

  // Removes from index 0 until the count is zero, so a loop can build the same names again in the
  // same box and have each of them stand for one entry.
  void Empty() {
    while (lists_->NumberOfEntries(root_) > 0) lists_->RemoveEntry(root_, 0);
  }

  // Gives an empty string when the root level has no anchor, so a lost anchor can be compared like
  // any other result.
  std::string Anchor() {
    const KIVListEntry* const entry = Model().GetMultiSelectAnchor();
    return entry ? Name(entry->GetAPIRef()) : std::string();
  }

  // A rule, what the tree should show, and the steps that build the tree and read it.
  struct Row {
    // Printed when the row fails, as the rows of a table share one expectation.
    const char* rule;
    const char* expected;
    // Runs once, after the box is renewed, so it has to set every style, width and size it relies
    // on.
    std::function<std::string()> observe;
  };
  void ExpectRows(const std::vector<Row>& rows) {
    for (const auto& [rule, expected, observe] : rows) {
      // Comes before the steps so that styles, flags and active entries of one row cannot reach
      // the next. The steps read box_ and root_ when they run and not when the table is written,
      // and so they find the new box.
      Renew();
      EXPECT_EQ(observe(), expected) << rule;
    }
  }
};

TEST_F(TreeListRulesTest, DeselectingAllReachesCollapsedLevelsAndDropsAMultipleSelectionsAnchor) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Build("A ( a b ) B ( c d ) e");
  ClickOn("a");
  ClickOn("d", kKIVModifier_Extend);
  // The range from a to d has selected a, b, c and d. Collapsing B now puts c and d out of sight,
  // where DeselectAll still has to reach them.
  entries_->ExpandHierarchy(E("B"), false);
  lists_->DeselectAll(root_);
  EXPECT_EQ(Selected(), "");
  entries_->ExpandHierarchy(E("B"), true);
  // With a still the anchor, this would select a b c d e. Just e shows that the anchor went with
  // the selection.
  ClickOn("e", kKIVModifier_Extend);
  EXPECT_EQ(Selected(), "e") << "there was no anchor to extend from";

  // A level that selects one entry at a time leaves the tree's anchor alone.
  Model("a").GetList()->SetMultiSelect(false);
  lists_->DeselectAll(Below("A"));
  // The anchor is e from the click above, so the range runs back from e to b and takes in c and d
  // of the other level.
  ClickOn("b", kKIVModifier_Extend);
  EXPECT_EQ(Selected(), "b c d e");
}

TEST_F(TreeListRulesTest, ClearingTheActivePathPassesOverCollapsedLevels) {
  Build("A ( a ) B ( b ) c");
  ClickOn("b");
  // b stays the active entry of its level when that level is collapsed; the last line relies on
  // it.
  entries_->ExpandHierarchy(E("B"), false);
  // Gives A's expanded level an active entry too, so that the click on c has one level to clear
  // and one to pass over.
  ClickOn("a");
  ClickOn("c");
  EXPECT_EQ(lists_->GetActiveEntry(root_), E("c"));
  EXPECT_EQ(lists_->GetActiveEntry(Below("A")), nullptr);
  EXPECT_EQ(lists_->GetActiveEntry(Below("B")), E("b"));
}

TEST_F(TreeListRulesTest, SelectingActivatesOnlyWhereOneEntryIsSelectedAtATime) {
  for (const auto& [style, active] : {std::pair{0, "b"}, {kKIVListStyle_MultiSelect, ""}}) {
    // A new box for each style, as the active entry of the first pass would otherwise show up in
    // the second. root_ belongs to the old box and has to be fetched again.
    Reopen(kKIVItemType_HierarchyListBox);
    root_ = items_->GetHierarchyList(box_);
    items_->SetItemStyle(box_, style);
    Build("a b");
    entries_->Select(E("b"), true);
    // Deselecting b shows that being active outlasts being selected: with style 0 b is still the
    // active entry, and with multiple selection it never became one.
    entries_->Select(E("b"), false);
    EXPECT_EQ(Name(lists_->GetActiveEntry(root_)), active) << style;
  }
}

TEST_F(TreeListRulesTest, PickingPassesOverDisabledEntries) {
  Build("a b c");
  entries_->Enable(E("b"), false);
  for (const auto& [name, picked] : {std::pair{"a", "a"}, {"b", ""}, {"c", "c"}}) {
    // Aims at the middle of each row: 10, 30 and 50 for a, b and c.
    const KIVPoint point = {50, Top(name) + 10};
    EXPECT_EQ(Name(lists_->PickEntry(root_, &point)), picked) << name;
  }
  // A click takes the same path as a pick and finds no entry to select on the disabled row.
  ClickOn("b");
  EXPECT_EQ(Selected(), "");
}

TEST_F(TreeListRulesTest, ALayoutShowsTheFirstSelectedEntryAfterTheLast) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Build("0 1 2 3 4 5 6 7 8 9");
  for (const char* name : {"1", "6"}) entries_->Select(E(name), true);
  // Row 1 lies at 20 to 40 and row 6 at 120 to 140, so a view of 70 cannot hold both. Bringing in
  // 6 first and 1 after it leaves the view at row 1 with the value 20; the other order would end
  // further down.
  SizeView(80, 70);
  EXPECT_EQ(Model().GetStartIndex(), 1);
  EXPECT_EQ(Top("1"), 0);
  EXPECT_EQ(Scrollbar().GetIntValue(), 20);
}

// The value stays where it was, and the rows move under it.
TEST_F(TreeListRulesTest, ANewRowHeightResizesTheScrollBarAndStartsTheViewAtItsValue) {
  SizeView(80, 70);
  Build("0 1 2 3 4 5 6 7 8 9");
  ScrollTo(60);
  // Ten rows of 30 are 300 high. Less the view of 70 that leaves 230, which goes up to the next
  // whole row, 240. The value 60 lay at row 3 before and lies at 60 / 30 = 2 now.
  lists_->SetEntryHeight(root_, 30);
  EXPECT_EQ(Scrollbar().GetMaxIntValue(), 240);
  EXPECT_EQ(Scrollbar().GetIntValue(), 60);
  EXPECT_EQ(Model().GetStartIndex(), 2);
  EXPECT_EQ(Top("2"), 0);
}

// A click on a selected entry changes nothing. An extended click on the anchor itself selects the
// anchor alone, and reports no change, as it makes no range.
TEST_F(TreeListRulesTest, AClickOnTheSelectionKeepsItAndAnExtendedOneOnTheAnchorSelectsItAlone) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Build("a b c d e");
  const auto expect = [&](const char* name, KIVModifiers modifiers, const char* selected,
                          const char* heard) {
    ClickOn(name, modifiers);
    EXPECT_EQ(Selected(), selected) << name << " " << modifiers;
    // The notes are taken after each click, so every expectation hears its own click alone.
    EXPECT_EQ(TakeNotes(), heard) << name << " " << modifiers;
  };
  expect("b", kKIVModifier_None, "b", "b:Intermediate");
  expect("d", kKIVModifier_Extend, "b c d", "d:Intermediate");
  // c is selected already, so the plain click keeps b c d and leaves the anchor at b, though c
  // still hears of the click. The next two lines extend from b and would select other entries if
  // the anchor had moved to c.
  expect("c", kKIVModifier_None, "b c d", "c:Intermediate");
  expect("b", kKIVModifier_Extend, "b", "");
  expect("e", kKIVModifier_Extend, "b c d e", "e:Intermediate");
}

TEST_F(TreeListRulesTest, AKeyTrackProcedureThatAnswers0LetsTheKeysMoveTheSelection) {
  Build("a b c");
  lists_->SetTrackProc(root_, Answer);
  // False hands the key on to the list, which moves from a to b. True counts as the procedure's
  // own handling, and a stays selected.
  for (const auto& [answer, selected] : {std::pair{false, "b"}, {true, "a"}}) {
    answer_ = answer;
    // Each pass starts from a alone; otherwise the second one would begin at b, where the first
    // one ended.
    lists_->DeselectAll(root_);
    entries_->Select(E("a"), true);
    // The key counts as used either way, whether the procedure or the list has dealt with it.
    EXPECT_TRUE(Key(kKIVKey_Down)) << answer;
    EXPECT_EQ(Selected(), selected) << answer;
  }
}

TEST_F(TreeListRulesTest, OnlyAReleaseWithoutModifiersRenames) {
  items_->SetItemStyle(box_, kKIVListStyle_EditableText);
  Build("a b");
  KIVItem& edit_box = *Classic(box_).GetChildItem(KIVHierarchyListBox::kChild_EditBox);
  for (const KIVModifiers modifiers :
       {kKIVModifier_Extend, kKIVModifier_Toggle, kKIVModifier_DoubleClick}) {
    ClickOn("b", modifiers);
    // The edit box opens a short time after the release, so without the wait it would still be
    // hidden whatever the click had done.
    Wait(1);
    EXPECT_FALSE(edit_box.IsVisible()) << modifiers;
  }
  ClickOn("b");
  Wait(1);
  EXPECT_TRUE(edit_box.IsVisible());
}

TEST_F(TreeListRulesTest, AnEntryWithAHiddenNameStaysExpanded) {
  // Hiding the name takes away the row that could expand H again, so its children have to stay in
  // view whichever of the two calls comes first.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"collapsed after", [&] { entries_->ExpandHierarchy(E("H"), false); }},
      {"collapsed before",
       [&] {
         // The loop has already hidden the name. Showing it again lets H really collapse, and
         // hiding it afterwards has to expand it.
         entries_->HideEntryName(E("H"), false);
         entries_->ExpandHierarchy(E("H"), false);
         entries_->HideEntryName(E("H"), true);
       }},
  };
  for (const auto& [way, collapse] : ways) {
    Build("H ( a b ) c");
    entries_->HideEntryName(E("H"), true);
    collapse();
    EXPECT_TRUE(entries_->IsHierarchyExpanded(E("H"))) << way;
    // H has no row of its own, so a is at 0, b at 20 and c at 40. A collapsed H would leave c at
    // 0.
    EXPECT_EQ(Top("c"), 40) << way;
    Empty();
  }
}

TEST_F(TreeListRulesTest, ExpandingAndCollapsingFitTheScrollBarToTheTree) {
  SizeView(80, 70);
  Build("A ( a b c d e ) B C");
  ScrollTo(100);
  ASSERT_EQ(Scrollbar().GetIntValue(), 100);
  // Eight rows are 160 high and overflow the view of 70. Collapsed, A, B and C take 60 and fit, so
  // the bar is disabled and its value returns to 0.
  entries_->ExpandHierarchy(E("A"), false);
  EXPECT_FALSE(Scrollbar().IsEnabled());
  EXPECT_EQ(Scrollbar().GetIntValue(), 0);
  EXPECT_EQ(Top("A"), 0);
  entries_->ExpandHierarchy(E("A"), true);
  EXPECT_TRUE(Scrollbar().IsEnabled());
  // 160 less 70 is 90, and the next whole row is 100.
  EXPECT_EQ(Scrollbar().GetMaxIntValue(), 100);
}

// The scroll bar's value stays, and so the view starts at the row that now lies there.
TEST_F(TreeListRulesTest, HidingOrShowingTheNameOfTheFirstEntryInViewMovesTheView) {
  SizeView(80, 70);
  // Hiding X moves x3 from 100 up to 80, where x2 was. Showing X puts its row at 40, where x1 was,
  // and moves the others down by 20.
  const std::tuple<bool, int32_t, const char*> cases[] = {{true, 80, "x3"}, {false, 40, "X"}};
  for (const auto& [hide, value, first] : cases) {
    Build("0 1 X ( x1 x2 x3 ) 5 6 7 8");
    // Puts the name in the opposite state first, so that the call after the scroll is a real
    // change.
    entries_->HideEntryName(E("X"), !hide);
    ScrollTo(value);
    entries_->HideEntryName(E("X"), hide);
    EXPECT_EQ(Top(first), 0) << first;
    EXPECT_EQ(Scrollbar().GetIntValue(), value) << first;
    Empty();
  }
}

TEST_F(TreeListRulesTest, TheArrowIsAsWideAsTheIndentationOrElseAsTheRowIsHigh) {
  Build("A ( a )");
  // A height of 25 differs from both indentations, so the width of the arrow tells which of the
  // two it was taken from.
  lists_->SetEntryHeight(root_, 25);
  for (const auto& [indentation, width] : {std::pair{12, 12}, {0, 25}}) {
    lists_->SetIndentationWidth(root_, indentation);
    KIVRect arrow = {};
    entries_->GetExpandArrowLocalRect(E("A"), &arrow);
    EXPECT_EQ(arrow, (NRect{0, 0, width, 25})) << indentation;
  }
}

// Each row of a table builds its tree in a fresh box, and reads what its steps leave there.
TEST_F(TreeListRulesTest, ALevelKeepsItsActiveEntryAndAnchorAndPassesItsSettingsDown) {
  ExpectRows({
      {"an unlinked entry is no longer active", "",
       [&] {
         Build("A ( a ) b c");
         ClickOn("c");
         // Index 2 counts entries of the root level alone: A, b, c. The child a is not among them.
         const KIVListEntryRef unlinked = lists_->UnlinkEntry(root_, 2);
         const std::string active = Name(lists_->GetActiveEntry(root_));
         // An unlinked entry belongs to no level, so nothing else destroys it. The name is read
         // before this.
         entries_->Destroy(unlinked);
         return active;
       }},
      {"the anchor leaves with the entry above it", "",
       [&] {
         items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
         Build("A ( a ) b");
         ClickOn("a");
         // Index 0 is A, and a leaves the tree with it although it was not unlinked itself.
         const KIVListEntryRef unlinked = lists_->UnlinkEntry(root_, 0);
         const std::string anchor = Anchor();
         entries_->Destroy(unlinked);
         return anchor;
       }},
      {"a new level selects as its parent and takes its mask and row height", "1 255 30",
       [&] {
         Build("A ( a ) b c");
         items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
         lists_->SetMask(root_, 255);
         lists_->SetEntryHeight(root_, 30);
         // The settings are made on the root level first, as the new level takes them over when it
         // is created.
         const KIVHierarchyListRef child = entries_->CreateChildList(E("c"));
         // Enters the new entry under a name, through which the model of its level can be reached
         // below.
         named_["x"] = lists_->InsertEntry(child, kKIVEntryIndex_End);
         return std::to_string(Model("x").GetList()->IsMultiSelect()) + " " +
                std::to_string(lists_->GetMask(child)) + " " +
                std::to_string(lists_->GetEntryHeight(child));
       }},
  });
}

TEST_F(TreeListRulesTest, KeysSetTheAnchorAndTheActiveLeafLiesInExpandedLevels) {
  ExpectRows({
      {"a key move makes its entry the anchor", "b | b",
       [&] {
         items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
         Build("A ( a ) b c");
         ClickOn("a");
         // From a, Down goes to b, the next row, and the anchor has to follow from a to b.
         Key(kKIVKey_Down);
         return Selected() + " | " + Anchor();
       }},
      {"a collapsed level's active entry is no active leaf", "a A",
       [&] {
         Build("A ( a ) b");
         ClickOn("a");
         const std::string expanded = Name(lists_->GetActiveLeafEntry(root_));
         // a remains the active entry of its level, but the search for the leaf stops at the
         // collapsed A and answers A itself.
         entries_->ExpandHierarchy(E("A"), false);
         return expanded + " " + Name(lists_->GetActiveLeafEntry(root_));
       }},
  });
}

TEST_F(TreeListRulesTest, EveryLevelIsLaidOutAndAnEntryIsPickedAndShownByItsOwnRow) {
  ExpectRows({
      {"a new width lays out the tiles of every level", "4 2",
       [&] {
         items_->SetItemStyle(box_, kKIVListStyle_Tile);
         // Tiles of 20 give 80 / 20 = 4 in a row at first, and 40 / 20 = 2 after the view is
         // narrowed. The level read is A's and not the root, which tiles nothing while a level
         // lies below it.
         lists_->SetEntryWidth(root_, 20);
         Build("A ( x y z )");
         const int32_t before = Model("x").GetList()->EntriesPerRow();
         SizeView(40, 200);
         return std::to_string(before) + " " +
                std::to_string(Model("x").GetList()->EntriesPerRow());
       }},
      {"a leaf is picked one unit to the right of the point", "a|",
       [&] {
         Build("a b");
         const auto pick = [&](int32_t h) {
           // The point -1 is looked up at 0, the first unit of the row, and 80 at 81, beyond its
           // right edge.
           const KIVPoint point = {h, 10};
           return Name(lists_->PickLeafEntry(root_, &point));
         };
         return pick(-1) + "|" + pick(80);
       }},
      {"an entry is brought into view by its own row unless its children are unselectable", "3 5",
       [&] {
         SizeView(80, 70);
         Build("0 1 2 3 4 A ( a b c ) 5");
         // A's own row lies at 100 to 120, and starting at row 3 shows 60 to 130. With
         // unselectable children the whole block from 100 to 180 counts; it is higher than the
         // view, so the view starts at A, row 5.
         entries_->MakeInBounds(E("A"));
         const int32_t selectable = Model().GetStartIndex();
         // Returns to the top, so that the second answer does not depend on the scroll made by the
         // first.
         ScrollTo(0);
         entries_->EnableChildSelection(E("A"), false);
         entries_->MakeInBounds(E("A"));
         return std::to_string(selectable) + " " + std::to_string(Model().GetStartIndex());
       }},
  });
}

TEST_F(TreeListRulesTest, AnEntryTakesClicksKeysAndTextsAsItsRowAndLevelAllow) {
  // Answers "1" if the edit box is open after the action and the wait, and "0" if it is not.
  const auto renames = [&](std::function<void()> act) {
    act();
    Wait(1);
    return std::to_string(
        Classic(box_).GetChildItem(KIVHierarchyListBox::kChild_EditBox)->IsVisible());
  };
  ExpectRows({
      {"a toggle that selects makes the anchor", "a c | c",
       [&] {
         items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
         Build("A ( a ) b c");
         ClickOn("a");
         ClickOn("c", kKIVModifier_Toggle);
         return Selected() + " | " + Anchor();
       }},
      {"a level without levels below may forbid them and tiles again", "9 4",
       [&] {
         items_->SetItemStyle(box_, kKIVListStyle_Tile);
         lists_->SetEntryWidth(root_, 20);
         Build("A ( a ) b");
         // With a level below, the root would keep 1 of the flags 9 and tile nothing. Without it,
         // 9 stays whole and 80 / 20 = 4 tiles fit.
         entries_->DeleteChildList(E("A"));
         lists_->SetFlags(root_, 9);
         return std::to_string(lists_->GetFlags(root_)) + " " +
                std::to_string(Model().EntriesPerRow());
       }},
      {"a text ends the separator and shows as its key reads", "0 Gelesen",
       [&] {
         client_->dictionary["$$$/Read"] = u"Gelesen";
         Build("a");
         entries_->MakeSeparator(E("a"), true);
         // The part before the equals sign is the key looked up in the dictionary; the part after
         // it would be the text without a translation.
         entries_->SetText(E("a"), "$$$/Read=Read");
         return std::to_string(entries_->IsSeparator(E("a"))) + " " + Name(E("a"));
       }},
      {"a press on a parent holds only its own row", "1 0",
       [&] {
         Build("A ( a )");
         Script script(Inner());
         script.Step(kKIVAction_ButtonDown, {70, 10}, kKIVMouseState_Down);
         const bool on_row = script.IsInsideEntry();
         // Height 30 is the row of a. It lies below A in the tree, but the press was on A's row, 0
         // to 20, and the move has left it.
         script.Step(kKIVAction_Move, {70, 30}, kKIVMouseState_Down);
         return std::to_string(on_row) + " " + std::to_string(script.IsInsideEntry());
       }},
      {"only a release on the text of an editable box renames", "0 0 0 1",
       [&] {
         Build("a b");
         const std::string plain = renames([&] { ClickOn("b"); });
         items_->SetItemStyle(box_, kKIVListStyle_EditableText);
         const std::string pressed = renames([&] {
           // A press without its release, which must not open the edit box.
           Script(Inner()).Step(kKIVAction_ButtonDown, {70, 30}, kKIVMouseState_Down);
         });
         // 79 is the last unit of the row, beyond the short text. The click that does rename comes
         // last, so that the box it opens cannot count for the others.
         const std::string beside = renames([&] { ClickOn("b", kKIVModifier_None, 79); });
         return plain + " " + pressed + " " + beside + " " + renames([&] { ClickOn("b"); });
       }},
      {"an arrow click on a whole subtree fits the scroll bar", "0 1",
       [&] {
         SizeView(80, 70);
         Build("A ( a B ( b c d ) ) C D");
         // Collapsed, A, C and D take 60 of the 70 units and need no scroll bar. The second click
         // opens B with A, which makes eight rows and 160 units.
         ClickOn("A", kKIVModifier_Recursive, 10);
         const std::string collapsed = std::to_string(Scrollbar().IsEnabled());
         ClickOn("A", kKIVModifier_Recursive, 10);
         return collapsed + " " + std::to_string(Scrollbar().IsEnabled());
       }},
      {"up in tiles steps back a row", "1",
       [&] {
         items_->SetItemStyle(box_, kKIVListStyle_Tile);
         lists_->SetEntryWidth(root_, 20);
         Build("0 1 2 3 4 5 6 7");
         // Four tiles fit in a row, so 5 lies in the second row at 20 to 40 across, and the tile
         // above it is 5 - 4 = 1.
         Click({30, Top("5") + 10});
         Key(kKIVKey_Up);
         return Selected();
       }},
      {"the display's click selects only children that are selectable", "| much-too-long-for-it",
       [&] {
         Build("A ( much-too-long-for-it )");
         Paint();
         entries_->EnableChildSelection(E("A"), false);
         // The point lies in the child's row, 20 to 40. The first click selects nothing, so the
         // expected text begins with the bar.
         HoverAndClickDisplay({60, 30});
         const std::string unselectable = Selected();
         entries_->EnableChildSelection(E("A"), true);
         HoverAndClickDisplay({60, 30});
         return unselectable + "| " + Selected();
       }},
  });
}

TEST_F(TreeListRulesTest, TheBoxsStyleReachesEveryLevel) {
  ExpectRows({
      {"the style selects, divides and tiles every level", "1 1 1",
       [&] {
         Build("A ( a ) b");
         // Set after the tree is built, so the style has to travel to a level that exists already.
         // The level of a is read, as the root would not show that.
         items_->SetItemStyle(
             box_, kKIVListStyle_MultiSelect | kKIVListStyle_Divided | kKIVListStyle_Tile);
         const KIVHierarchyList& level = *Model("a").GetList();
         return std::to_string(level.IsMultiSelect()) + " " + std::to_string(level.IsDivided()) +
                " " + std::to_string(level.IsTileRequested());
       }},
  });
}

}  // namespace
