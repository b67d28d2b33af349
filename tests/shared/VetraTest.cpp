/*
 * Runs small trees of Vetra tests through a TestDriver and compares the complete report, character
 * by character. Case turns a lambda into a test and Suite builds the tree, whose nested names form
 * paths such as A.B.x. Attributes are set on the driver by path prefix and must be in place before
 * Run. The last test calls the assertions directly, without a driver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "shared/vetra/source/common/Assert.h"
#include "shared/vetra/source/common/TestDriver.h"

namespace {

using namespace Vetra::Assert;
using Body = std::function<void(Vetra::TestContext&)>;

class Case : public Vetra::TestCase {
 public:
  // Without a body the test does nothing and so passes.
  explicit Case(
      const char* name, Body body = [](auto&) {})
      : TestCase(name), body_(body) {}
  void Run(Vetra::TestContext& context) override { body_(context); }

 private:
  Body body_;
};

// The result is itself a test, so calls can be nested to build deeper trees.
Vetra::TestSuite* Suite(const char* name, std::initializer_list<Vetra::Test*> tests) {
  auto* suite = new Vetra::TestSuite(name);
  for (Vetra::Test* test : tests) suite->Add(test);
  return suite;
}

class VetraTest : public testing::Test {
 protected:
  // Has to come before driver_, which receives its address and must be destroyed first.
  std::ostringstream out_;
  Vetra::TestDriver driver_{&out_};
};

TEST_F(VetraTest, ReportsAFailureWithItsLocation) {
  const Body fails = [](auto&) { AssertEquals(3L, 4L, "f", 9); };
  // Run gives -1 when a test failed and 0 when none did. The title "T" heads the report but is no
  // part of the path A.b.
  EXPECT_EQ(driver_.Run("T", Suite("A", {new Case("a"), new Case("b", fails)})), -1);
  EXPECT_EQ(out_.str(),
            "T\n!!!FAILURES!!!\nTest Results:\nRun: 2   Failures: 1\n\nThere was 1 failure:\n"
            "1) A.b: expected <3> but was <4> (f line 9)\n\n");
}

TEST_F(VetraTest, ReportsOtherExceptionsAndTheTimesOfThoseThatPassed) {
  driver_.SetAttribute("A.", "logtime", "logtime");
  // Leaves room for one entry. The failed x and z are not timed. Both y and "unlisted" pass, in 0
  // milliseconds as the report expects, and y ran first.
  driver_.SetNLongestTimes(1);
  driver_.Run("T", Suite("A", {Suite("B", {new Case("x", [](auto&) { throw 1; }), new Case("y")}),
                               new Case("z", [](auto&) { throw std::logic_error("no"); }),
                               new Case("unlisted")}));
  EXPECT_EQ(out_.str(),
            "T\n!!!FAILURES!!!\nTest Results:\nRun: 4   Failures: 2\n\nThere were 2 failures:\n"
            "1) A.B.x: unknown exception\n2) A.z: no\n"
            "\nTop 1 longest tests (time in milliseconds):\n0 - A.B.y\n\n");
}

// A.B. disables all of B. The entry for x was made before that and the one for y after it; both
// must still inherit it, or their failing bodies would run. For z the longer path wins and sets
// "no", so z and c are the 2 tests that run.
TEST_F(VetraTest, AttributesAreInheritedWhicheverPrefixCameFirst) {
  driver_.SetAttribute("", "disable", "disable");  // selects nothing
  driver_.SetAttribute("A.B.x", "other", "1");
  driver_.SetAttribute("A.B.", "disable", "disable");
  driver_.SetAttribute("A.B.y", "other", "1");
  driver_.SetAttribute("A.B.z", "disable", "no");
  const Body fails = [](auto&) { Fail("ran", "f", 1); };
  EXPECT_EQ(
      driver_.Run(
          "T", Suite("A", {Suite("B", {new Case("x", fails), new Case("y", fails), new Case("z")}),
                           new Case("c")})),
      0);
  EXPECT_EQ(out_.str(), "T\nOK (2 tests)\n\n");
}

// The test that calls Stop is still counted. Neither y in the same suite nor z in the outer one
// may start.
TEST_F(VetraTest, StopEndsEveryEnclosingSuite) {
  const Body stops = [](Vetra::TestContext& context) { context.Stop(); };
  driver_.Run("T", Suite("A", {Suite("B", {new Case("x", stops), new Case("y")}), new Case("z")}));
  EXPECT_EQ(out_.str(), "T\nOK (1 tests)\n\n");
}

TEST_F(VetraTest, AssertionMessages) {
  // 1.0 and 1.05 differ by 0.05, which is within 0.1 but not within 0.01. NaN must fail although
  // every comparison with it is false, and two infinities must pass although their difference is
  // NaN. 2 to the power of 200 has 61 digits before the point, so the message needs room. -1ul
  // wraps round to the largest unsigned long, here of 64 bits.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { AssertEquals(1.0, 1.05, 0.1, "", 0); }, ""},
      {[] { AssertEquals(1.0, 1.05, 0.01, "", 0); }, "expected <1.000000> but was <1.050000>"},
      {[] { AssertEquals(1.0, NAN, 0.1, "", 0); }, "expected <1.000000> but was <nan>"},
      {[] { AssertEquals(INFINITY, INFINITY, 0, "", 0); }, ""},
      {[] { AssertEquals(0, 0x1p200, 0, "", 0); },
       "expected <0.000000> but was "
       "<1606938044258990275541962092341162602522202993782792835301376.000000>"},
      {[] { AssertEqualsUnsigned(5, -1ul, "", 0); }, "expected <5> but was <18446744073709551615>"},
      {[] { AssertSame("x", nullptr, "a", "b", "", 0); }, "expected a and b to be the same"},
      {[] { AssertNotNull(nullptr, "p", "", 0); }, "p expected to be non-null"},
      {[] { AssertNull("", "p", "", 0); }, "p expected to be null"},
  };
  for (const auto& [check, message] : cases) {
    try {
      check();
      // Reached only if the check did not throw, which is right only where no message is expected.
      EXPECT_EQ("", message);
    } catch (const Vetra::AssertionFailure& failure) {
      EXPECT_EQ(failure.what(), message);
    }
  }
}

}  // namespace
