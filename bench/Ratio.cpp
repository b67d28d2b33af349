#include "bench/Ratio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Bench {
namespace {

// In each round the sides run back to back, and their order is turned round from round to round.
// Each two rounds in turn, one in either order, give a ratio: the geometric mean of their own.
// The verdict is the median of these: a slow spell of the machine, which can last for seconds,
// then touches all sides alike, one lucky round of any side does not decide it, and neither does
// the order.
constexpr size_t kRoundsInAPair = 2;

// A piece of work whose time a comparison's ratio is multiplied by, or divided by.
struct Side {
  std::string name;
  Work work;
  bool divides;
};

struct Comparison {
  std::string name;
  double limit;
  std::vector<Side> sides;
  int rounds;
};

std::vector<Comparison>& Comparisons() {
  static std::vector<Comparison> comparisons;
  return comparisons;
}

void AddComparison(std::string name, double limit, std::vector<Side> sides, int rounds) {
  const int pairs = std::max<int>((rounds + kRoundsInAPair - 1) / kRoundsInAPair, 1);
  for (Side& side : sides) side.name = name + " [" + side.name + "]";
  Comparisons().push_back(
      {std::move(name), limit, std::move(sides), pairs * static_cast<int>(kRoundsInAPair)});
}

struct Count {
  std::string name;
  int64_t limit;
  std::function<int64_t()> measure;
  std::optional<int64_t> result;
};

std::vector<Count>& Counts() {
  static std::vector<Count> counts;
  return counts;
}

// Keeps the CPU time of each round of each benchmark in milliseconds, in the order of the rounds,
// and the reason of the first round of each that failed. Aggregates, which repetitions would add,
// are no rounds.
class RoundTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string& name = run.run_name.function_name;
      times[name].push_back(run.error_occurred ? 0 : run.GetAdjustedCPUTime());
      if (run.error_occurred) failures.try_emplace(name, run.error_message);
    }
  }

  bool Ran(const std::string& name) const { return times.contains(name); }

  // The reason that one of these benchmarks failed, if one did.
  std::optional<std::string> Failure(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
      if (const auto failure = failures.find(name); failure != failures.end()) {
        return failure->second;
      }
    }
    return std::nullopt;
  }

  std::map<std::string, std::vector<double>> times;
  std::map<std::string, std::string> failures;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// An exception that leaves a benchmark would end the program, and with it every verdict.
void Register(const std::string& name, const Work& work) {
  const auto guarded = [work](benchmark::State& state) {
    try {
      work(state);
    } catch (const std::exception& exception) {
      state.SkipWithError(exception.what());
    } catch (...) {
      state.SkipWithError("an exception of unknown type");
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), guarded)->Iterations(1)->Unit(benchmark::kMillisecond);
}

// One ratio for each pair of rounds, from the times of the sides in each round.
std::vector<double> RatiosOfPairs(const Comparison& comparison, const RoundTimes& rounds) {
  std::vector<double> ratios;
  for (int first = 0; first < comparison.rounds; first += kRoundsInAPair) {
    double product = 1;
    for (int round = first; round < first + static_cast<int>(kRoundsInAPair); ++round) {
      for (const Side& side : comparison.sides) {
        const double time = rounds.times.at(side.name)[round];
        product *= side.divides ? 1 / time : time;
      }
    }
    ratios.push_back(std::pow(product, 1.0 / kRoundsInAPair));
  }
  return ratios;
}

std::vector<std::string> NamesOf(const Comparison& comparison) {
  std::vector<std::string> names;
  for (const Side& side : comparison.sides) names.push_back(side.name);
  return names;
}

