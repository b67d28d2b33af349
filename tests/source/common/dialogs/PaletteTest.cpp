// Tab groups and docks.

#include "kiv/KIVDialogGroupSuite.h"
#include "source/common/dialogs/KIVDialogGroups.h"
#include "source/common/dialogs/KIVPaletteTabs.h"
#include "tests/support/windowless/ClassicTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// A saved place in a visible dock.
constexpr int32_t Code(int32_t dock, int32_t tab, bool front = true) {
  // The dock is in the low byte and the tab in the next, both counted from 1 here: Code(2, 1,
  // false) is 0x102 plus the dock's visibility flag.
  return kKIVPositionCode_DockVisible | (front ? kKIVPositionCode_FrontTab : 0) | tab << 8 | dock;
}

class ClassicGroupTest : public ClassicTest {
 protected:
  KIVDialogRef NewPalette(const char* name) {
    return NewDialog(kKIVDialogStyle_TabbedResizingPalette, name);
  }
  // Puts every palette into the same group "G". Before the host starts, the first one restored
  // becomes the host that the later ones join, so the order of the calls matters.
  KIVDialogRef Restore(const char* name, int32_t code) {
    KIVDialogRef palette = NewPalette(name);
    groups_->SetDialogGroupInfo(palette, "G", code);
    return palette;
  }
  std::pair<std::string, int32_t> InfoOf(KIVDialogRef dialog) {
    const char* name = nullptr;
    int32_t code = 0;
    groups_->GetDialogGroupInfo(dialog, &name, &code);
    // A std::string cannot be built from a null pointer, so a dialog without a group reads as
    // "none".
    return {name ? name : "none", code};
  }

  const KIVDialogGroupSuite3* groups_ = Suite<KIVDialogGroupSuite3>(kKIVDialogGroupSuite, 3);
};

TEST_F(ClassicGroupTest, WithoutRecordsNamesAndCodesAreStillKept) {
  // This fixture makes no tab records, so nothing is docked and the answers come from what the
  // dialog itself keeps.
  KIVDialogRef first = Restore("A", 0x10101);
  EXPECT_THAT(InfoOf(first), Pair("G", 0x10101));
  EXPECT_STREQ(Classic(first).GetRestoreGroupName().c_str(), "G");

  KIVDialogRef second = Restore("B", 0x20201);
  EXPECT_THAT(InfoOf(second), Pair("G", 0x20201));
  // The first palette already holds the restore name, so the second joins it and carries none of
  // its own.
  EXPECT_TRUE(Classic(second).GetRestoreGroupName().empty());
  EXPECT_TRUE(dialogs_->IsCollapsed(second));
  dialogs_->SendNotify(second, kKIVNotifier_Expand);
  // Expanding takes 0x20000 off the code, so that bit goes with the collapsed state; tab 2 and
  // dock 1 remain.
  EXPECT_THAT(InfoOf(second), Pair("G", 0x201));
}

// Until the host has started, a group's host is the palette restored under that name; later it is
// the palette of that name.
TEST_F(ClassicGroupTest, AGroupIsFoundByItsRestoreNameOnlyBeforeTheHostStarts) {
  for (const auto& [started, joined] : {std::pair{false, ""}, {true, "G"}}) {
    // Both rows share one fixture, so palettes restored as "G" are still there in the second row.
    // B no longer finds a host by that name, no palette is called "G", and B therefore carries the
    // name itself.
    if (started) HostStarts();
    Restore("A", 0x10101);
    EXPECT_STREQ(Classic(Restore("B", 0x20201)).GetRestoreGroupName().c_str(), joined) << started;
  }
}

