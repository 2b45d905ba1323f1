// Keeps the figures of each benchmark run for the ratio table.
// SPDX-License-Identifier: MIT
#include "RunTimes.h"

#include <cstdio>

namespace ktw52bench {

// Records, for each registered function name, the figures of the median run when repeated or the
// single run otherwise, skipping runs that failed or made no iterations; a later run of the same
// name overwrites the earlier one. The runs are then passed on unchanged, so the console shows
// them as usual.
void TRunTimes::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred || run.iterations == 0) continue;
    // With repetitions, only the "median" aggregate row is kept and the per-repetition rows are
    // ignored; without them, only the plain iteration row is kept.
    const bool wanted = run.repetitions > 1
                            ? run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"
                            : run.run_type == Run::RT_Iteration;
    if (!wanted) continue;
    // The function name is the name given at registration; the full name
    // also carries the repetition count.
    TFigures& figures = figures_[run.run_name.function_name];
    // Accumulated time divided by iterations gives time per iteration: 0.5 s over 5 iterations
    // stores 0.1 s.
    figures.CpuSeconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    figures.RealSeconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    // Counters are merged by name, so a counter seen again replaces its earlier value.
    for (const auto& [counter, value] : run.counters) figures.Counters[counter] = value;
  }
  ConsoleReporter::ReportRuns(runs);
}

std::optional<double> TRunTimes::CpuSeconds(const std::string& name) const {
  const auto found = figures_.find(name);
  if (found == figures_.end()) return std::nullopt;
  return found->second.CpuSeconds;
}

std::optional<double> TRunTimes::RealSeconds(const std::string& name) const {
  const auto found = figures_.find(name);
  if (found == figures_.end()) return std::nullopt;
  return found->second.RealSeconds;
}

std::optional<double> TRunTimes::Counter(const std::string& name,
                                         const std::string& counter) const {
  const auto found = figures_.find(name);
  if (found == figures_.end()) return std::nullopt;
  // Nothing is returned when either the benchmark or its counter is missing.
  const auto value = found->second.Counters.find(counter);
  if (value == found->second.Counters.end()) return std::nullopt;
  return value->second;
}

benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* benchmark) {
  // DisplayAggregatesOnly still produces the median row that ReportRuns keeps.
  return benchmark->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
}

std::optional<double> Ratio(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return std::nullopt;
  return *a / *b;
}

void PrintRatio(const std::string& what, std::optional<double> ratio, TGoal goal) {
  const char* relation = goal.Kind == TGoal::kAtMost ? "<=" : ">=";
  if (!ratio) {
    std::printf("  %-60s     not run  (goal %s %g)\n", what.c_str(), relation, goal.Limit);
    return;
  }
  // A ratio of 1.1 against an at-most goal of 1.05 prints "NOT MET".
  const bool met = goal.Kind == TGoal::kAtMost ? *ratio <= goal.Limit : *ratio >= goal.Limit;
  std::printf("  %-60s %10.2f  (goal %s %g: %s)\n", what.c_str(), *ratio, relation, goal.Limit,
              met ? "met" : "NOT MET");
}

void PrintRatio(const std::string& what, std::optional<double> ratio) {
  if (!ratio) {
    std::printf("  %-60s     not run\n", what.c_str());
    return;
  }
  std::printf("  %-60s %10.2f  (no goal)\n", what.c_str(), *ratio);
}

}  // namespace ktw52bench
