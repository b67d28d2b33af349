// A classic dialog as a window: activation, collapsing, placement, and the runtime's walks.

#include "kiv/KIVBasicSuite.h"
#include "kiv/legacy/KIVDialogGroupSuite.h"
#include "source/common/dialogs/ClassicGeometry.h"
#include "tests/support/windowless/ClassicTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests drive classic dialogs through the client's suites and compare literal bounds,
// visibility strings, focus and logged notifications. The fixture pins the screen to 800 by 600,
// and a dialog opens at 200 by 100 here, so the expected numbers can be worked out by hand. Where
// a suite does not tell enough, a test goes through Classic() to the object behind the ref.
// HostStarts and HostEnds mark the phases on which forced placement, toggling and coming back
// depend, so moving one of these calls changes what a test proves.
constexpr NRect kScreen = {0, 0, 800, 600};

class ClassicWindowTest : public ClassicTest {
 protected:
  ClassicWindowTest() : ClassicTest([](KIVHost::Host&) { Windowless().screen = kScreen; }) {}

  // Returns the width in h and the height in v, so a collapsed side reads 0: a 200 by 100 dialog
  // gives {200, 0} once its height is folded away.
  NPoint SizeAfter(KIVDialogRef dialog, const char* notifier) {
    dialogs_->SendNotify(dialog, notifier);
    return SizeOf(BoundsOf(dialog));
  }
  NPoint PositionOf(KIVDialogRef dialog) { return {BoundsOf(dialog).left, BoundsOf(dialog).top}; }
  // "101": which of the dialogs are visible.
  std::string Shown(std::initializer_list<KIVDialogRef> dialogs) {
    std::string shown;
    for (KIVDialogRef dialog : dialogs) shown += dialogs_->IsVisible(dialog) ? '1' : '0';
    return shown;
  }

  const KIVDialogGroupSuite3* groups_ = Suite<KIVDialogGroupSuite3>(kKIVDialogGroupSuite, 3);
};

TEST_F(ClassicWindowTest, OneDialogIsActiveAndClosingItGivesTheFocusBack) {
  KIVDialogRef first = NewDialog();
  KIVDialogRef second = NewDialog();
  KIVItemRef item = Add(first, 1);
  // Comes before the logs are attached, so nothing that it sends can show up in them.
  items_->Activate(item, true);
  LogNotifications(first);
  LogNotifications(second);
  // Activating a popup tells the two logged dialogs nothing. Both log under the same prefix, so
  // only the order below shows that the first dialog is deactivated before the second is
  // activated.
  dialogs_->Activate(NewDialog(kKIVDialogStyle_Popup), true);
  EXPECT_THAT(TakeLog(), IsEmpty());
  dialogs_->Activate(second, true);
  EXPECT_THAT(TakeLog(), ElementsAre("dialog: Deactivate Window", "dialog: Activate Window"));
  EXPECT_FALSE(items_->IsActive(item));

  dialogs_->Activate(NewDialog(kKIVDialogStyle_PopupControl), true);
  EXPECT_EQ(KIVDialog::GetLastActiveDialog(), &Classic(second));
  // The close hides the second dialog, which has no item to focus, so the hand-back below reaches
  // the first dialog and its item.
  dialogs_->SendNotify(second, kKIVNotifier_CloseHit);
  EXPECT_FALSE(dialogs_->IsVisible(second));
  EXPECT_TRUE(KIVDialog::ActivateLastDialog(nullptr));
  EXPECT_TRUE(items_->IsActive(item));
}

