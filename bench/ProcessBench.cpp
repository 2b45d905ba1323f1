// Whole processes started from outside through ktw52-bench-run, which
// reports each one's wall time, CPU time and peak memory: ktw52-data unpack
// against the byte loop built beside it.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "Benchmarks.h"

extern char** environ;

namespace ktw52bench {

// Runs command.args[0] with command.args as its argv, and stdin from command.input when it is not
// empty. Returns everything the child wrote to stdout, or nothing if the pipe or spawn failed, the
// child died by a signal, or it exited above highest_status.
std::optional<std::string> OutputOf(const TCommand& command) {
  std::vector<char*> argv;
  for (const std::string& arg : command.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!command.input.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, command.input.c_str(), O_RDONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t pid;
  // argv[0] must be a path, since posix_spawn does not search PATH.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed here, or read never sees end of file and the loop below
  // blocks after the child exits.
  close(out[1]);
  std::string output;
  char chunk[4096];
  // The output is drained before waitpid, so a child that fills the pipe buffer cannot stall while
  // the parent waits for it.
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) output.append(chunk, n);
  close(out[0]);
  // After a failed spawn no child holds the write end, so the loop above has already ended on end
  // of file.
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) > command.highest_status) {
    return std::nullopt;
  }
  return output;
}

namespace {

// The comparison's file, 36 MiB, and the two sizes the memory figures add.
constexpr const char* kCompared = "36MiB";
struct TFileSize {
  const char* label;
  std::size_t bytes;
};
constexpr TFileSize kFiles[] = {
    {"1MB", 1'000'000}, {"36MiB", std::size_t{36} << 20}, {"256MB", 256'000'000}};

// Runs command through ktw52-bench-run; the iteration time is the
// process's wall time, its CPU time and peak memory are counters.
void Process(benchmark::State& state, const TCommand& command) {
  TCommand run = command;
  // The command runs under the launcher, which becomes argv[0].
  run.args.insert(run.args.begin(), KTW52_BENCH_RUN);
  // The launcher's own status is 0 whenever it could report the command's.
  run.highest_status = 0;
  double cpu_seconds = 0;
  double peak_kib = 0;
  for (auto _ : state) {
    const auto output = OutputOf(run);
    double wall = 0, cpu = 0, peak = 0;
    int exit_status = -1;
    // The launcher prints wall seconds, CPU seconds, peak KiB and the exit status. For example,
    // "0.8 0.7 51200 0" gives an iteration of 0.8 s and 50 MiB peak. If the output is missing or
    // cannot be parsed, exit_status stays at -1 and the benchmark is skipped.
    if (output) std::istringstream(*output) >> wall >> cpu >> peak >> exit_status;
    if (exit_status < 0 || exit_status > command.highest_status) {
      state.SkipWithError("the process failed");
      break;
    }
    state.SetIterationTime(wall);
    cpu_seconds += cpu;
    peak_kib += peak;
  }
  using benchmark::Counter;
  // kAvgIterations divides these sums by the iteration count, so both counters report per-run
  // averages.
  state.counters["cpu_ms"] = Counter(cpu_seconds * 1e3, Counter::kAvgIterations);
  state.counters["peak_MiB"] = Counter(peak_kib / 1024, Counter::kAvgIterations);
}

std::string UnpackName(const std::string& label) { return "Process/Unpack/" + label; }
const std::string kByteLoopName = std::string("Process/ByteLoop/") + kCompared;

}  // namespace

// The process id in the folder name keeps concurrent benchmark runs from sharing files.
TProcessBench::TProcessBench()
    : folder_(std::filesystem::temp_directory_path() /
              ("ktw52-bench-process-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(folder_);
  for (const TFileSize& file : kFiles) {
    std::ofstream(folder_ / (std::string(file.label) + ".bin"), std::ios::binary)
        << MakeDataFile(file.bytes);
  }
}

TProcessBench::~TProcessBench() { std::filesystem::remove_all(folder_); }

void RegisterProcess(const std::string& name, const TCommand& command, int iterations) {
  Repeated(benchmark::RegisterBenchmark(name.c_str(), Process, command)
               ->UseManualTime()
               ->Iterations(iterations)
               ->Unit(benchmark::kMillisecond));
}

void TProcessBench::Register() const {
  const auto path = [this](const std::string& label) {
    return (folder_ / (label + ".bin")).string();
  };
  for (const TFileSize& file : kFiles) {
    // The largest file takes about a second a run; its figure is for memory.
    RegisterProcess(UnpackName(file.label), {{KTW52_DATA_TOOL, "unpack", path(file.label)}},
                    file.bytes > (std::size_t{64} << 20) ? 1 : 3);
  }
  // The byte loop runs only on the compared file, the one that the ratios below divide by.
  RegisterProcess(kByteLoopName, {{KTW52_BYTE_LOOP, path(kCompared)}}, 3);
}

void TProcessBench::PrintRatios(const TRunTimes& times) const {
  const std::string unpack = UnpackName(kCompared);
  PrintRatio("Process Unpack / ByteLoop, 36 MiB, wall time",
             Ratio(times.RealSeconds(unpack), times.RealSeconds(kByteLoopName)),
             {TGoal::kAtMost, 2.5});
  PrintRatio("Process Unpack / ByteLoop, 36 MiB, CPU time",
             Ratio(times.Counter(unpack, "cpu_ms"), times.Counter(kByteLoopName, "cpu_ms")),
             {TGoal::kAtMost, 2.5});
  for (const TFileSize& file : kFiles) {
    // This is an absolute figure, averaged in MiB per run, with no baseline to divide by.
    PrintRatio("Process Unpack peak memory in MiB, " + std::string(file.label),
               times.Counter(UnpackName(file.label), "peak_MiB"), {TGoal::kAtMost, 16});
  }
}

}  // namespace ktw52bench