TEST_F(ClassicGroupTest, OnlyGroupedStylesHostOrJoinAGroup) {
  KIVDialogRef plain = NewDialog(kKIVDialogStyle_Floating, "Plain");
  KIVDialogRef palette = NewPalette("A");
  // The adapter is called directly because its error codes do not come through the suite, as the
  // loop below shows.
  auto& adapter = *Classic(plain).GetAdapter();
  const char* name = "";
  int32_t code = 0;
  EXPECT_EQ(adapter.GetDialogGroupInfo(&name, &code), kWRErr_BadParameter);
  // Accepted without an error, yet nothing is stored: the dialog still has no group and is not
  // collapsed, although the code has the 0x20000 bit.
  EXPECT_EQ(adapter.SetDialogGroupInfo("A", 0x20101), kWRErr_None);
  EXPECT_EQ(adapter.SetTabGroup("A", true), kWRErr_BadArgument);
  EXPECT_THAT(InfoOf(plain), Pair("none", -1));
  EXPECT_FALSE(dialogs_->IsCollapsed(plain));

  // One name belongs to no dialog, the other to a dialog whose style cannot host; both fail in the
  // same way.
  for (const char* host : {"Unknown", "Plain"}) {
    EXPECT_EQ(Classic(palette).GetAdapter()->SetTabGroup(host, true),
              KIV_FOURCC('T', '!', 'F', 'D'));
    EXPECT_EQ(groups_->SetTabGroup(palette, host, true), kWRErr_None);
  }
}

class ClassicDockTest : public ClassicGroupTest {
 protected:
  // With records on, palettes really join docks, and the helpers below read the resulting lists.
  ClassicDockTest() { Windowless().makes_tab_records = true; }

  static _GtkWidget* WindowOf(KIVDialogRef palette) { return Classic(palette).GetWindowRef(); }
  // Needs a palette that has a record, since the pointer is dereferenced at once.
  static t_WTRec& RecordOf(KIVDialogRef palette) { return *GetWTRecPtr(WindowOf(palette)); }
  static t_WTList* DockOf(KIVDialogRef palette) { return RecordOf(palette).dock_list; }

  // "A|bC": the palette's dock, group by group. Hidden palettes are in lower case.
  static std::string Layout(KIVDialogRef palette) {
    std::string layout;
    for (const t_WTRec* head : RecordsOf(DockOf(palette))) {
      if (!layout.empty()) layout += '|';
      for (const t_WTRec* member : RecordsOf(head->tab_list)) {
        KIVDialog& dialog = *GetDialogFromWin(member->tab_node.window);
        // One letter stands for a palette, so names in a test must differ in their first letter.
        const char letter = *dialog.GetDialogName().c_str();
        layout += dialog.IsVisible() ? letter : static_cast<char>(std::tolower(letter));
      }
    }
    return layout;
  }
};

TEST_F(ClassicDockTest, ASavedLayoutIsRebuiltInWhateverOrderItsPalettesAreMade) {
  const std::map<char, int32_t> saved = {{'A', Code(1, 1)},
                                         {'B', Code(2, 1, false)},
                                         {'C', Code(2, 2)},
                                         {'D', Code(2, 3, false)},
                                         {'E', Code(3, 1)}};
  // Has to start in ascending order: next_permutation climbs from here and goes through all 120
  // orders before it finds no next one.
  std::string order = "ABCDE";
  do {
    std::vector<KIVDialogRef> palettes;
    for (const char letter : order) {
      palettes.push_back(Restore(std::string(1, letter).c_str(), saved.at(letter)));
    }
    // Asked of every palette, since all of them must lead to the same dock. In the expected text C
    // is the front tab of the middle group, so B and D are hidden.
    for (KIVDialogRef palette : palettes) ASSERT_EQ(Layout(palette), "A|bCd|E") << order;
    // Clears the group, so that the next order again begins without a host.
    for (KIVDialogRef palette : palettes) dialogs_->Destroy(palette);
  } while (std::ranges::next_permutation(order).found);
}

