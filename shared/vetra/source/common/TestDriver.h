#pragma once

#include "shared/vetra/source/common/StreamReporter.h"
#include "shared/vetra/source/common/Test.h"
#include "shared/vetra/source/common/TestContext.h"

namespace Vetra {

// Runs suites and prints their reports. Attributes last from one run to the next.
class TestDriver {
 public:
  explicit TestDriver(std::ostream* stream) : context_(stream), reporter_(stream) {}

  void SetAttribute(const std::string& prefix, const std::string& name, const std::string& value) {
    context_.SetAttribute(prefix, name, value);
  }
  void SetNLongestTimes(int count) { reporter_.SetNLongestTimes(count); }

  // Deletes the suite. 0 when no test failed, else -1.
  int Run(const std::string& title, TestSuite* suite);

 private:
  TestContext context_;
  StreamReporter reporter_;
};

}  // namespace Vetra
