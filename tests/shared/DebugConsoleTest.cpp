/*
 * Checks the text that the debug console writes to standard error and the text that its checks
 * throw. OutcomeOf runs an action and joins the two, so one expected string covers both.
 * Reporting, tracing and the stream's pending text are global state and outlast a single action.
 */
#include "shared/debugconsole/source/DebugConsole.h"

#include <gtest/gtest.h>

#include <functional>

#include "shared/debugconsole/source/DebugStream.h"

namespace {

using namespace DebugConsole;
using namespace DebugConsole::AssertRoutines;

// What an action writes, and then what it throws.
std::string OutcomeOf(const std::function<void()>& action) {
  // The capture is closed after the catch, so it ends for a throwing action too.
  testing::internal::CaptureStderr();
  std::string thrown;
  try {
    action();
  } catch (const std::runtime_error& error) {
    thrown = error.what();
  }
  return testing::internal::GetCapturedStderr() + thrown;
}

TEST(DebugConsoleTest, AFailedCheckIsReportedAndThrown) {
  // A passing check leaves no text. A failing one gives its message twice, first as a report line
  // and then as the exception's text, and only the report names the category. "100%s" must come
  // out unchanged, so a message cannot serve as a printf format. AboutToThrow reports but does not
  // throw.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { Assert("p", true, "x", "f", 1); }, ""},
      {[] { AssertNotNull("p", "", "x", "f", 1); }, ""},
      {[] { AssertNull("p", nullptr, "x", "f", 1); }, ""},
      {[] { Assert(nullptr, false, "a < b", "f", 7); },
       "Assertion failed: a < b (f line 7)\nAssertion failed: a < b (f line 7)"},
      {[] { AssertNotNull("p", nullptr, "x", "f", 1); },
       "(p) x is null (f line 1)\nx is null (f line 1)"},
      {[] { Fail("", "100%s", "f", -2); }, "100%s (f line -2)\n100%s (f line -2)"},
      {[] { ExceptionRoutines::AboutToThrow("p", std::logic_error("no"), "f", 3); },
       "(p) Exception thrown: no (f line 3)\n"},
  };
  for (const auto& [action, outcome] : cases) EXPECT_EQ(OutcomeOf(action), outcome);

  // This silences the report and not the exception. It comes last because nothing here turns
  // reporting on again.
  ReportingRoutines::Disable();
  EXPECT_EQ(OutcomeOf([] { AssertNull("p", "", "x", "f", 1); }), "x is not null (f line 1)");
}

TEST(DebugConsoleTest, TheStreamWritesTextOfAnyLengthWhenFlushed) {
  // Long enough to outgrow a small fixed buffer, and full of characters that a printf format would
  // swallow.
  const std::string text(10000, '%');
  // Nothing is written without a flush. The text waits in the shared stream and comes out in the
  // next action, ahead of the 1.
  EXPECT_EQ(OutcomeOf([&] { Stream::Instance() << text; }), "");
  EXPECT_EQ(OutcomeOf([] { Stream::Instance() << std::flush << 1 << std::flush; }), text + "1");
  gTraceOn = false;
  EXPECT_EQ(OutcomeOf([] { Trace("%d", 2); }), "");
}

}  // namespace