// Each restore of a saved place and each tab added by hand, and after it the palette's restore
// and save group names, its position code, whether it shows and is collapsed, and whether its
// resize item was told. The first palette restored into a group hosts it until the host starts.
TEST_F(ClassicDockTest, EachRestoreAndTabRecordsTheGroupAndShowsTheFrontTabByTheDock) {
  // A mask: and-ing it with a code clears the visibility flag and leaves the tab, the dock and the
  // other flags.
  constexpr int32_t kDockHidden = ~kKIVPositionCode_DockVisible;
  std::map<char, KIVDialogRef> palettes;
  for (const char letter : {'A', 'B', 'C'}) {
    KIVDialogRef palette = NewPalette(std::string(1, letter).c_str());
    LogNotifications(Add(palette, kKIVItemID_Resize, kKIVItemType_Resize, {184, 84, 200, 100}));
    palettes[letter] = palette;
  }
  using Act = std::function<void(KIVDialogRef)>;
  const auto restore = [&](const char* group, int32_t code) -> Act {
    // The dialog's own interface takes a null group, which the suite refuses.
    return [=](KIVDialogRef palette) {
      Classic(palette).GetAdapter()->SetDialogGroupInfo(group, code);
    };
  };
  const auto tab_onto = [&](const char* host) -> Act {
    return [=, this](KIVDialogRef palette) { groups_->SetTabGroup(palette, host, true); };
  };
  // The rows build on each other: A is hidden by the third and shown again by the fourth, with its
  // names unchanged both times. The fourth restores a code with the collapsed flag but reads back
  // Code(1, 1), as the position code does not carry that flag; IsCollapsed does.
  const struct {
    char palette;
    Act act;
    const char *restore_group, *save_group;
    int32_t code;
    bool visible, collapsed;
    size_t told;  // the resize item; a collapse tells it again
  } steps[] = {
      {'A', restore("G", Code(1, 1)), "G", "G", Code(1, 1), true, false, 1},
      {'B', restore("G", Code(2, 1) & kDockHidden), "", "G", Code(2, 1) & kDockHidden, false, false,
       1},
      // Without a group only the resize item, the collapse and the dock's visibility are
      // restored.
      {'A', restore(nullptr, Code(1, 1) & kDockHidden), "G", "G", Code(1, 1) & kDockHidden, false,
       false, 1},
      {'A', restore(nullptr, Code(1, 1) | kKIVPositionCode_Collapsed), "G", "G", Code(1, 1), true,
       true, 2},
      // A tab added by hand takes the host's save group and is numbered later.
      {'C', tab_onto("A"), "", "G", -65281, true, false, 0},
  };
  for (size_t row = 0; row < std::size(steps); ++row) {
    const auto& [letter, act, restore_group, save_group, code, visible, collapsed, told] =
        steps[row];
    KIVDialog& palette = Classic(palettes.at(letter));
    act(palettes.at(letter));
    EXPECT_STREQ(palette.GetRestoreGroupName().c_str(), restore_group) << "row " << row;
    EXPECT_STREQ(palette.GetSaveGroupName().c_str(), save_group) << "row " << row;
    EXPECT_EQ(palette.GetPositionCode(), code) << "row " << row;
    EXPECT_EQ(palette.IsVisible(), visible) << "row " << row;
    EXPECT_EQ(palette.IsCollapsed(), collapsed) << "row " << row;
    // Expects as many copies of the line as the resize item was told, and an empty log for the tab
    // added by hand.
    EXPECT_EQ(TakeLog(), Log(told, "-6: User Changed")) << "row " << row;
  }
}

TEST_F(ClassicDockTest, APaletteThatIsRestoredTwiceStillHostsItsGroup) {
  KIVDialogRef palette = Restore("A", Code(1, 1));
  // Restoring again must leave A as the holder of the restore name, or B would find no host to
  // dock with.
  groups_->SetDialogGroupInfo(palette, "G", Code(1, 1));
  EXPECT_EQ(Layout(Restore("B", Code(2, 1))), "A|B");
}

