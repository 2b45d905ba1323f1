// The launcher's start, timed from outside from its start to the quiz
// window's first paint: with --fresh, which draws and packs a new set into
// the cache first, against the launcher without it.
// SPDX-License-Identifier: MIT
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "Benchmarks.h"

namespace ktw52bench {
namespace {

const std::string kPlainName = "Launcher/Plain";
const std::string kFreshName = "Launcher/Fresh";

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The iteration time is the wall time from the launcher's start to the
// moment the preloaded module tells, once the window is painted.
void LauncherStart(benchmark::State& state, TCommand command) {
  for (auto _ : state) {
    const long long started = MonotonicNanoseconds();
    const auto output = OutputOf(command);
    long long painted = 0;
    if (output) std::istringstream(*output) >> painted;
    if (painted <= started) {
      state.SkipWithError("the quiz did not reach its window");
      break;
    }
    state.SetIterationTime(static_cast<double>(painted - started) * 1e-9);
  }
}

}  // namespace

TLauncherBench::TLauncherBench()
    : cache_(std::filesystem::temp_directory_path() /
             ("ktw52-bench-cache-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(cache_);
}

TLauncherBench::~TLauncherBench() {
  std::error_code ignored;
  std::filesystem::remove_all(cache_, ignored);
}

void TLauncherBench::Register() const {
  // The cache is the benchmark's own, for both, so that they differ in the
  // option alone; the launcher starts the quiz on the shipped data files.
  const TCommand plain{{"/usr/bin/env", "XDG_CACHE_HOME=" + cache_.string(), KTW52_BENCH_LAUNCHER}};
  TCommand fresh = plain;
  fresh.args.push_back("--fresh");
  for (const auto& [name, command] : {std::pair{kPlainName, plain}, std::pair{kFreshName, fresh}}) {
    Repeated(benchmark::RegisterBenchmark(name.c_str(), LauncherStart, command)
                 ->UseManualTime()
                 ->Iterations(5)
                 ->Unit(benchmark::kMillisecond));
  }
}

void TLauncherBench::PrintRatios(const TRunTimes& times) const {
  PrintRatio("Launcher --fresh / without, start to window, wall time",
             Ratio(times.RealSeconds(kFreshName), times.RealSeconds(kPlainName)),
             {TGoal::kAtMost, 1.5});
}

}  // namespace ktw52bench