// Which item each hand-back of the activation gives the focus to: the last active item of the
// dialog, while it is visible and on a visible dialog, else that of the next dialog toward the
// back.
TEST_F(ClassicWindowTest, HandingTheActivationBackFocusesTheLastItemOfTheNearestDialog) {
  KIVDialogRef back = NewDialog();
  KIVDialogRef front = NewDialog();
  KIVItemRef in_back = Add(back, 1, kKIVItemType_TextEdit);
  KIVItemRef in_front = Add(front, 1, kKIVItemType_TextEdit);
  items_->Activate(in_back, true);
  items_->Activate(in_front, true);
  // The rows run in order on the same two dialogs, and each starts from what the one before left.
  // `change` runs first, `dialog` is then passed to ActivateLastDialog, `handed` is its answer and
  // `focused` the item active afterwards. The second row changes nothing: a repeated call answers
  // false and leaves the focus alone.
  const struct {
    std::function<void()> change;
    KIVDialogRef dialog;
    bool handed;
    KIVItemRef focused;
  } steps[] = {
      {[&] { dialogs_->Activate(front, false); }, nullptr, true, in_front},
      {[] {}, nullptr, false, in_front},
      {[&] { items_->Show(in_front, false); }, front, true, in_back},
      {[&] {
         // The item is visible again but its dialog is not, so it is still passed over.
         // Deactivating the back dialog matters too: the row before left the focus in in_back, and
         // the hand-back would have nothing to do.
         items_->Show(in_front, true);
         dialogs_->Show(front, false);
         dialogs_->Activate(back, false);
       },
       front, true, in_back},
      {[&] {
         // At 500 the item lies outside its dialog, which is 200 wide, and so does not count as
         // visible. The front dialog is still hidden, which leaves no item to focus.
         dialogs_->Activate(back, false);
         items_->Move(in_back, 500, 0);
       },
       back, false, nullptr},
  };
  for (size_t row = 0; row < std::size(steps); ++row) {
    const auto& [change, dialog, handed, focused] = steps[row];
    change();
    EXPECT_EQ(KIVDialog::ActivateLastDialog(dialog ? &Classic(dialog) : nullptr), handed)
        << "row " << row;
    KIVItem* const active = KIVDialog::GetCurrentActiveItem();
    EXPECT_EQ(active ? active->GetAPIRef() : nullptr, focused) << "row " << row;
  }
}

TEST_F(ClassicWindowTest, AClientMayFocusAnItemOnActivationAndHideTheDialogOnDeactivation) {
  KIVDialogRef dialog = NewDialog();
  KIVItemRef item = Add(dialog, 1);
  dialogs_->SetNotifyProc(dialog, ClientProc([&](KIVDialogRef, KIVNotifierRef notifier) {
                            log_.push_back(Describe(notifier));
                            // Runs inside the Activate call that sent the notifier. The log holds
                            // one entry of each kind at the end, so the nested activation must not
                            // announce the dialog a second time.
                            if (log_.back() == "Activate Window") items_->Activate(item, true);
                            // Hides the dialog in the middle of the switch to the other one, which
                            // must still end up active.
                            if (log_.back() == "Deactivate Window") dialogs_->Show(dialog, false);
                          }));
  dialogs_->Activate(dialog, true);
  EXPECT_TRUE(items_->IsActive(item));
  KIVDialogRef other = NewDialog();
  dialogs_->Activate(other, true);
  EXPECT_THAT(log_, ElementsAre("Activate Window", "Deactivate Window"));
  EXPECT_FALSE(dialogs_->IsVisible(dialog));
  EXPECT_TRUE(dialogs_->IsActive(other));
}