TEST_F(ClassicDockTest, GroupsAreStackedOnlyOnceTheHostHasStarted) {
  KIVDialogRef top = Restore("A", Code(1, 1));
  dialogs_->Move(top, 30, 40);
  KIVDialogRef below = Restore("B", Code(2, 1));
  // Already in the dock, but still where it was made; the move of the top palette has no effect on
  // it yet.
  EXPECT_EQ(BoundsOf(below), RectAt(0, 0, 200, 100));
  HostStarts();
  // Directly under the top palette: the same left, and 40 + 100 = 140. The docked bounds below
  // cover both, 200 by 200 from (30, 40).
  EXPECT_EQ(BoundsOf(below), RectAt(30, 140, 200, 100));
  NRect docked = {};
  Classic(below).GetDockedBoundsRect(docked);
  EXPECT_EQ(docked, RectAt(30, 40, 200, 200));

  dialogs_->SetDialogStyle(top, kKIVDialogStyle_DockOnly);
  // The layout depends on the style of the top palette: the one below ends up 6 to the right of
  // its old place and 25 higher, at an unchanged size.
  RedistributeDockPositions(DockOf(top));
  EXPECT_EQ(BoundsOf(below), RectAt(36, 115, 200, 100));
}

TEST_F(ClassicDockTest, ZoomingCollapsesAndExpandsTheWholeDock) {
  KIVDialogRef top = Restore("A", Code(1, 1));
  // Starts collapsed while the top is open. The first zoom follows the top and collapses both, the
  // second opens both, including this one.
  KIVDialogRef below = Restore("B", Code(2, 1) | kKIVPositionCode_Collapsed);
  for (const bool collapsed : {true, false}) {
    dialogs_->SendNotify(top, kKIVNotifier_ZoomHit);
    EXPECT_EQ(dialogs_->IsCollapsed(top), collapsed);
    EXPECT_EQ(dialogs_->IsCollapsed(below), collapsed);
  }
}

TEST_F(ClassicDockTest, WhatALeavingPaletteLeavesIsRenumberedAndGetsItsLimitsBack) {
  KIVDialogRef top = Restore("A", Code(1, 1));
  KIVDialogRef second = Restore("B", Code(2, 1));
  KIVDialogRef third = Restore("C", Code(2, 2, false));
  HostStarts();
  const char* group = nullptr;
  int32_t code = 0;
  GetCurrentDialogGroupInfo(&Classic(third), &group, &code);
  // Once the host has started, the group goes by the name of its top palette, A, and no longer by
  // "G".
  EXPECT_STREQ(group, "A");
  EXPECT_EQ(code, 0x202);

  // The minimum that the removal below has to put back.
  Classic(third).SetLastMinWidth(70);
  RemoveDockedWindowFrom(WindowOf(top));
  EXPECT_EQ(Layout(top), "A");
  EXPECT_EQ(Layout(third), "Bc");
  EXPECT_THAT(InfoOf(top), Pair("A", 0x10101));
  // The remaining dock is named after its new top, B. The group moves up from dock 2 to 1 while
  // the tab stays 2, so 0x202 becomes 0x201.
  EXPECT_THAT(InfoOf(third), Pair("B", 0x201));
  EXPECT_EQ(RecordOf(second).dock_state, kDockState_Top);
  EXPECT_EQ(dialogs_->GetMinWidth(third), 70);
  EXPECT_EQ(dialogs_->GetMaxWidth(third), 32767);
}

