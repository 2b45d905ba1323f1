// ktw52-bench: the benchmarks of KTW52, each with its baselines in the same
// run, and the table of ratios after them. Started with the start-up child
// flag, the program is instead one start-up for the start-up benchmark.
// SPDX-License-Identifier: MIT
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Benchmarks.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/1);
  // A start-up child: the flag with the window's kind, then the data folder
  // when it is not the shipped one.
  if ((argc == 2 || argc == 3) &&
      std::string_view(argv[1]).starts_with(ktw52bench::kStartUpChildFlag)) {
    return ktw52bench::RunStartUpChild(
        std::string_view(argv[1]).substr(ktw52bench::kStartUpChildFlag.size()),
        argc == 3 ? argv[2] : "");
  }
  // The repetitions of all benchmarks take turns in random order, so that a
  // change of the machine's load during the run shifts every figure alike,
  // not only those measured at the time. A later flag can turn it off.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int args_count = static_cast<int>(args.size());
  benchmark::Initialize(&args_count, args.data());
  if (benchmark::ReportUnrecognizedArguments(args_count, args.data())) return 1;

  // A page fault costs tens of microseconds on these virtual machines, so a
  // load that takes fresh memory from the kernel would measure mostly that,
  // and by how much would depend on what the heap happened to keep from the
  // iteration before. The heap keeps all memory instead, for every size
  // alike, so that each iteration measures the reader and its store.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());

  // Without a runtime folder (a bare root shell has none) Qt warns about it
  // in every process, the start-up children included; one of our own, as
  // private as Qt wants it, keeps the output to the figures.
  const std::filesystem::path runtime_folder =
      std::filesystem::temp_directory_path() / ("ktw52-bench-runtime-" + std::to_string(getpid()));
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    std::filesystem::create_directory(runtime_folder);
    std::filesystem::permissions(runtime_folder, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime_folder.c_str(), /*overwrite=*/1);
  }

  // The memo and question-cycle benchmarks make forms, which need the
  // application object.
  int qt_argc = 1;
  QApplication application(qt_argc, argv);

  const ktw52bench::TReaderBench reader_bench;
  reader_bench.Register();
  const ktw52bench::TProcessBench process_bench;
  process_bench.Register();
  const ktw52bench::TRemarkBench remark_bench;
  remark_bench.Register();
  const ktw52bench::TQuizSets quiz_sets;
  ktw52bench::RegisterStartUpBenchmarks(quiz_sets);
  ktw52bench::RegisterCycleBenchmarks(quiz_sets);
  const ktw52bench::TLauncherBench launcher_bench;
  launcher_bench.Register();
  ktw52bench::RegisterFirstFrameBenchmarks(quiz_sets);
  ktw52bench::TRunTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);

  std::printf("\nRatios of this run's medians (CPU time unless the line says otherwise):\n");
  reader_bench.PrintRatios(times);
  process_bench.PrintRatios(times);
  remark_bench.PrintRatios(times);
  ktw52bench::PrintStartUpRatios(times, quiz_sets);
  ktw52bench::PrintCycleRatios(times, quiz_sets);
  launcher_bench.PrintRatios(times);
  ktw52bench::PrintFirstFrameRatios();
  benchmark::Shutdown();
  std::filesystem::remove_all(runtime_folder);
  return 0;
}