TEST_F(ClassicWindowTest, TheDialogAndItsResizeItemFollowEachOther) {
  KIVDialogRef dialog = NewDialog(kKIVDialogStyle_ResizingFloating);
  KIVItemRef corner = Add(dialog, kKIVItemID_Resize, kKIVItemType_Resize, {300, 200, 316, 216});
  // The dialog takes its size from the item's far corner: right 316 and bottom 216 become width
  // and height.
  items_->SendNotify(corner, kKIVNotifier_UserChanged);
  EXPECT_EQ(BoundsOf(dialog), (NRect{0, 0, 316, 216}));
  dialogs_->Size(dialog, 100, 50);
  // Now the item follows the dialog and keeps its own 16 by 16: 100 - 16 = 84 and 50 - 16 = 34.
  dialogs_->SendNotify(dialog, kKIVNotifier_BoundsChanged);
  EXPECT_EQ(Classic(corner).BoundsRect(), (NRect{84, 34, 100, 50}));

  // What the item reports while the dialog cycles is not a size to come back to.
  KIVDialogRef cycling = NewDialog(kKIVDialogStyle_ResizingFloating);
  Add(cycling, kKIVItemID_Resize, kKIVItemType_Resize, {184, 84, 200, 100});
  EXPECT_EQ(SizeAfter(cycling, kKIVNotifier_Cycle), (NPoint{200, 0}));
  EXPECT_EQ(SizeAfter(cycling, kKIVNotifier_Cycle), (NPoint{200, 100}));
}

TEST_F(ClassicWindowTest, EachStyleCyclesThroughItsOwnSizes) {
  // Each notifier is sent once per entry of `sizes`. Sideways styles fold their width, the others
  // their height, and a minimum width of 250 widens even the collapsed dialog. With a minimum of
  // 50 by 30, cycling a ResizingFloating dialog passes through three sizes: the minimum, the
  // collapsed one and the full one. A minimum height of 100 equals the full height, so the middle
  // stop drops out. A zoom has no such stop and goes straight to {50, 0}.
  const struct {
    KIVDialogStyle style;
    NPoint minimum;
    const char* notifier;
    std::vector<NPoint> sizes;
  } cases[] = {
      {kKIVDialogStyle_Floating, {}, kKIVNotifier_Cycle, {{200, 0}, {200, 100}}},
      {kKIVDialogStyle_Floating, {250, 0}, kKIVNotifier_Cycle, {{250, 0}, {250, 100}}},
      {kKIVDialogStyle_Sideways, {}, kKIVNotifier_Collapse, {{0, 100}, {0, 100}}},
      {kKIVDialogStyle_Sideways, {0, 30}, kKIVNotifier_ZoomHit, {{0, 30}, {200, 100}}},
      {kKIVDialogStyle_ResizingFloating,
       {50, 30},
       kKIVNotifier_Cycle,
       {{50, 30}, {50, 0}, {200, 100}}},
      {kKIVDialogStyle_ResizingFloating, {0, 100}, kKIVNotifier_Cycle, {{200, 0}, {200, 100}}},
      {kKIVDialogStyle_TabbedResizingPalette,
       {50, 30},
       kKIVNotifier_ZoomHit,
       {{50, 0}, {200, 100}}},
  };
  for (const auto& each : cases) {
    KIVDialogRef dialog = NewDialog(each.style);
    dialogs_->SetMinWidth(dialog, each.minimum.h);
    dialogs_->SetMinHeight(dialog, each.minimum.v);
    for (const NPoint& size : each.sizes) {
      EXPECT_EQ(SizeAfter(dialog, each.notifier), size) << "case " << &each - cases;
    }
  }
}

// A cycle tells the resize item itself after expanding, so only a zoom's expansion does.
TEST_F(ClassicWindowTest, ExpandingTellsTheResizeItemOnlyInAZoom) {
  const std::pair<const char*, int> cases[] = {
      {kKIVNotifier_Expand, 0}, {kKIVNotifier_Cycle, 1}, {kKIVNotifier_ZoomHit, 1}};
  for (const auto& [notifier, told] : cases) {
    KIVDialogRef dialog = NewDialog(kKIVDialogStyle_ResizingFloating);
    int count = 0;
    items_->SetNotifyProc(Add(dialog, kKIVItemID_Resize, kKIVItemType_Resize),
                          ClientProc([&](KIVItemRef, KIVNotifierRef) { ++count; }));
    // Every case must start collapsed, or the notifier under test would not expand the dialog.
    EXPECT_EQ(SizeAfter(dialog, kKIVNotifier_Collapse), (NPoint{200, 0}));
    // Drops what the item was told by the collapse, so that only the expansion is counted.
    count = 0;
    EXPECT_EQ(SizeAfter(dialog, notifier), (NPoint{200, 100})) << notifier;
    EXPECT_EQ(count, told) << notifier;
  }
}

