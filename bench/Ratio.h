#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// Speed is judged as a ratio between pieces of work timed in the same run, in CPU time, so that
// the verdict depends neither on the machine nor on what else it is doing.
namespace Bench {

// Does a piece of work once, in a `for (auto _ : state)` loop. Only that loop is timed. An
// exception that it throws fails its check, with the exception's text as the reason; the other
// checks still run.
using Work = std::function<void(benchmark::State&)>;

constexpr int kDefaultRounds = 16;

// A static object of this class adds one comparison to the run:
//
//   const Bench::Ratio kFill("Fill a table / plain GTK", 1.3, FillTable, FillPlainStore);
class Ratio {
 public:
  // `subject` may take at most `limit` times as long as `baseline`, judged on `rounds` rounds,
  // each of which runs both, taken up to an even number so that either side goes first as often;
  // quick work can afford more of them, and is the more at the mercy of a passing load.
  Ratio(std::string name, double limit, Work subject, Work baseline, int rounds = kDefaultRounds);
};

// A static object of this class checks how the subject's time grows with the size of its work,
// against the baseline's growth between the same sizes. Work whose cost grows faster than that of
// the baseline shows here even where the baseline's own growth hides it in a plain ratio.
class Growth {
 public:
  // The subject's ratio of larger to smaller may be at most `limit` times the baseline's, judged
  // on rounds as a Ratio's are.
  Growth(std::string name, double limit, Work smaller_subject, Work larger_subject,
         Work smaller_baseline, Work larger_baseline, int rounds = kDefaultRounds);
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
