// Rules of a tree's selection, keys, view and entries that a client or a user can see.

#include "tests/source/common/lists/TreeListTest.h"

namespace {

class TreeListRulesTest : public TreeListTest {
 public:
  // A track procedure that gives every action the same answer.
  static KIVBoolean Answer(KIVListEntryRef, KIVTrackerRef) { return answer_; }
  static inline KIVBoolean answer_ = false;

  void Empty() {
    while (lists_->NumberOfEntries(root_) > 0) lists_->RemoveEntry(root_, 0);
  }
};

TEST_F(TreeListRulesTest, DeselectingAllReachesCollapsedLevelsAndDropsAMultipleSelectionsAnchor) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Build("A ( a b ) B ( c d ) e");
  ClickOn("a");
  ClickOn("d", kKIVModifier_Extend);
  entries_->ExpandHierarchy(E("B"), false);
  lists_->DeselectAll(root_);
  EXPECT_EQ(Selected(), "");
  entries_->ExpandHierarchy(E("B"), true);
  ClickOn("e", kKIVModifier_Extend);
  EXPECT_EQ(Selected(), "e") << "there was no anchor to extend from";

  // A level that selects one entry at a time leaves the tree's anchor alone.
  Model("a").GetList()->SetMultiSelect(false);
  lists_->DeselectAll(Below("A"));
  ClickOn("b", kKIVModifier_Extend);
  EXPECT_EQ(Selected(), "b c d e");
}

TEST_F(TreeListRulesTest, ClearingTheActivePathPassesOverCollapsedLevels) {
  Build("A ( a ) B ( b ) c");
  ClickOn("b");
  entries_->ExpandHierarchy(E("B"), false);
  ClickOn("a");
  ClickOn("c");
  EXPECT_EQ(lists_->GetActiveEntry(root_), E("c"));
  EXPECT_EQ(lists_->GetActiveEntry(Below("A")), nullptr);
  EXPECT_EQ(lists_->GetActiveEntry(Below("B")), E("b"));
}

TEST_F(TreeListRulesTest, SelectingActivatesOnlyWhereOneEntryIsSelectedAtATime) {
  for (const auto& [style, active] : {std::pair{0, "b"}, {kKIVListStyle_MultiSelect, ""}}) {
    Reopen(kKIVItemType_HierarchyListBox);
    root_ = items_->GetHierarchyList(box_);
    items_->SetItemStyle(box_, style);
    Build("a b");
    entries_->Select(E("b"), true);
    entries_->Select(E("b"), false);
    EXPECT_EQ(Name(lists_->GetActiveEntry(root_)), active) << style;
  }
}

TEST_F(TreeListRulesTest, PickingPassesOverDisabledEntries) {
  Build("a b c");
  entries_->Enable(E("b"), false);
  for (const auto& [name, picked] : {std::pair{"a", "a"}, {"b", ""}, {"c", "c"}}) {
    const KIVPoint point = {50, Top(name) + 10};
    EXPECT_EQ(Name(lists_->PickEntry(root_, &point)), picked) << name;
  }
  ClickOn("b");
  EXPECT_EQ(Selected(), "");
}

TEST_F(TreeListRulesTest, ALayoutShowsTheFirstSelectedEntryAfterTheLast) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Build("0 1 2 3 4 5 6 7 8 9");
  for (const char* name : {"1", "6"}) entries_->Select(E(name), true);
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
    EXPECT_EQ(TakeNotes(), heard) << name << " " << modifiers;
  };
  expect("b", kKIVModifier_None, "b", "b:Intermediate");
  expect("d", kKIVModifier_Extend, "b c d", "d:Intermediate");
  expect("c", kKIVModifier_None, "b c d", "c:Intermediate");
  expect("b", kKIVModifier_Extend, "b", "");
  expect("e", kKIVModifier_Extend, "b c d e", "e:Intermediate");
}

