/*
 * Writes a finished run as text: a summary, then the failures if there are any, then the slowest
 * passed tests if a time was logged. The totals come from the results' counters, while the
 * listings walk the records, where a test appears only if it failed or was timed.
 */
#include "shared/vetra/source/common/StreamReporter.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "shared/vetra/source/common/StringUtil.h"

namespace Vetra {

void StreamReporter::Report(const TestResults& results) {
  ReportHeader(results);
  if (results.FailureCount() > 0) ReportFailures(results);
  if (results.WasTimeLogged()) ReportTimes(results);
}

void StreamReporter::ReportHeader(const TestResults& results) {
  if (results.FailureCount() == 0) {
    stream_ << "OK (" << results.RunCount() << " tests)" << std::endl;
    return;
  }
  stream_ << "!!!FAILURES!!!" << std::endl;
  stream_ << "Test Results:" << std::endl;
  stream_ << "Run: " << results.RunCount() << "   Failures: " << results.FailureCount()
          << std::endl;
}

void StreamReporter::ReportFailures(const TestResults& results) {
  stream_ << std::endl;
  if (results.FailureCount() == 1) {
    stream_ << "There was 1 failure:" << std::endl;
  } else {
    stream_ << "There were " << results.FailureCount() << " failures:" << std::endl;
  }

  int number = 0;
  for (auto record = results.Begin(); record != results.End(); ++record) {
    const AssertionFailure* failure = record->GetFailure();
    // A timed test that passed has a record without a failure; skipping it before the increment
    // keeps the numbering free of gaps.
    if (!failure) continue;
    stream_ << ++number << ") " << record->Name() << ": " << failure->what();
    // A failure made from some other exception carries both unknown values, and then no location
    // is printed.
    if (failure->FileName() != Unknown::kFileName ||
        failure->LineNumber() != Unknown::kLineNumber) {
      stream_ << StringUtil::LocationToString(failure->FileName(), failure->LineNumber());
    }
    stream_ << std::endl;
  }
}

void StreamReporter::ReportTimes(const TestResults& results) {
  stream_ << std::endl;
  stream_ << "Top " << n_longest_times_ << " longest tests (time in milliseconds):" << std::endl;

  std::vector<const TestRecord*> passed;
  for (auto record = results.Begin(); record != results.End(); ++record) {
    if (!record->GetFailure()) passed.push_back(&*record);
  }
  // Longest first; tests with equal times keep the order in which they ran.
  std::ranges::stable_sort(passed, std::greater(), &TestRecord::ElapsedTime);
  // The lower bound keeps a negative limit from becoming a huge size_t: limit 5 with 3 passed
  // tests lists 3, limit -1 lists none.
  passed.resize(std::min<size_t>(passed.size(), std::max(n_longest_times_, 0)));
  for (const TestRecord* record : passed) {
    stream_ << record->ElapsedTime() << " - " << record->Name() << std::endl;
  }
}

}  // namespace Vetra
