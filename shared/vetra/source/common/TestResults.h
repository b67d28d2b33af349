#pragma once

#include <list>
#include <optional>
#include <string>

#include "shared/vetra/source/common/Assert.h"

namespace Vetra {

// What is known of one test that failed or was timed.
class TestRecord {
 public:
  explicit TestRecord(const std::string& name) : name_(name) {}

  std::string Name() const { return name_; }
  void LogFailure(const AssertionFailure& failure) { failure_ = failure; }
  // Null unless the test has failed.
  const AssertionFailure* GetFailure() const { return failure_ ? &*failure_ : nullptr; }

  void Start();
  void Stop();
  // In milliseconds; 0 when the record was never stopped.
  unsigned long ElapsedTime() const { return stop_ticks_ == 0 ? 0 : stop_ticks_ - start_ticks_; }

 private:
  std::string name_;
  unsigned long start_ticks_ = 0;
  unsigned long stop_ticks_ = 0;
  std::optional<AssertionFailure> failure_;
};

// The outcome of a run.
class TestResults {
 public:
  using Iterator = std::list<TestRecord>::const_iterator;

  // The record stays the results' own.
  TestRecord* CreateRecord(const std::string& name) { return &records_.emplace_back(name); }
  void LogRun() { ++run_count_; }
  void LogFailure() { ++failure_count_; }
  void TimeLogged() { time_logged_ = true; }

  Iterator Begin() const { return records_.begin(); }
  Iterator End() const { return records_.end(); }
  int RunCount() const { return run_count_; }
  int FailureCount() const { return failure_count_; }
  bool WasTimeLogged() const { return time_logged_; }

 private:
  std::list<TestRecord> records_;
  int run_count_ = 0;
  int failure_count_ = 0;
  bool time_logged_ = false;
};

}  // namespace Vetra