TEST_F(ClassicWindowTest, ZoomingSendsOneNotifierWhoseProcedureMayDestroyTheDialog) {
  KIVDialogRef dialog = NewDialog(kKIVDialogStyle_TabbedResizingFloating);
  LogNotifications(dialog);
  dialogs_->SendNotify(dialog, kKIVNotifier_ZoomHit);
  EXPECT_THAT(TakeLog(), ElementsAre("dialog: Zoom Hit", "dialog: Collapse"));

  // The dialog is collapsed at this point, so the next zoom expands it and tells this item, whose
  // procedure destroys the dialog halfway through. The zoom must not touch the dialog after that
  // call.
  items_->SetNotifyProc(Add(dialog, kKIVItemID_Resize, kKIVItemType_Resize),
                        ClientProc([&](KIVItemRef, KIVNotifierRef) { dialogs_->Destroy(dialog); }));
  dialogs_->SendNotify(dialog, kKIVNotifier_ZoomHit);
  EXPECT_FALSE(IsLive(dialog));
}

TEST_F(ClassicWindowTest, APaletteNearTheBottomOfTheLayoutStaysThere) {
  Windowless().palette_layout_bounds = NRect{0, 0, 800, 500};
  // The layout ends at 500 and a dialog is 100 high. Tops 399 and 406 put the bottom at 499 and
  // 506, near enough to be drawn to the edge: collapsed at 500, expanded at 400, not back at the
  // old top. One pixel further either way, 398 or 407, the dialog keeps its top.
  for (const auto& [top, collapsed_top, expanded_top] :
       {std::tuple{399, 500, 400}, {406, 500, 400}, {398, 398, 398}, {407, 407, 407}}) {
    KIVDialogRef dialog = NewDialog();
    dialogs_->Move(dialog, 50, top);
    dialogs_->SendNotify(dialog, kKIVNotifier_Collapse);
    EXPECT_EQ(PositionOf(dialog), (NPoint{50, collapsed_top}));
    dialogs_->SendNotify(dialog, kKIVNotifier_Expand);
    EXPECT_EQ(PositionOf(dialog), (NPoint{50, expanded_top}));
  }
}

TEST_F(ClassicWindowTest, TheHostsStartBringsDialogsWhollyOntoTheScreen) {
  // At (600, 500) a 200 by 100 dialog just touches the right and bottom edges and stays. One pixel
  // more and it goes to 598 and 498, two pixels inside. The axes are handled separately: (-1, 5)
  // changes its left alone.
  const std::pair<NPoint, NPoint> cases[] = {{{600, 500}, {600, 500}},
                                             {{601, 501}, {598, 498}},
                                             {{-1, -1}, {2, 2}},
                                             {{-1, 5}, {2, 5}},
                                             {{5000, 50}, {598, 50}}};
  std::vector<KIVDialogRef> dialogs;
  for (const auto& [from, to] : cases) {
    dialogs.push_back(NewDialog());
    dialogs_->Move(dialogs.back(), from.h, from.v);
  }
  KIVDialogRef exempt = NewDialog();
  dialogs_->Move(exempt, 900, 900);
  dialogs_->SetForcedOnScreen(exempt, false);
  HostStarts();
  for (size_t n = 0; n < dialogs.size(); ++n) EXPECT_EQ(PositionOf(dialogs[n]), cases[n].second);
  EXPECT_EQ(PositionOf(exempt), (NPoint{900, 900}));

  // From now on an edge is enough, and a lost dialog goes back toward where it first was.
  KIVDialog& dialog = Classic(dialogs.back());
  // Three pixels still show at 797, which is enough; two at 798 are not.
  dialog.Move(797, 50);
  EXPECT_FALSE(dialog.ForceOnScreen(false));
  dialog.Move(798, 300);
  EXPECT_TRUE(dialog.ForceOnScreen(false));
  // The remembered place is (5000, 50). Its left is cut back to 800 - 8 = 792, and its top of 50
  // replaces the 300.
  EXPECT_EQ(PositionOf(dialogs.back()), (NPoint{792, 50}));
  // A remembered top close under the screen's edge comes back nearer to it.
  KIVDialog& high = Classic(dialogs[3]);
  high.Move(900, 900);
  EXPECT_TRUE(high.ForceOnScreen(false));
  EXPECT_EQ(PositionOf(dialogs[3]), (NPoint{-1, 2}));

  // The dialog is now beyond a screen of 400, and 400 - 200 - 2 = 198 brings it wholly inside.
  Windowless().screen = NRect{0, 0, 400, 300};
  EXPECT_TRUE(dialog.ForceOnScreen(false));
  EXPECT_EQ(PositionOf(dialogs.back()), (NPoint{198, 50}));
  Windowless().screen.reset();
  EXPECT_FALSE(Classic(dialogs.front()).ForceOnScreen(true));
}