bool Judge(const Comparison& comparison, const RoundTimes& rounds) {
  const char* name = comparison.name.c_str();
  if (const auto failure = rounds.Failure(NamesOf(comparison))) {
    std::printf("FAIL  %s: %s\n", name, failure->c_str());
    return false;
  }
  for (const Side& side : comparison.sides) {
    const auto times = rounds.times.find(side.name);
    if (times == rounds.times.end() || times->second.size() != size_t(comparison.rounds) ||
        std::ranges::any_of(times->second, [](double time) { return time <= 0; })) {
      std::printf("FAIL  %s: %s did not run all %d rounds, each taking some time\n", name,
                  side.name.c_str(), comparison.rounds);
      return false;
    }
  }
  const double ratio = Median(RatiosOfPairs(comparison, rounds));
  const bool met = ratio <= comparison.limit;
  std::string medians;
  for (const Side& side : comparison.sides) {
    char median[32];
    std::snprintf(median, sizeof median, "%s%.1f ms", medians.empty() ? "" : ", ",
                  Median(rounds.times.at(side.name)));
    medians += median;
  }
  std::printf("%-4s  %-52s %5.2f  limit %.2f  (median times %s)\n", met ? "ok" : "MISS", name,
              ratio, comparison.limit, medians.c_str());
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

bool Judge(const Count& count, const RoundTimes& rounds) {
  if (!rounds.Ran(count.name)) return true;
  if (const auto failure = rounds.Failure({count.name})) {
    std::printf("FAIL  %s: %s\n", count.name.c_str(), failure->c_str());
    return false;
  }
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

// The comparisons that still want a round and have not failed, with their sides' order turned
// round each round. The counts come in the first round only, and first, so that no memory that
// the timed work leaves to be given back later touches them.
void RegisterRound(int round, const RoundTimes& rounds) {
  if (round == 0) {
    for (Count& count : Counts()) Register(count);
  }
  for (const Comparison& comparison : Comparisons()) {
    if (round >= comparison.rounds || rounds.Failure(NamesOf(comparison))) continue;
    std::vector<const Side*> order;
    for (const Side& side : comparison.sides) order.push_back(&side);
    if (round % 2) std::ranges::reverse(order);
    for (const Side* side : order) Register(side->name, side->work);
  }
}

}  // namespace

Amount::Amount(std::string name, int64_t limit, std::function<int64_t()> measure) {
  Counts().push_back({std::move(name), limit, std::move(measure), std::nullopt});
}

Ratio::Ratio(std::string name, double limit, Work subject, Work baseline, int rounds) {
  AddComparison(std::move(name), limit,
                {{"subject", std::move(subject), false}, {"baseline", std::move(baseline), true}},
                rounds);
}

// (larger subject / smaller subject) / (larger baseline / smaller baseline)
Growth::Growth(std::string name, double limit, Work smaller_subject, Work larger_subject,
               Work smaller_baseline, Work larger_baseline, int rounds) {
  AddComparison(std::move(name), limit,
                {{"subject, smaller", std::move(smaller_subject), true},
                 {"subject, larger", std::move(larger_subject), false},
                 {"baseline, smaller", std::move(smaller_baseline), false},
                 {"baseline, larger", std::move(larger_baseline), true}},
                rounds);
}

bool RunRatios() {
  RoundTimes rounds;
  for (int round = 0; round < std::max(MostRounds(), 1); ++round) {
    RegisterRound(round, rounds);
    const bool ran = benchmark::RunSpecifiedBenchmarks(&rounds) > 0;
    benchmark::ClearRegisteredBenchmarks();
    // Nothing matching the filter in the first round means nothing at all.
    if (!ran && round == 0) return false;
  }

  bool all_met = true;
  for (const Comparison& comparison : Comparisons()) {
    // A filter may choose some comparisons; a comparison of which it chose only some sides is
    // judged, and fails.
    const bool filtered_out = std::ranges::none_of(
        comparison.sides, [&](const Side& side) { return rounds.Ran(side.name); });
    if (filtered_out) continue;
    all_met &= Judge(comparison, rounds);
  }
  for (const Count& count : Counts()) all_met &= Judge(count, rounds);
  return all_met;
}

}  // namespace Bench
