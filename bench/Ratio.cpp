#include "bench/Ratio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Bench {
namespace {

// In each round the two sides run back to back, and which goes first changes from round to round.
// Each two rounds in turn, one with either side first, give a ratio: the geometric mean of their
// own. The verdict is the median of these: a slow spell of the machine, which can last for
// seconds, then touches both sides alike, one lucky round of either side does not decide it, and
// neither does the order.
constexpr size_t kRoundsInAPair = 2;

struct Comparison {
  std::string SubjectName() const { return name + " [subject]"; }
  std::string BaselineName() const { return name + " [baseline]"; }

  std::string name;
  double limit;
  Work subject;
  Work baseline;
  int rounds;
};

std::vector<Comparison>& Comparisons() {
  static std::vector<Comparison> comparisons;
  return comparisons;
}

struct Count {
  std::string name;
  int64_t limit;
  std::function<int64_t()> measure;
  std::optional<int64_t> result;  // None when it was filtered out.
};

std::vector<Count>& Counts() {
  static std::vector<Count> counts;
  return counts;
}

// Keeps the CPU time of each round of each benchmark in milliseconds, in the order of the rounds;
// 0 for a round that failed. Aggregates, which repetitions would add, are no rounds.
class RoundTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      times[run.run_name.function_name].push_back(run.error_occurred ? 0
                                                                     : run.GetAdjustedCPUTime());
    }
  }

  std::map<std::string, std::vector<double>> times;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Register(const std::string& name, const Work& work) {
  benchmark::RegisterBenchmark(name.c_str(), work)->Iterations(1)->Unit(benchmark::kMillisecond);
}

// One ratio for each pair of rounds. The times are those of each round, the subject's and the
// baseline's of a round at the same place, and there are whole pairs of them.
std::vector<double> RatiosOfPairs(const std::vector<double>& subject,
                                  const std::vector<double>& baseline) {
  std::vector<double> ratios;
  for (size_t first = 0; first < subject.size(); first += kRoundsInAPair) {
    double product = 1;
    for (size_t round = first; round < first + kRoundsInAPair; ++round) {
      product *= subject[round] / baseline[round];
    }
    ratios.push_back(std::pow(product, 1.0 / kRoundsInAPair));
  }
  return ratios;
}

bool Judge(const Comparison& comparison, const std::vector<double>& subject,
           const std::vector<double>& baseline) {
  const auto failed = [](const std::vector<double>& times) {
    return times.empty() || std::ranges::any_of(times, [](double time) { return time <= 0; });
  };
  if (subject.size() != baseline.size() || subject.size() % kRoundsInAPair) {
    std::printf("FAIL  %s: the two sides ran %zu and %zu rounds, not the same even number\n",
                comparison.name.c_str(), subject.size(), baseline.size());
    return false;
  }
  if (failed(subject) || failed(baseline)) {
    std::printf("FAIL  %s\n", comparison.name.c_str());
    return false;
  }
  const double ratio = Median(RatiosOfPairs(subject, baseline));
  const bool met = ratio <= comparison.limit;
  std::printf("%-4s  %-52s %5.2f  limit %.2f  (median times %.1f ms, %.1f ms)\n",
              met ? "ok" : "MISS", comparison.name.c_str(), ratio, comparison.limit,
              Median(subject), Median(baseline));
  return met;
}

// As a benchmark, so that the same filter chooses among counts.
void Register(Count& count) {
  Register(count.name, [&count](benchmark::State& state) {
    for (auto _ : state) {
      if (!count.result) count.result = count.measure();
    }
  });
}

bool Judge(const Count& count) {
  if (!count.result) return true;
  const bool met = *count.result <= count.limit;
  std::printf("%-4s  %-52s %5ld  limit %ld\n", met ? "ok" : "MISS", count.name.c_str(),
              *count.result, count.limit);
  return met;
}

int MostRounds() {
  int most = 0;
  for (const Comparison& comparison : Comparisons()) most = std::max(most, comparison.rounds);
  return most;
}

// The comparisons that still want a round, with the side that goes first changing each round. The
// counts come in the first round only.
void RegisterRound(int round) {
  for (const Comparison& comparison : Comparisons()) {
    if (round >= comparison.rounds) continue;
    const auto register_side = [&](bool subject) {
      Register(subject ? comparison.SubjectName() : comparison.BaselineName(),
               subject ? comparison.subject : comparison.baseline);
    };
    const bool subject_first = round % 2 == 0;
    register_side(subject_first);
    register_side(!subject_first);
  }
  if (round == 0) {
    for (Count& count : Counts()) Register(count);
  }
}

}  // namespace

Amount::Amount(std::string name, int64_t limit, std::function<int64_t()> measure) {
  Counts().push_back({std::move(name), limit, std::move(measure), std::nullopt});
}

Ratio::Ratio(std::string name, double limit, Work subject, Work baseline, int rounds) {
  const int pairs = std::max<int>((rounds + kRoundsInAPair - 1) / kRoundsInAPair, 1);
  Comparisons().push_back({std::move(name), limit, std::move(subject), std::move(baseline),
                           pairs * static_cast<int>(kRoundsInAPair)});
}

bool RunRatios() {
  RoundTimes rounds;
  for (int round = 0; round < std::max(MostRounds(), 1); ++round) {
    RegisterRound(round);
    const bool ran = benchmark::RunSpecifiedBenchmarks(&rounds) > 0;
    benchmark::ClearRegisteredBenchmarks();
    // Nothing matching the filter in the first round means nothing at all.
    if (!ran && round == 0) return false;
  }

  bool all_met = true;
  for (const Comparison& comparison : Comparisons()) {
    // A filter may choose some comparisons; a comparison of which it chose one side only is
    // judged, and fails.
    const bool filtered_out = !rounds.times.contains(comparison.SubjectName()) &&
                              !rounds.times.contains(comparison.BaselineName());
    if (filtered_out) continue;
    all_met &= Judge(comparison, rounds.times[comparison.SubjectName()],
                     rounds.times[comparison.BaselineName()]);
  }
  for (const Count& count : Counts()) all_met &= Judge(count);
  return all_met;
}

}  // namespace Bench
