#pragma once

#include <iosfwd>

#include "shared/vetra/source/common/TestResults.h"

namespace Vetra {

// Prints the outcome of a run.
class StreamReporter {
 public:
  explicit StreamReporter(std::ostream* stream) : stream_(*stream) {}

  // How many of the timed tests are listed.
  void SetNLongestTimes(int count) { n_longest_times_ = count; }
  void Report(const TestResults& results);

 private:
  void ReportHeader(const TestResults& results);
  void ReportFailures(const TestResults& results);
  void ReportTimes(const TestResults& results);

  std::ostream& stream_;
  int n_longest_times_ = 5;
};

}  // namespace Vetra