TEST_F(ClassicWindowTest, TogglingHidesAndRestoresOnlyWhatTheHostMay) {
  KIVDialogRef closed = NewDialog();
  KIVDialogRef excluded = NewDialog();
  // The digits of Shown(all) follow this order: plain, no-close, hosted, excluded, closed. The
  // closed dialog stays 0 throughout, because a toggle restores what it hid and not what the
  // client closed.
  const auto all = {NewDialog(), NewDialog(kKIVDialogStyle_NoCloseFloating),
                    NewDialog(kKIVDialogStyle_Hosted), excluded, closed};
  Classic(excluded).GetHiding().excluded = true;
  dialogs_->Show(closed, false);
  HostStarts();

  groups_->ToggleAllFloatingDialogs();
  EXPECT_EQ(Shown(all), "00110");
  groups_->ToggleAllFloatingDialogs();
  EXPECT_EQ(Shown(all), "11110");
  groups_->ToggleAllButNoCloseFloatingDialogs();
  EXPECT_EQ(Shown(all), "01110");
  groups_->ToggleAllFloatingDialogs();
  // The old toggle spares the no-close styles only while the extend key is held.
  const auto toggle =
      Suite<KIVDialogGroupSuite1>(kKIVDialogGroupSuite, 1)->ToggleAllFloatingDialogs_DEPRECATED;
  toggle();
  EXPECT_EQ(Shown(all), "00110");
  toggle();
  // Set after the second call, so the key is down for the last toggle alone.
  Windowless().modifiers = kKIVModifier_Extend;
  toggle();
  EXPECT_EQ(Shown(all), "01110");
}

TEST_F(ClassicWindowTest, TogglingAllButNoCloseSparesBothNoCloseStylesBothWays) {
  const auto all = {NewDialog(), NewDialog(kKIVDialogStyle_NoCloseFloating),
                    NewDialog(kKIVDialogStyle_NoCloseSideways)};
  HostStarts();
  groups_->ToggleAllFloatingDialogs();
  EXPECT_EQ(Shown(all), "000");
  // Brings back the plain dialog alone, although all three were hidden by the other toggle.
  groups_->ToggleAllButNoCloseFloatingDialogs();
  EXPECT_EQ(Shown(all), "100");
  groups_->ToggleAllButNoCloseFloatingDialogs();
  EXPECT_EQ(Shown(all), "000");
  groups_->ToggleAllFloatingDialogs();
  EXPECT_EQ(Shown(all), "111");
  groups_->ToggleAllButNoCloseFloatingDialogs();
  EXPECT_EQ(Shown(all), "011");
}

