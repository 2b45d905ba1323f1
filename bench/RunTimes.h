// A console reporter that also keeps each benchmark's figures, so that the
// benchmark program can print ratios against baselines of the same run.
// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ktw52bench {

class TRunTimes final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // CPU seconds per iteration of the benchmark registered as name: the
  // median of its repetitions, or its one measurement when it was not
  // repeated. Nothing when it did not run (filtered out, or it reported an
  // error).
  std::optional<double> CpuSeconds(const std::string& name) const;
  // The same in wall time, or the time the benchmark gave for a manual one.
  std::optional<double> RealSeconds(const std::string& name) const;
  // The same for one of its counters.
  std::optional<double> Counter(const std::string& name, const std::string& counter) const;

 private:
  struct TFigures {
    double CpuSeconds;
    double RealSeconds;
    std::map<std::string, double> Counters;
  };
  std::map<std::string, TFigures> figures_;
};

// Runs benchmark kRepetitions times and shows only the aggregates.
inline constexpr int kRepetitions = 11;
benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* benchmark);

// The ratio a / b, when both ran.
std::optional<double> Ratio(std::optional<double> a, std::optional<double> b);

// A goal for a ratio: at most or at least Limit.
struct TGoal {
  enum TKind { kAtMost, kAtLeast } Kind;
  double Limit;
};

// Prints one line of the ratio table: what is compared, the ratio, the goal
// and whether the ratio meets it, or "not run" when an input is missing.
void PrintRatio(const std::string& what, std::optional<double> ratio, TGoal goal);
// The same for a ratio that is shown but has no goal.
void PrintRatio(const std::string& what, std::optional<double> ratio);

}  // namespace ktw52bench
