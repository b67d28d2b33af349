#include "source/common/interfaces/TimerTable.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "tests/source/common/interfaces/ScriptedTimer.h"

namespace KIVSpace {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A table with a clock that the test moves.
class TimerTableTest : public ::testing::Test, public TimerTable, protected ThreeTimers {
 protected:
  Time Now() const override { return now_; }
  void Reschedule() override {}

  void SweepAt(int64_t milliseconds, std::optional<KIVAction> action = {}) {
    now_ = std::chrono::milliseconds(milliseconds);
    CheckTimers(action, now_);
  }

  Time now_{};
};

TEST(ActionToMaskTest, GivesEachActionItsBit) {
  const std::pair<KIVAction, uint32_t> cases[] = {
      {0, 0},
      {3, 0x8},
      {-13, 0x10000000},
      {-14, 0x10000000},
      {33, 0x2},
      {INT32_MIN, 0x10000},
      {kKIVAction_Drag, kKIVActionMask_Drag},
      {kKIVAction_Move, kKIVActionMask_Move},
      {kKIVAction_ButtonDown, kKIVActionMask_ButtonDown},
      {kKIVAction_ButtonUp, kKIVActionMask_ButtonUp},
      {kKIVAction_Enter, kKIVActionMask_Enter},
      {kKIVAction_Leave, kKIVActionMask_Leave},
      {kKIVAction_KeyStroke, kKIVActionMask_KeyStroke},
  };
  for (const auto& [action, mask] : cases) EXPECT_EQ(ActionToMask(action), mask) << action;
}

TEST_F(TimerTableTest, ATimerRepeatsFromTheSweepUntilItAnswersFalse) {
  a_->on_fire = [&] {
    // A slow procedure: the next firing still counts from the sweep.
    now_ += std::chrono::milliseconds(30);
    return a_->fired < 2;
  };
  EXPECT_EQ(a_->Start(*this, 100), 1u);
  b_->Start(*this, UINT32_MAX);
  const KIVTimerID withoutProcedure = CreateTimer(c_.get(), 0, 0, nullptr, nullptr);

  for (const auto& [time, fired] : {std::pair{99, 0}, {150, 1}, {249, 1}, {250, 2}, {999, 2}}) {
    SweepAt(time);
    EXPECT_EQ(a_->fired, fired) << time;
  }
  EXPECT_THAT(a_->aborted_by, IsEmpty());
  EXPECT_EQ(b_->fired, 0);
  EXPECT_FALSE(HasTimer(withoutProcedure));
}

TEST_F(TimerTableTest, ANewTimerFiresInThePlaceOfTheFirstOneGone) {
  std::string order;
  a_->Start(*this, 1);
  b_->Start(*this, 1);
  AbortTimer(a_->id);
  c_->Start(*this, 1);
  b_->on_fire = [&] { return (order += 'b').empty(); };
  c_->on_fire = [&] { return (order += 'c').empty(); };
  SweepAt(1);
  EXPECT_EQ(order, "cb");
}

TEST_F(TimerTableTest, AnActionAbortsMatchingTimersBeforeAnyFiresButSparesTheirSuccessors) {
  b_->Start(*this, 0, kKIVActionMask_KeyStroke);
  b_->on_fire = [&] { return !a_->aborted_by.empty(); };
  a_->Start(*this, 0, kKIVActionMask_ButtonDown);
  a_->on_abort = [&] { c_->Start(*this, 0, kKIVActionMask_All); };

  SweepAt(0, kKIVAction_ButtonDown);
  EXPECT_THAT(a_->aborted_by, ElementsAre(kKIVAction_ButtonDown));
  EXPECT_EQ(a_->fired, 0);
  EXPECT_EQ(b_->fired, 1);
  EXPECT_TRUE(HasTimer(b_->id));
  EXPECT_TRUE(HasTimer(c_->id));
  EXPECT_EQ(c_->fired, 0);
}

TEST_F(TimerTableTest, AProcedureThatAbortsItselfKeepsItsSuccessor) {
  a_->Start(*this, 10);
  a_->on_abort = [&] { AbortTimer(a_->id); };
  a_->on_fire = [&] {
    AbortTimer(a_->id);
    b_->Start(*this, 0);
    return false;
  };
  SweepAt(10);
  EXPECT_THAT(a_->aborted_by, ElementsAre(kKIVAction_None));
  EXPECT_EQ(b_->fired, 0);
  SweepAt(10);
  EXPECT_EQ(b_->fired, 1);
}

TEST_F(TimerTableTest, ANestedSweepNeitherReentersNorRepeatsATimer) {
  a_->Start(*this, 10, kKIVActionMask_All);
  b_->Start(*this, 10);
  a_->on_fire = [&] {
    SweepAt(50, kKIVAction_ButtonDown);
    return true;
  };
  SweepAt(10);
  // The outer sweep's time, not the inner one's, sets the next firing.
  SweepAt(19);
  EXPECT_EQ(a_->fired, 1);
  EXPECT_EQ(b_->fired, 1);
  EXPECT_TRUE(HasTimer(a_->id));
  SweepAt(20);
  EXPECT_EQ(a_->fired, 2);
}

TEST_F(TimerTableTest, AThrowerWaitsAFullDelayAndTheOthersStayDue) {
  a_->Start(*this, 10);
  b_->Start(*this, 10);
  a_->on_fire = []() -> bool { throw std::runtime_error("client"); };
  EXPECT_THROW(SweepAt(10), std::runtime_error);
  SweepAt(19);
  EXPECT_EQ(b_->fired, 1);
  EXPECT_THROW(SweepAt(20), std::runtime_error);
}

TEST_F(TimerTableTest, TimersDroppedDuringASweepHearNothing) {
  a_->Start(*this, 0);
  b_->Start(*this, 0);
  b_->Start(*this, 0);
  c_->Start(*this, 0);
  a_->on_fire = [&] {
    BaseDeleted(b_.get());
    return true;
  };
  c_->on_fire = [&] {
    Shutdown();
    return true;
  };
  SweepAt(0);
  SweepAt(1);
  EXPECT_THAT((std::vector{a_->fired, b_->fired, c_->fired}), ElementsAre(1, 0, 1));
  EXPECT_THAT(a_->aborted_by, IsEmpty());
  EXPECT_THAT(b_->aborted_by, IsEmpty());
}

}  // namespace
}  // namespace KIVSpace
