/*
 * Checks the timers that a client hangs on an item or a dialog: when they fire, what repeats or
 * ends them, and what becomes of them when their object goes. A timer may have one procedure for
 * when it is due and another that hears of its abortion. The delays are real time, so the tests
 * use WaitUntil for what must happen and Outlast for what must not.
 */
#include <chrono>

#include "tests/support/DialogTest.h"

namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// About 49.7 days in milliseconds, so within a test such a timer ends by being aborted or with its
// object.
constexpr uint32_t kNever = 0xFFFFFFFF;

class TimerTest : public DialogTest {
 protected:
  // Returns once every timer that is due within that time has had its turn.
  void Outlast(uint32_t delay) {
    bool fired = false;
    // A timer of the same length, made last and on a dialog of its own, serves as the clock, so it
    // works even after dialog_ is destroyed.
    dialogs_->CreateTimer(NewDialog(), delay, 0,
                          ClientProc([&](KIVDialogRef, KIVTimerID) { fired = true; }), nullptr, 0);
    ASSERT_TRUE(WaitUntil([&] { return fired; }));
  }

  KIVItemTimerAbortProc LogAborts() {
    return ClientProc([this](KIVItemRef, KIVTimerID, KIVAction action) {
      log_.push_back(std::to_string(action));
    });
  }

  const KIVDialogRef dialog_ = NewDialog();
  // Made on dialog_, which must therefore be declared first.
  const KIVItemRef button_ = Add(dialog_, 3, kKIVItemType_TextPushButton);
};

TEST_F(TimerTest, RepeatsUntilItAnswersFalseAndIsNeverEarly) {
  std::vector<Clock::duration> times;
  const Clock::time_point start = Clock::now();
  const ClientProc tick([&](KIVItemRef item, KIVTimerID) {
    EXPECT_EQ(item, button_);
    times.push_back(Clock::now() - start);
    // Any value but 0 keeps the timer.
    return KIVBoolean{times.size() < 3 ? 2 : 0};
  });
  EXPECT_NE(items_->CreateTimer(button_, 30, 0, tick, nullptr, 0), 0u);
  ASSERT_TRUE(WaitUntil([&] { return times.size() == 3; }));
  // Time enough for a fourth tick to show, had the 0 not ended the timer.
  Outlast(90);
  EXPECT_THAT(times, ElementsAre(Ge(milliseconds(30)), Ge(milliseconds(60)), Ge(milliseconds(90))));
}

TEST_F(TimerTest, FiresWhileAnotherTimersProcRunsAModalDialog) {
  int ticks = 0;
  int runs = 0;
  int32_t result = 0;
  const ClientProc tick([&](KIVDialogRef, KIVTimerID) {
    // The third tick ends the modal dialog with 5, which lets RunModal return inside the other
    // timer's procedure.
    if (++ticks == 3) dialogs_->EndModal(modal_, 5, false);
    return ticks < 3;
  });
  const ClientProc run_modal([&](KIVItemRef, KIVTimerID) {
    ++runs;
    result = RunModal([] {}, [&] { dialogs_->CreateTimer(dialog_, 20, 0, tick, nullptr, 0); });
  });
  items_->CreateTimer(button_, 1, 0, run_modal, nullptr, 0);
  ASSERT_TRUE(WaitUntil([&] { return result == 5; }));
  Outlast(60);
  EXPECT_EQ(ticks, 3);
  // The 1 ms timer must not start its procedure again while the modal dialog is up.
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, IsAbortedByTheActionsInItsMaskOrByTheClient) {
  Open(dialog_);
  for (const uint32_t mask :
       {kKIVActionMask_KeyStroke, kKIVActionMask_ButtonUp, kKIVActionMask_ButtonDown}) {
    items_->CreateTimer(button_, kNever, mask, nullptr, LogAborts(), 0);
  }
  const KIVTimerID unmasked = items_->CreateTimer(button_, kNever, 0, nullptr, LogAborts(), 0);

  // The press ends the ButtonDown timer with 2, then the release ends the ButtonUp timer with -2;
  // the log follows the events, not the order of creation.
  Click(WidgetOf(button_));
  EXPECT_THAT(TakeLog(), ElementsAre("2", "-2"));
  PressKey(GDK_a);
  EXPECT_THAT(TakeLog(), ElementsAre("-15"));
  items_->AbortTimer(button_, unmasked);
  // The timer is already gone, so this second call logs nothing.
  items_->AbortTimer(button_, unmasked);
  EXPECT_THAT(TakeLog(), ElementsAre("2147483647"));
}

// The press of a key aborts, before the item with the focus hears of the key, not its release.
TEST_F(TimerTest, AKeyAbortsBeforeTheFieldThatItTypesInHearsOfIt) {
  const KIVItemRef field = Add(dialog_, 5, kKIVItemType_TextEdit);
  Open(dialog_);
  Click(WidgetOf(field));
  LogNotifications(field);
  // The timer hangs on the button, yet a key typed into another item of the dialog ends it.
  items_->CreateTimer(button_, kNever, kKIVActionMask_KeyStroke, nullptr, LogAborts(), 0);
  PressKey(GDK_a);
  EXPECT_THAT(TakeLog(), ElementsAre("-15", "5: Intermediate Changed 5"));
}

TEST_F(TimerTest, AnAbortProcMayDestroyTheDialogThatIsBeingClicked) {
  Open(dialog_);
  LogNotifications(button_);
  const ClientProc destroy([&](KIVItemRef, KIVTimerID, KIVAction) { dialogs_->Destroy(dialog_); });
  items_->CreateTimer(button_, kNever, kKIVActionMask_ButtonDown, nullptr, destroy, 0);
  Click(WidgetOf(button_));
  EXPECT_FALSE(IsLive(dialog_));
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(TimerTest, AProcThatAbortsItsTimerKeepsTheSuccessorThatItMakes) {
  bool successor_fired = false;
  const ClientProc successor([&](KIVItemRef, KIVTimerID) { successor_fired = true; });
  const ClientProc first([&](KIVItemRef item, KIVTimerID timer) {
    items_->AbortTimer(item, timer);
    items_->CreateTimer(item, 20, 0, successor, nullptr, 0);
    // Ends the timer that is running, not the one just made for the same item.
    return false;
  });
  items_->CreateTimer(button_, 20, 0, first, nullptr, 0);
  EXPECT_TRUE(WaitUntil([&] { return successor_fired; }));
}

TEST_F(TimerTest, GoesSilentlyWithItsObject) {
  const ClientProc fire([&](auto, KIVTimerID) { log_.push_back("fired"); });
  // Due at once, but its item goes before the main loop can run it; the abort procedure stays
  // silent too.
  items_->CreateTimer(button_, 0, 0, fire, LogAborts(), 0);
  items_->Destroy(button_);
  Outlast(20);
  dialogs_->CreateTimer(dialog_, 0, 0, fire, nullptr, 0);
  dialogs_->Destroy(dialog_);
  Outlast(20);
  EXPECT_THAT(log_, IsEmpty());
}

}  // namespace
