#include "source/common/interfaces/Timers.h"

#include <gmock/gmock.h>
#include <gtk/gtk.h>

#include <stdexcept>

#include "kiv/KIVHostSuite.h"
#include "tests/source/common/interfaces/ScriptedTimer.h"
#include "tests/support/HostedTest.h"

namespace KIVSpace {
namespace {

using namespace std::chrono_literals;

// The two real tables, in a main loop that has nothing else to do.
class TimersTest : public HostedTest, protected ThreeTimers {
 protected:
  static void RunUntil(const std::function<bool()>& done) {
    while (!done()) g_main_context_iteration(nullptr, TRUE);
  }

  // Whether the main loop would ever wake up by itself.
  static bool WillWake() {
    GMainContext* context = g_main_context_default();
    gint priority = 0;
    gint timeout = 0;
    g_main_context_acquire(context);
    g_main_context_prepare(context, &priority);
    g_main_context_query(context, priority, &timeout, nullptr, 0);
    g_main_context_release(context);
    return timeout != -1;
  }

  TimerTable& table_ = ToolkitTimers();
};

TEST_F(TimersTest, FireNeverEarlyAlsoWhileAnotherProcedureRunsALoop) {
  std::vector<TimerTable::Time> times = {table_.Now()};
  a_->on_fire = [&] {
    times.push_back(table_.Now());
    return a_->fired < 3;
  };
  b_->on_fire = [&] {
    RunUntil([&] { return !table_.HasTimer(a_->id); });
    // Its own timer, which is past due, must not keep waking the loop.
    EXPECT_FALSE(WillWake());
    return false;
  };
  a_->Start(table_, 30);
  b_->Start(table_, 0);
  EXPECT_EQ(b_->fired, 0);

  RunUntil([&] { return b_->fired > 0; });
  ASSERT_EQ(a_->fired, 3);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 30ms);
  EXPECT_FALSE(WillWake());
}

TEST_F(TimersTest, AThrowingProcedureStopsNoTimer) {
  a_->on_fire = []() -> bool { throw std::runtime_error("client"); };
  a_->Start(table_, 0);
  b_->Start(table_, 0);
  RunUntil([&] { return a_->fired == 3; });
  EXPECT_EQ(b_->fired, 3);

  // Nor does an abort procedure keep the same action from aborting the timers after it.
  constexpr uint32_t kNever = UINT32_MAX;
  a_->on_abort = [] { throw std::runtime_error("client"); };
  a_->Start(table_, kNever, kKIVActionMask_ButtonDown);
  b_->Start(table_, kNever, kKIVActionMask_ButtonDown);
  table_.AbortTimersFor(kKIVAction_ButtonDown);
  EXPECT_THAT(b_->aborted_by, testing::ElementsAre(kKIVAction_ButtonDown));
}

// A timer that asks to be called as often as it can be still leaves the loop time to redraw.
TEST_F(TimersTest, ARepeatingTimerWithoutDelayLetsTheWindowsRedraw) {
  bool redrawn = false;
  const guint redraw = g_idle_add_full(
      GDK_PRIORITY_REDRAW,
      [](gpointer done) {
        *static_cast<bool*>(done) = true;
        return FALSE;
      },
      &redrawn, nullptr);
  a_->Start(table_, 0);
  RunUntil([&] { return redrawn || a_->fired == 100; });
  EXPECT_TRUE(redrawn) << "the timer fired " << a_->fired << " times first";
  if (!redrawn) g_source_remove(redraw);
  table_.AbortTimer(a_->id);
}

// The tracker sweeps the classic timers at each event; one that fires there must go on by itself.
TEST_F(TimersTest, ATimerThatATrackersSweepFiresIsArmedAgain) {
  TimerTable& classic = ClassicTimers();
  b_->Start(classic, 1);
  classic.CheckTimers(kKIVAction_None, classic.Now() + 1s);
  EXPECT_EQ(b_->fired, 1);
  EXPECT_TRUE(WillWake());
}

TEST_F(TimersTest, LeaveTheMainLoopWithTheirTargetAndWithTheLibrary) {
  auto doomed = ZEL::MakeOwned<ScriptedTimer>();
  doomed->Start(table_, 1);
  EXPECT_TRUE(WillWake());
  doomed.reset();
  EXPECT_FALSE(WillWake());
  c_->Start(table_, 1);
  table_.AbortTimer(c_->id);
  EXPECT_FALSE(WillWake());

  a_->Start(table_, 1);
  b_->Start(ClassicTimers(), 1);
  host_.Send(*kiv_, kWRCaller_Access, kWRSelector_Unload);
  EXPECT_FALSE(WillWake());
  host_.Send(*kiv_, kWRCaller_Access, kWRSelector_Reload);
  RunUntil([&] { return a_->fired > 0 && b_->fired > 0; });

  Stop();
  EXPECT_FALSE(WillWake());
  EXPECT_TRUE(a_->aborted_by.empty());
}

TEST_F(TimersTest, OnlyClassicTimersRunInTheirPluginsContext) {
  static int depth = 0;
  const KIVHostAppContextProcs procs = {[](WRPlugin*, void** token) { *token = &++depth; },
                                        [](void*) { --depth; }};
  Suite<KIVHostSuite6>(kKIVHostSuite, 6)->SetKIVHostAppContextProcs(&procs);
  struct OwnedTimer : ScriptedTimer {
    WRPlugin* GetPluginRef() override { return plugin; }
    WRPlugin* plugin = nullptr;
  };
  const auto target = ZEL::MakeOwned<OwnedTimer>();
  target->plugin = client_;
  std::vector<int> depths;
  target->on_abort = [&] { depths.push_back(depth); };

  // Each table counts its IDs for itself.
  EXPECT_EQ(target->Start(ClassicTimers(), 1000), 1u);
  EXPECT_EQ(target->Start(table_, 1000), 1u);
  KIVTimer::AbortTimer(1);
  ZELTimer::AbortTimer(1);
  EXPECT_THAT(depths, ::testing::ElementsAre(1, 0));
}

}  // namespace
}  // namespace KIVSpace