TEST_F(ClassicWindowTest, OnlyTheOutermostHideAllHidesAndItSparesPopups) {
  KIVDialogRef palette = NewDialog();
  KIVDialogRef popup = NewDialog(kKIVDialogStyle_Popup);
  groups_->ShowAllFloatingDialogs(false);
  // Visible although a hide is in force, and the second hide, being nested, leaves it so.
  KIVDialogRef later = NewDialog();
  groups_->ShowAllFloatingDialogs(false);
  EXPECT_EQ(Shown({palette, popup, later}), "011");
  EXPECT_TRUE(dialogs_->IsDialogContextHidden(palette));
  // Two hides are open, so this closes the inner one and the palette stays hidden until the next
  // call.
  groups_->ShowAllFloatingDialogs(true);
  EXPECT_EQ(Shown({palette}), "0") << "each hide counts";
  groups_->ShowAllFloatingDialogs(true);
  EXPECT_EQ(Shown({palette}), "1");
  EXPECT_FALSE(dialogs_->IsDialogContextHidden(palette));
}

TEST_F(ClassicWindowTest, WhatWasVisibleAtTheHostsEndComesBackAtItsStart) {
  KIVDialogRef visible = NewDialog();
  KIVDialogRef hidden = NewDialog();
  dialogs_->Show(hidden, false);
  HostEnds();
  // Comes after the host's end has noted what was visible, so nothing but that note can bring the
  // dialog back.
  dialogs_->Show(visible, false);
  HostStarts();
  EXPECT_EQ(Shown({visible, hidden}), "10");
}

TEST_F(ClassicWindowTest, AToggleBeforeTheHostsStartOnlyKeepsThemFromComingBack) {
  KIVDialogRef dialog = NewDialog();
  // Hides nothing yet, but it cancels the coming back that the test above relies on.
  groups_->ToggleAllFloatingDialogs();
  EXPECT_EQ(Shown({dialog}), "1");
  HostEnds();
  dialogs_->Show(dialog, false);
  HostStarts();
  EXPECT_EQ(Shown({dialog}), "0");
}

TEST_F(ClassicWindowTest, ASecondToggleBeforeTheHostsStartUndoesTheFirst) {
  KIVDialogRef dialog = NewDialog();
  groups_->ToggleAllFloatingDialogs();
  groups_->ToggleAllFloatingDialogs();
  HostEnds();
  dialogs_->Show(dialog, false);
  HostStarts();
  EXPECT_EQ(Shown({dialog}), "1");
}

TEST_F(ClassicWindowTest, NewApplicationUnitsReformatTheItemsOfVisibleDialogs) {
  const auto* basic = Suite<KIVBasicSuite8>(kKIVBasicSuite, 8);
  basic->SetAppUnits(101, kKIVUnits_Point);
  KIVDialogRef hidden = NewDialog();
  const KIVItemRef fields[] = {Add(NewDialog(), 1, kKIVItemType_TextEdit),
                               Add(hidden, 1, kKIVItemType_TextEdit)};
  for (KIVItemRef field : fields) {
    items_->SetUnits(field, 101);
    // Unit 101 stands for points at this time, so the text reads "144 pt"; at 72 points to the
    // inch it becomes "2 in".
    items_->SetFloatValue(field, 144);
  }
  // A field whose value the client marked unknown keeps what it shows.
  const KIVItemRef unknown = Add(NewDialog(), 1, kKIVItemType_TextEdit);
  items_->SetUnits(unknown, 101);
  items_->SetFloatValue(unknown, 144);
  items_->Known(unknown, false);
  const auto before = TextOf(unknown);
  // Hidden after its field is filled and before the unit changes, so its text stays in points.
  dialogs_->Show(hidden, false);
  basic->SetAppUnits(101, kKIVUnits_Inch);
  EXPECT_EQ(TextOf(fields[0]), "2 in");
  EXPECT_EQ(TextOf(fields[1]), "144 pt");
  EXPECT_EQ(TextOf(unknown), before);
  // Reformatting must not turn an unknown value into a known one.
  EXPECT_FALSE(items_->IsKnown(unknown));
}

}  // namespace
