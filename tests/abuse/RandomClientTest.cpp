// For a longer run, or to follow one that failed:
//
//   G_SLICE=always-malloc KIV_ABUSE_SEED=7 KIV_ABUSE_CALLS=1000000 KIV_ABUSE_TRACE=1
//       build/sanitize/tests/abuse_tests --gtest_filter='*/0'
//
// A seed fixes the client's choices but not when timers and the window manager act, so two runs
// part ways sooner or later. The trace names every call and its arguments; without KIV_ABUSE_TRACE
// its last lines are still printed when GLib warns and when the test ends. A leak's report names
// the caller inside GLib only with ASAN_OPTIONS=fast_unwind_on_malloc=0. KIV_ABUSE_LEAK_CHECK=1
// looks for leaks after every round of calls, and stops at the first round that leaked.

#include <cstdlib>
#include <iostream>

#include "tests/abuse/RandomClient.h"

namespace {

int64_t Setting(const char* name, int64_t usual) {
  const char* value = std::getenv(name);
  return value ? std::atoll(value) : usual;
}

class RandomClientTest : public testing::WithParamInterface<int>, public RandomClient {
 protected:
  RandomClientTest() : RandomClient(Seed()) {}
  static uint32_t Seed() { return Setting("KIV_ABUSE_SEED", 1) + GetParam(); }
};

TEST_P(RandomClientTest, CausesNoCrashLeakWarningOrHang) {
  const size_t widgets = LiveWidgetCount();
  const Tally tally = Abuse(Setting("KIV_ABUSE_CALLS", 3000));
  std::cout << "seed " << Seed() << ": " << tally.calls << " calls (" << tally.toolkit_calls
            << " to the toolkit), " << tally.gestures << " gestures, " << tally.callbacks
            << " callbacks (" << tally.toolkit_callbacks << " from the toolkit), "
            << tally.destructions_in_callbacks << " destructions in them, " << tally.modal_runs
            << " modal runs, " << tally.unloads << " Unload/Reload pairs\n";

  EXPECT_GT(tally.toolkit_calls, 0);
  EXPECT_GT(tally.toolkit_callbacks, 0);
  EXPECT_GT(tally.destructions_in_callbacks, 0);
  EXPECT_GT(tally.modal_runs, 0);
  EXPECT_GT(tally.unloads, 0);
  EXPECT_TRUE(WaitUntil([&] { return LiveWidgetCount() == widgets; }))
      << LiveWidgetCount() - widgets << " widgets are left";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomClientTest, testing::Range(0, 3));

}  // namespace
