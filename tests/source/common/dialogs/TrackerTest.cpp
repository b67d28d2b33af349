// The tracker, and the items' tool tips that it times.

#include "kiv/KIVBasicSuite.h"
#include "kiv/KIVHostSuite.h"
#include "kiv/KIVTrackerSuite.h"
#include "tests/support/windowless/ClassicTest.h"

namespace {

using ::testing::ElementsAre;

// An item at (10, 20) of a dialog at (100, 100).
class ClassicTrackerTest : public ClassicTest {
 protected:
  ClassicTrackerTest()
      : ClassicTest([](KIVHost::Host& host) { host.options |= kKIVHostOption_DoubleByteKeys; }) {
    // The point (5, 5) of the item is (15, 25) in the dialog and (115, 125) on the screen; the
    // expected values below use all three systems.
    dialogs_->Move(dialog_, 100, 100);
  }

  // Logs "item 2 at 5,5" and "dialog 2 at 15,25". Both procedures answer `changes_`.
  void LogTracking() {
    // Lets every action reach the item's procedure. The dialog's mask stays as it is and does not
    // let a plain move through.
    items_->SetMask(item_, kKIVActionMask_All);
    items_->SetTrackProc(item_, ClientProc([this](KIVItemRef, KIVTrackerRef tracker) {
                           return Note("item", tracker);
                         }));
    dialogs_->SetTrackProc(dialog_, ClientProc([this](KIVDialogRef, KIVTrackerRef tracker) {
                             return Note("dialog", tracker);
                           }));
  }
  bool Note(const std::string& who, KIVTrackerRef tracker) {
    KIVPoint point = {};
    trackers_->GetPoint(tracker, &point);
    // The number is the action: 2 and -2 for the button going down and up, 1 for a drag, 11 and
    // -11 for entering and leaving.
    log_.push_back(who + " " + std::to_string(trackers_->GetAction(tracker)) + " at " +
                   ::testing::PrintToString(point));
    // True means that the procedure took the action. False from the item passes the action on to
    // the dialog.
    return changes_;
  }