TEST_F(TreeListRulesTest, AKeyTrackProcedureThatAnswers0LetsTheKeysMoveTheSelection) {
  Build("a b c");
  lists_->SetTrackProc(root_, Answer);
  for (const auto& [answer, selected] : {std::pair{false, "b"}, {true, "a"}}) {
    answer_ = answer;
    lists_->DeselectAll(root_);
    entries_->Select(E("a"), true);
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
    Wait(1);
    EXPECT_FALSE(edit_box.IsVisible()) << modifiers;
  }
  ClickOn("b");
  Wait(1);
  EXPECT_TRUE(edit_box.IsVisible());
}

TEST_F(TreeListRulesTest, AnEntryWithAHiddenNameStaysExpanded) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"collapsed after", [&] { entries_->ExpandHierarchy(E("H"), false); }},
      {"collapsed before",
       [&] {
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
    EXPECT_EQ(Top("c"), 40) << way;
    Empty();
  }
}

TEST_F(TreeListRulesTest, ExpandingAndCollapsingFitTheScrollBarToTheTree) {
  SizeView(80, 70);
  Build("A ( a b c d e ) B C");
  ScrollTo(100);
  ASSERT_EQ(Scrollbar().GetIntValue(), 100);
  entries_->ExpandHierarchy(E("A"), false);
  EXPECT_FALSE(Scrollbar().IsEnabled());
  EXPECT_EQ(Scrollbar().GetIntValue(), 0);
  EXPECT_EQ(Top("A"), 0);
  entries_->ExpandHierarchy(E("A"), true);
  EXPECT_TRUE(Scrollbar().IsEnabled());
  EXPECT_EQ(Scrollbar().GetMaxIntValue(), 100);
}

// The scroll bar's value stays, and so the view starts at the row that now lies there.
TEST_F(TreeListRulesTest, HidingOrShowingTheNameOfTheFirstEntryInViewMovesTheView) {
  SizeView(80, 70);
  const std::tuple<bool, int32_t, const char*> cases[] = {{true, 80, "x3"}, {false, 40, "X"}};
  for (const auto& [hide, value, first] : cases) {
    Build("0 1 X ( x1 x2 x3 ) 5 6 7 8");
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
  lists_->SetEntryHeight(root_, 25);
  for (const auto& [indentation, width] : {std::pair{12, 12}, {0, 25}}) {
    lists_->SetIndentationWidth(root_, indentation);
    KIVRect arrow = {};
    entries_->GetExpandArrowLocalRect(E("A"), &arrow);
    EXPECT_EQ(arrow, (NRect{0, 0, width, 25})) << indentation;
  }
}

// Each row builds its own tree in a box that selects many entries at once.
TEST_F(TreeListRulesTest, TheTreesMainPathsKeepTheAnchorTheActiveEntryAndTheLevelsSettings) {
  const auto anchor = [&] {
    KIVListEntry* const entry = Model().GetMultiSelectAnchor();
    return entry ? Name(entry->GetAPIRef()) : std::string();
  };
  const std::pair<const char*, std::function<std::string()>> rows[] = {
      {"b | b",
       [&] {
         ClickOn("a");
         Key(kKIVKey_Down);
         return Selected() + " | " + anchor();
       }},
      {"a c | c",
       [&] {
         ClickOn("a");
         ClickOn("c", kKIVModifier_Toggle);
         return Selected() + " | " + anchor();
       }},
      {"",
       [&] {
         ClickOn("c");
         const KIVListEntryRef unlinked = lists_->UnlinkEntry(root_, 2);
         const std::string active = Name(lists_->GetActiveEntry(root_));
         entries_->Destroy(unlinked);
         return active;
       }},
      {"1 1 255",
       [&] {
         lists_->SetMask(root_, 255);
         const KIVHierarchyListRef child = entries_->CreateChildList(E("c"));
         named_["x"] = lists_->InsertEntry(child, kKIVEntryIndex_End);
         return std::to_string(Model("a").GetList()->IsMultiSelect()) + " " +
                std::to_string(Model("x").GetList()->IsMultiSelect()) + " " +
                std::to_string(lists_->GetMask(child));
       }},
  };
  for (const auto& [expected, observe] : rows) {
    Empty();
    items_->SetItemStyle(box_, 0);
    Build("A ( a ) b c");
    items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
    EXPECT_EQ(observe(), expected);
  }
}

}  // namespace
