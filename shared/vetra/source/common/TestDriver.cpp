/*
 * Prints a title, walks the suite with a fresh runner, and reports the results on the same stream.
 */
#include "shared/vetra/source/common/TestDriver.h"

#include <ostream>

#include "shared/vetra/source/common/TestRunner.h"

namespace Vetra {

int TestDriver::Run(const std::string& title, TestSuite* suite) {
  std::unique_ptr<TestSuite> owned(suite);
  *context_.TraceStream() << title << std::endl;
  TestRunner runner(&context_);
  owned->Accept(runner);
  // The results hold their own copies of names and failures, so the report does not need the
  // suite.
  owned.reset();
  reporter_.Report(runner.Results());
  *context_.TraceStream() << std::endl;
  return runner.Results().FailureCount() == 0 ? 0 : -1;
}

}  // namespace Vetra