  const KIVTrackerSuite1* trackers_ = Suite<KIVTrackerSuite1>(kKIVTrackerSuite, 1);
  const KIVHostSuite6* host_suite_ = Suite<KIVHostSuite6>(kKIVHostSuite, 6);
  // Must stay declared before item_, whose initializer adds to this dialog.
  KIVDialogRef dialog_ = NewDialog();
  KIVItemRef item_ = Add(dialog_, 1, kKIVItemType_User, {10, 20, 30, 40});
  bool changes_ = true;
};

TEST_F(ClassicTrackerTest, DraggingAcrossTheEdgeAddsLeaveAndEnter) {
  LogTracking();
  WindowlessTracker tracker(&Classic(item_));
  tracker.Step(kKIVAction_ButtonDown, {5, 5});
  // The item is 20 wide and 20 still counts as inside. Going to 21 puts a leave before the drag,
  // 22 adds nothing since the pointer is already out, and coming back to 20 puts an enter before
  // it.
  for (const int32_t h : {20, 21, 22, 20}) tracker.Step(kKIVAction_Drag, {h, 5});
  // Ends the tracking with the pointer outside on the left. The leave is reported twice, and the
  // tracker has no target afterwards.
  tracker.StopUsingTracker({-1, 0}, kKIVModifier_None, 0, false);
  EXPECT_THAT(log_, ElementsAre("item 2 at 5,5", "item 1 at 20,5", "item -11 at 21,5",
                                "item 1 at 21,5", "item 1 at 22,5", "item 11 at 20,5",
                                "item 1 at 20,5", "item -11 at -1,0", "item -11 at -1,0"));
  EXPECT_EQ(tracker.GetTarget(), nullptr);
}

TEST_F(ClassicTrackerTest, TheDialogGetsWhatTheItemCannotTakeAndEachChangeIsReportedOnce) {
  LogTracking();
  LogNotifications(dialog_);
  WindowlessTracker tracker(&Classic(item_));
  tracker.Step(kKIVAction_ButtonDown, {5, 5});
  // The item took the press, so the dialog's own procedure is not called; the dialog only hears of
  // the change.
  EXPECT_THAT(TakeLog(), ElementsAre("item 2 at 5,5", "dialog: Intermediate Changed"));

  // A disabled item is passed over and the release goes to the dialog's procedure. With changes_
  // false no further notification follows.
  items_->Enable(item_, false);
  changes_ = false;
  tracker.Step(kKIVAction_ButtonUp, {5, 5});
  tracker.Step(kKIVAction_Move, {5, 5});  // not in the dialog's mask
  EXPECT_THAT(TakeLog(), ElementsAre("dialog -2 at 15,25"));
  // The point is in the item's coordinates again, although the dialog was just given (15, 25).
  EXPECT_EQ(tracker.GetPoint(), (NPoint{5, 5}));
  // Still true from the press: a later action that changes nothing does not clear it.
  EXPECT_TRUE(tracker.HasChanged());
}

TEST_F(ClassicTrackerTest, AnItemThatDeclinesHandsItsDialogThePointInTheDialogsCoordinates) {
  LogTracking();
  changes_ = false;
  WindowlessTracker tracker(&Classic(item_));
  // The item is enabled here and is asked first; its false sends the same press on, with the
  // item's origin (10, 20) added to the point.
  tracker.Step(kKIVAction_ButtonDown, {5, 5});
  EXPECT_THAT(TakeLog(), ElementsAre("item 2 at 5,5", "dialog 2 at 15,25"));
  EXPECT_EQ(tracker.GetPoint(), (NPoint{5, 5}));
}

TEST_F(ClassicTrackerTest, ThePluginsContextLastsFromThePressUntilTrackingEndsInAnyWay) {
  // Static because the two procedures are plain function pointers, whose lambdas cannot capture.
  // The token is the address of this counter, which gives each press a pointer that is not null.
  static int depth = 0;
  const KIVHostAppContextProcs procs = {[](WRPlugin*, void** token) { *token = &++depth; },
                                        [](void*) { --depth; }};
  host_suite_->SetKIVHostAppContextProcs(&procs);
  // Three calls are the press, the drag and the release. When the drag aborts the tracking or
  // destroys its target, the release finds nobody and the count stays at two. The row that
  // destroys the dialog must come last, as each round adds its item to that dialog.
  const struct {
    std::function<void(KIVItemRef, KIVTrackerRef)> on_drag;
    int calls;
  } cases[] = {{[](KIVItemRef, KIVTrackerRef) {}, 3},
               {[&](KIVItemRef, KIVTrackerRef tracker) { trackers_->Abort(tracker); }, 2},
               {[&](KIVItemRef item, KIVTrackerRef) { items_->Destroy(item); }, 2},
               {[&](KIVItemRef, KIVTrackerRef) { dialogs_->Destroy(dialog_); }, 2}};
  for (const auto& each : cases) {
    KIVItemRef item = Add(dialog_, 0);
    int calls = 0;
    items_->SetTrackProc(item, ClientProc([&](KIVItemRef self, KIVTrackerRef tracker) {
                           ++calls;
                           if (trackers_->TestAction(tracker, kKIVAction_Drag)) {
                             each.on_drag(self, tracker);
                           }
                           return true;
                         }));
    WindowlessTracker tracker(&Classic(item));
    tracker.Step(kKIVAction_ButtonDown);
    // The context is entered once at the press and must be left exactly once, however the drag
    // ends.
    EXPECT_EQ(depth, 1);
    tracker.Step(kKIVAction_Drag);
    tracker.Step(kKIVAction_ButtonUp);
    EXPECT_EQ(calls, each.calls) << &each - cases;
    EXPECT_EQ(depth, 0) << &each - cases;
  }
}

TEST_F(ClassicTrackerTest, TheSuiteReadsATrackerWhileItLives) {
  // Outlives its tracker on purpose, to ask the suite about one that is gone.
  KIVTrackerRef inner_ref = nullptr;
  {
    const WindowlessTracker outer(nullptr);
    {
      WindowlessTracker inner(&Classic(item_), kKIVModifier_Extend);
      inner_ref = inner.GetAPIRef();
      inner.Step(kKIVAction_ButtonDown);
      EXPECT_EQ(trackers_->GetMouseState(inner_ref), kKIVMouseState_Down);
      EXPECT_EQ(trackers_->GetTime(inner_ref), Windowless().milliseconds);
      EXPECT_TRUE(trackers_->TestModifier(inner_ref, kKIVModifier_Extend));
      // The test wants all of the given modifiers: with Extend alone down, asking for Extend and
      // DoubleClick together fails.
      EXPECT_FALSE(
          trackers_->TestModifier(inner_ref, kKIVModifier_Extend | kKIVModifier_DoubleClick));
      EXPECT_TRUE(host_suite_->PointerInUse());
    }
    // Trackers nest: when the inner one goes, the outer is current again. The stale ref then
    // answers 0.
    EXPECT_EQ(KIVTracker::GetTracker(), &outer);
    EXPECT_EQ(trackers_->GetAction(inner_ref), 0);
  }
  EXPECT_FALSE(host_suite_->PointerInUse());
}

TEST_F(ClassicTrackerTest, TheTwoBytesOfACharacterMakeOneKeyStroke) {
  Windowless().script = kKIVScript_Japanese;
  std::vector<std::pair<int, int>> keys;
  items_->SetMask(item_, kKIVActionMask_KeyStroke);
  items_->SetTrackProc(item_, ClientProc([&](KIVItemRef, KIVTrackerRef tracker) {
                         keys.emplace_back(trackers_->GetCharacter(tracker),
                                           trackers_->GetVirtualKey(tracker));
                       }));
  WindowlessTracker tracker(&Classic(item_));
  // 0x82 is the first half of a double-byte character in Shift-JIS, so it makes no call by itself.
  // With 0x83 it becomes 0x8283 and one call; 0x41 is a whole character and comes through alone.
  for (const uint16_t byte : {0x82, 0x83, 0x41}) tracker.Key(byte);
  EXPECT_THAT(keys, ElementsAre(std::pair(0x8283, 0x8000), std::pair(0x41, 0x41)));
}

TEST_F(ClassicTrackerTest, OneItemIsHighlightedFromTwoPixelsInside) {
  KIVItemRef other = Add(dialog_, 2);
  for (KIVItemRef item : {item_, other}) items_->SetHasRollOverProperty(item, true);
  WindowlessTracker tracker(&Classic(item_));
  // The item is 20 by 20. Its outer pixels do not highlight it: 1 is too close to the edge, while
  // 2 and 18 are both far enough in.
  tracker.Step(kKIVAction_Move, {1, 2});
  EXPECT_FALSE(items_->IsInRollOverState(item_));
  tracker.Step(kKIVAction_Move, {18, 2});
  EXPECT_TRUE(items_->IsInRollOverState(item_));
  tracker.SetTarget(&Classic(other));
  // The pointer goes straight from one item to the other with no leave in between, so entering the
  // second must also end the highlight of the first.
  tracker.Step(kKIVAction_Enter, {5, 5});
  EXPECT_FALSE(items_->IsInRollOverState(item_));
  EXPECT_TRUE(items_->IsInRollOverState(other));
  tracker.SetTarget(&Classic(dialog_));
  tracker.Step(kKIVAction_Move);
  EXPECT_FALSE(items_->IsInRollOverState(other));
}

class ClassicToolTipTest : public ClassicTrackerTest {
 protected:
  ClassicToolTipTest() { items_->SetTipString(item_, "Save"); }