TEST_F(ClassicDockTest, ATabThatComesToTheFrontTakesThePlaceAndTheFreeSizeOfTheLast) {
  KIVDialogRef first = NewPalette("A");
  KIVDialogRef second = NewPalette("B");
  // Passing false adds the tab behind the front one, which keeps B hidden.
  groups_->SetTabGroup(second, "A", false);
  EXPECT_EQ(Layout(first), "Ab");
  EXPECT_EQ(Classic(second).GetPositionCode(), -65281);
  EXPECT_EQ(InfoOf(second).first, "A");
  EXPECT_EQ(tabRelativeToFront(&RecordOf(second)), kTab_AfterFront);

  const KIVRect bounds = RectAt(30, 40, 250, 150);
  dialogs_->SetBoundsRect(first, &bounds);
  // Equal limits fix the height at 100 and leave the width free. B therefore takes the place and
  // the width of 250 from A, but not its height of 150.
  dialogs_->SetMinHeight(second, 100);
  dialogs_->SetMaxHeight(second, 100);
  SetDockSaveGroup(DockOf(first), "A", true);
  BringTabToFront(WindowOf(second));
  EXPECT_EQ(Layout(first), "aB");
  EXPECT_EQ(BoundsOf(second), RectAt(30, 40, 250, 100));
  // The front bit, 0x10000, has moved from A's code to B's.
  EXPECT_EQ(InfoOf(first).second, 0x101);
  EXPECT_EQ(InfoOf(second).second, 0x10201);

  // The codes that the host is about to save no longer change.
  HostEnds();
  // B goes behind again, yet its code keeps the front bit, because the host's end froze it.
  BringTabToFront(WindowOf(first));
  EXPECT_EQ(InfoOf(second).second, 0x10201);
}

TEST_F(ClassicDockTest, SizesPassOverAFixedTabAndAlongTheDock) {
  KIVDialogRef first = Restore("A", Code(1, 1));
  KIVDialogRef fixed = Restore("B", Code(1, 2, false));
  KIVDialogRef third = Restore("C", Code(1, 3, false));
  KIVDialogRef below = Restore("D", Code(2, 1));
  EXPECT_FALSE(NonresizableDialogInGroup(WindowOf(below)));
  dialogs_->SetDialogStyle(fixed, kKIVDialogStyle_TabbedPalette);
  // Asked from the group below, so the search covers the whole dock and not just the palette's own
  // tabs.
  EXPECT_TRUE(NonresizableDialogInGroup(WindowOf(below)));

  dialogs_->Size(first, 250, 150);
  // The fixed tab comes to the front in between and keeps 200 by 100. The third must still get the
  // first one's 250 by 150, so the free size has to survive a tab that cannot take it.
  BringTabToFront(WindowOf(fixed));
  BringTabToFront(WindowOf(third));
  // Passes the width on to the other group of the dock; that palette keeps its height of 100.
  ConformWidths(Classic(third));
  EXPECT_EQ(SizeOf(BoundsOf(fixed)), (NPoint{200, 100}));
  EXPECT_EQ(SizeOf(BoundsOf(third)), (NPoint{250, 150}));
  EXPECT_EQ(SizeOf(BoundsOf(below)), (NPoint{250, 100}));
  EXPECT_EQ(GetMinDockWidth(DockOf(below)), 200);
  EXPECT_FALSE(ConformSize(WindowOf(below), {0, 0}));
}

TEST_F(ClassicDockTest, EachTabStartsWhereTheLastEnds) {
  KIVDialogRef first = Restore("A", Code(1, 1));
  // Both codes carry the front flag; the later restore wins, which makes front_index 1, counted
  // from 0.
  KIVDialogRef second = Restore("B", Code(1, 2));
  // The widths are 46 and 30, which add up to 76.
  RecordOf(first).tab_rect = {4, 0, 50, 16};
  RecordOf(second).tab_rect = {50, 0, 80, 16};
  TabRow row = CollectTabGeometry(RecordOf(first).tab_list);
  EXPECT_EQ(row.total_width, 76);
  EXPECT_EQ(row.front_index, 1);
  // Only the horizontal values are taken over: the 9s do not reach the records, which keep 0 and
  // 16. The one-pixel gap between 30 and 31 shows that a tab's offset is the right edge of the tab
  // before it, 30, and not its own left; the first tab has none before it and uses its own left,
  // 4.
  row.rects = {{4, 9, 30, 9}, {31, 9, 60, 9}};
  DistributeTabGeometry(RecordOf(first).tab_list, row);
  EXPECT_EQ(RecordOf(second).tab_rect, (NRect{31, 0, 60, 16}));
  EXPECT_THAT((std::array{RecordOf(first).tab_offset, RecordOf(second).tab_offset}),
              ElementsAre(4, 30));
}

}  // namespace
