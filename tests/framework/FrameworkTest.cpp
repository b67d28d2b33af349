/*
 * Exercises the framework's start-up order, its suite and keep-loaded counts, and its lookup of
 * live objects. The suite tests work against the test host, whose records show how many
 * acquisitions are outstanding after each step. A Plugin object on the stack stands for a call in
 * progress, so a call made inside it is nested and does not end the temporaries. Extra releases
 * are made on purpose, to show that a count never drops below zero and swallows a later
 * acquisition.
 */
#include <memory>

#include "framework/Initializer.h"
#include "framework/Plugin.h"
#include "framework/Shell.h"
#include "framework/SuiteAccessor.h"
#include "framework/Verifiable.h"
#include "tests/support/HostedTest.h"

namespace {

using namespace Trellis;

// Both hooks write the same letter, so a stop in exact reverse of the start gives a palindrome.
// The log is held by reference and must outlive the recorder.
struct Recorder : Initializer {
  Recorder(int16_t priority, char name, std::string& log)
      : Initializer(priority), name(name), log(log) {}
  void Startup() override { log += name; }
  void Shutdown() override { log += name; }

  char name;
  std::string& log;
};

using InitializerTest = UnstartedTest;

TEST_F(InitializerTest, StartsByPriorityThenAgeAndStopsInReverse) {
  std::string log;
  // Sorted by falling priority this is a (200), b and c (both 50), d (-200). The tie goes to b,
  // which was built before c.
  Recorder b(50, 'b', log), a(200, 'a', log), d(-200, 'd', log), c(50, 'c', log);
  // With 300 it would start first, but it is gone before Start, so no x may appear.
  std::make_unique<Recorder>(300, 'x', log).reset();
  Start();
  Stop();
  EXPECT_EQ(log, "abcddcba");
}

class SuiteAccessorTest : public HostedTest {
 protected:
  void EntryCall() { host_.Send(*kiv_, "nobody", "nothing"); }

  struct Table {
    int value = 7;
  } table_;
  // A reference to the host's own record, so each test reads the current count.
  const WRSuite& suite_ = host_.suites.Add("Some Suite", 1, &table_);
  Trellis::Suite<Table> accessor_{"Some Suite", 1};
};

TEST_F(SuiteAccessorTest, ATemporaryLastsUntilTheOutermostEntryCallEnds) {
  {
    const Plugin outerCall;
    // 7 + 7. Two uses within one call share a single acquisition, hence the 1 below.
    EXPECT_EQ(accessor_->value + accessor_->value, 14);
    // Ends inside outerCall, so it is not the outermost call and must leave the temporary alone.
    EntryCall();
    EXPECT_EQ(suite_.acquisitions, 1);
  }
  EXPECT_EQ(suite_.acquisitions, 0);

  accessor_.Release();  // one too many
  accessor_.Acquire();
  accessor_.TempAcquire();
  EntryCall();
  EXPECT_EQ(suite_.acquisitions, 1) << "the counted acquisition stays";
  accessor_.Release();

  // The host's refusal to take a temporary back ends no call and reaches nobody.
  const auto release =
      std::exchange(host_.basic_suite.ReleaseSuite, [](auto...) -> WRErr { return 77; });
  {
    const Plugin failingCall;
    accessor_.operator->();
  }
  // The host's function must be back first: this Release hands over the acquisition that the
  // refused attempt left behind.
  host_.basic_suite.ReleaseSuite = release;
  accessor_.Release();
  EXPECT_EQ(suite_.acquisitions, 0);
}

TEST_F(SuiteAccessorTest, TheHostsRefusalIsThrownAsItIs) {
  // Both signs, so that no code is lost by a test for positive or negative errors.
  for (const WRErr refusal : {77, -77}) {
    host_.suites.Refuse("Some Suite", refusal);
    EXPECT_FALSE(accessor_.Exists());
    EXPECT_EQ(CatchAsCode([&] { accessor_.operator->(); }), refusal);
  }
  // Here the host reports success but has no table to give, which must be an error too.
  host_.suites.Add("Some Suite", 1, nullptr);
  EXPECT_EQ(CatchAsCode([&] { accessor_.operator->(); }), kWRErr_BadParameter);
}

TEST_F(SuiteAccessorTest, KeepingLoadedIsCounted) {
  // The count is compared with its starting value, which need not be zero.
  const int before = kiv_->kept_loaded;
  Plugin::Release();  // one too many
  Plugin::Acquire();
  Plugin::Acquire();
  Plugin::Release();
  EXPECT_EQ(kiv_->kept_loaded, before + 1);
  Plugin::Release();
  EXPECT_EQ(kiv_->kept_loaded, before);
}

TEST(VerifiableTest, OnlyALiveObjectOfTheRightKindIsFound) {
  struct First {
    virtual ~First() = default;
  };
  // Verifiable is the second base, so the lookup cannot count on it sitting at the object's own
  // address.
  struct Apple : First, Verifiable {};
  struct Pear : First, Verifiable {};

  auto apple = std::make_unique<Apple>();
  // Volatile, or the optimiser refuses the stale use below that is the point of the test.
  const void* volatile reference = apple.get();
  // A copy is a live object in its own right and stays valid when the original goes.
  const Apple copy = *apple;
  EXPECT_EQ(&ReferenceFromAPIRef<Apple>(reference), apple.get());
  EXPECT_EQ(FindLive<Pear>(reference), nullptr);

  apple.reset();
  EXPECT_TRUE(copy.IsValid());
  EXPECT_EQ(PointerFromAPIRef<Apple>(nullptr), nullptr);
  // None of these may be read as an object: a dead one, plain text, null, and two small addresses,
  // of which 3 is not even aligned. Null is an error only here; PointerFromAPIRef passes it
  // through.
  for (const void* bad :
       {reference, static_cast<const void*>("text"), static_cast<const void*>(nullptr),
        reinterpret_cast<const void*>(8), reinterpret_cast<const void*>(3)}) {
    EXPECT_EQ(CatchAsCode([&] { ReferenceFromAPIRef<Apple>(bad); }), kWRErr_BadParameter);
  }
}

}  // namespace