  // Empty when no tip is showing.
  std::string Tip() {
    // One window is shared by the tips and is null until it is first needed. Its item 2 holds the
    // text, which is shown with a space on either side.
    KIVDialog* const window = KIVDialog::sToolTipDialog.get();
    return window && window->IsVisible() ? TextOf(window->GetItem(2)->GetAPIRef()) : "";
  }
  // Waits add up within a test: 499 and then 1 reach the delay of 500.
  std::string TipAfter(uint32_t milliseconds) {
    Wait(milliseconds);
    return Tip();
  }
  static NPoint TipPosition() {
    // Needs the tip's window to exist, so a tip must have been shown before.
    const NRect bounds = KIVDialog::sToolTipDialog->BoundsRect();
    return {bounds.left, bounds.top};
  }

  const KIVBasicSuite8* basic_ = Suite<KIVBasicSuite8>(kKIVBasicSuite, 8);
};

TEST_F(ClassicToolTipTest, ATipComesAfterHalfASecondAndStaysForFive) {
  WindowlessTracker tracker(&Classic(item_));
  tracker.Step(kKIVAction_Enter, {5, 5});
  EXPECT_EQ(TipAfter(499), "");
  EXPECT_EQ(TipAfter(1), " Save ");
  // The pointer is at (115, 125) on the screen; the tip keeps its left and goes 16 lower.
  EXPECT_EQ(TipPosition(), (NPoint{115, 141}));
  items_->SetTipString(item_, " Keep");
  // The text came with its leading space, and no second one is added.
  EXPECT_EQ(Tip(), " Keep ");
  EXPECT_EQ(TipAfter(4999), " Keep ");
  // 5000 from the first showing: the new text did not start the five seconds again.
  EXPECT_EQ(TipAfter(1), "");
}

// The tip that shows after each thing that the pointer, the clock, the client or the keyboard does.
// Once a tip of the dialog has shown, the next one comes at once, and so does a new text while the
// pointer is on the item; before that, a new text waits for the delay.
TEST_F(ClassicToolTipTest, EachStepOfATipsCycleShowsOrHidesIt) {
  WindowlessTracker tracker(&Classic(item_));
  // The action is captured by value because the parameter is gone by the time the step runs; the
  // tracker is captured by reference and outlives the table.
  const auto step = [&](KIVAction action) { return [&, action] { tracker.Step(action); }; };
  const auto wait = [](uint32_t milliseconds) { return [=] { Wait(milliseconds); }; };
  // The rows are one continuous run. The text set during the delay does not restart it: 499 + 1
  // counts from the enter. The move after 4000 does restart the five seconds. After they run out,
  // a new text still shows at once because the pointer has not left, and entering again needs no
  // delay. The key ends all this, so the last wait of 500 brings nothing.
  const std::pair<std::function<void()>, const char*> steps[] = {
      {step(kKIVAction_Enter), ""},
      {[&] { items_->SetTipString(item_, "Save"); }, ""},
      {wait(499), ""},
      {wait(1), " Save "},
      {[&] { items_->SetTipString(item_, "Keep"); }, " Keep "},
      {wait(4000), " Keep "},
      {step(kKIVAction_Move), " Keep "},
      {wait(4999), " Keep "},
      {wait(1), ""},
      {[&] { items_->SetTipString(item_, "Again"); }, " Again "},
      {step(kKIVAction_Leave), ""},
      {step(kKIVAction_Enter), " Again "},
      {[&] { tracker.Key('a'); }, ""},
      {wait(500), ""},
  };
  for (size_t row = 0; row < std::size(steps); ++row) {
    steps[row].first();
    EXPECT_EQ(Tip(), steps[row].second) << "row " << row;
  }
}

TEST_F(ClassicToolTipTest, AMoveRestartsEitherDelayAndAKeyEndsTheCycle) {
  WindowlessTracker tracker(&Classic(item_));
  tracker.Step(kKIVAction_Enter);
  Wait(400);
  tracker.Step(kKIVAction_Move);
  // 899 after the enter and still nothing, because the move at 400 began the delay anew.
  EXPECT_EQ(TipAfter(499), "");
  EXPECT_EQ(TipAfter(1), " Save ");
  Wait(4000);
  tracker.Step(kKIVAction_Move);
  EXPECT_EQ(TipAfter(4999), " Save ");
  tracker.Key('a');
  EXPECT_EQ(Tip(), "");
  // The pointer is still on the item, but a key does not start another delay.
  EXPECT_EQ(TipAfter(500), "");
}

TEST_F(ClassicToolTipTest, TheSameDialogsNextTipComesAtOnceUntilAPress) {
  KIVItemRef neighbour = Add(dialog_, 2);
  items_->SetTipString(neighbour, "Open");
  WindowlessTracker tracker(&Classic(item_));
  tracker.Step(kKIVAction_Enter);
  Wait(500);
  tracker.Step(kKIVAction_Leave);
  EXPECT_EQ(Tip(), "");
  EXPECT_TRUE(basic_->AreToolTipsSticky(dialog_));
  // The stickiness belongs to the dialog whose tip has shown, not to the others.
  EXPECT_FALSE(basic_->AreToolTipsSticky(NewDialog()));

  tracker.SetTarget(&Classic(neighbour));
  tracker.Step(kKIVAction_Enter);
  EXPECT_EQ(Tip(), " Open ");
  tracker.Click({5, 5});
  EXPECT_FALSE(basic_->AreToolTipsSticky(nullptr));
  tracker.Step(kKIVAction_Enter);
  EXPECT_EQ(Tip(), "");
  // The press ended the stickiness, so entering the neighbour takes the full delay again.
  EXPECT_EQ(TipAfter(500), " Open ");
  dialogs_->Show(dialog_, false);
  EXPECT_EQ(Tip(), "");
}

// A cycle that ends while the pointer is beside the item leaves nothing behind: a move back onto
// the item starts a new delay, and a tip that went does not come back with a new text.
TEST_F(ClassicToolTipTest, AnItemsTipCycleEndsCleanlyBesideIt) {
  WindowlessTracker tracker(&Classic(item_));
  tracker.Step(kKIVAction_Enter);
  // Changes the target without a leave, so the item's delay is still running when the click
  // arrives over the dialog.
  tracker.SetTarget(&Classic(dialog_));
  tracker.Click({1, 1});
  tracker.SetTarget(&Classic(item_));
  tracker.Step(kKIVAction_Move);
  EXPECT_EQ(TipAfter(500), " Save ");

  tracker.SetTarget(&Classic(dialog_));
  tracker.Key('a');
  EXPECT_EQ(Tip(), "");
  // With the pointer on the item a new text would show at once; here the key ended the cycle
  // beside it.
  items_->SetTipString(item_, "Keep");
  EXPECT_EQ(Tip(), "");
}

TEST_F(ClassicToolTipTest, OnlyADisabledTipCanBeForced) {
  const auto force = [&] {
    Classic(item_).ShowToolTip(nullptr, true);
    return Tip();
  };
  items_->EnableTip(item_, false);
  // Without force, a disabled tip stays away even when asked for directly.
  Classic(item_).ShowToolTip(nullptr, false);
  EXPECT_EQ(Tip(), "");
  EXPECT_EQ(force(), " Save ");
  // No point was given, so the tip sits at the item's lower left corner: 100 + 10 and 100 + 40.
  EXPECT_EQ(TipPosition(), (NPoint{110, 140}));
  basic_->EnableToolTips(false);
  EXPECT_EQ(force(), "");
  // Turned on again so that the inactive application is the one thing left that can stop the
  // forced tip.
  basic_->EnableToolTips(true);
  Windowless().application_active = false;
  EXPECT_EQ(force(), "");
}

TEST_F(ClassicToolTipTest, ATipThatTheClientShowedGoesWhenThePointerLeaves) {
  WindowlessTracker tracker(&Classic(item_));
  tracker.Step(kKIVAction_Enter);
  const KIVPoint where = {7, 8};
  items_->ShowToolTip(item_, &where);
  EXPECT_EQ(Tip(), " Save ");
  tracker.Step(kKIVAction_Leave);
  EXPECT_EQ(Tip(), "");
  // The delay that the enter started must end with the leave, or the tip would come up again here.
  EXPECT_EQ(TipAfter(500), "");
}

TEST_F(ClassicToolTipTest, TheTrackerTheWindowAndTheItemMayEachGoFirst) {
  // The temporary tracker is destroyed at the end of this statement, while its delay is running,
  // and no tip may follow.
  WindowlessTracker(&Classic(item_)).Step(kKIVAction_Enter);
  EXPECT_EQ(TipAfter(500), "");

  const KIVPoint where = {7, 8};
  items_->ShowToolTip(item_, &where);
  // Destroys the shared window behind the runtime's back; the next showing has to make a new one.
  dialogs_->Destroy(KIVDialog::sToolTipDialog->GetAPIRef());
  items_->ShowToolTip(item_, &where);
  EXPECT_EQ(Tip(), " Save ");
  // A point from the client is taken as a place on the screen, with neither the dialog's nor the
  // item's origin added.
  EXPECT_EQ(TipPosition(), where);
  // With no tracker, a new text still shows on the tip that is up.
  items_->SetTipString(item_, "Keep");
  EXPECT_EQ(Tip(), " Keep ");
  items_->Destroy(item_);
  EXPECT_EQ(Tip(), "");
}

}  // namespace
