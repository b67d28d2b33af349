#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// Speed is judged as a ratio between two pieces of work timed in the same run, in CPU time, so
// that the verdict depends neither on the machine nor on what else it is doing.
namespace Bench {

// Does a piece of work once, in a `for (auto _ : state)` loop. Only that loop is timed.
using Work = std::function<void(benchmark::State&)>;

// A static object of this class adds one comparison to the run:
//
//   const Bench::Ratio kFill("Fill a table / plain GTK", 1.3, FillTable, FillPlainStore);
class Ratio {
 public:
  // `subject` may take at most `limit` times as long as `baseline`, judged on `rounds` rounds,
  // each of which runs both, taken up to an even number so that either side goes first as often;
  // quick work can afford more of them, and is the more at the mercy of a passing load.
  Ratio(std::string name, double limit, Work subject, Work baseline, int rounds = kDefaultRounds);

  static constexpr int kDefaultRounds = 16;
};

// A static object of this class adds something that is counted instead of timed, and only once.
class Amount {
 public:
  // `measure` may give at most `limit`.
  Amount(std::string name, int64_t limit, std::function<int64_t()> measure);
};

// Runs the comparisons and prints each ratio and amount with its limit. False when one is over its
// limit or could not be measured.
bool RunRatios();

}  // namespace Bench
