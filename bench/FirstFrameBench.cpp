// Start-up as the player waits for it: the quiz program started on an X
// display, timed from exec to its first painted frame, in turn with a twin
// program of Qt's own widgets that draws the same picture, and with the large
// question set in turn with the shipped one. The run has a display of its
// own (Xvfb, no window manager) and a D-Bus session of its own, as a desktop
// gives a program, so that both programs find the accessibility bus.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Benchmarks.h"

extern char** environ;

namespace ktw52bench {

namespace {

// A program started with its standard output read through a pipe until the
// first line, which it writes once it is ready: Xvfb its display number,
// dbus-daemon its bus address. The program is stopped with the object.
class TServer {
 public:
  explicit TServer(std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) return;
    // The program writes its line on the descriptor that its arguments
    // name where they say FD.
    for (std::string& arg : args) {
      if (const auto at = arg.find("FD"); at != std::string::npos) {
        arg.replace(at, 2, std::to_string(out[1]));
      }
    }
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Their notices are not the benchmark's figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line_ += c;
    close(out[0]);
  }
  ~TServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  TServer(const TServer&) = delete;
  TServer& operator=(const TServer&) = delete;

  // The program's first line, empty when it did not start.
  const std::string& Line() const { return line_; }

 private:
  pid_t pid_ = -1;
  std::string line_;
};

// The run's display and session bus, started at the first start-up that
// needs them and stopped at exit. -noreset keeps the display as it is when
// its last program goes, as a desktop's does.
struct TDesktop {
  TServer display{
      {"Xvfb", "-displayfd", "FD", "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x1024x24"}};
  std::string display_name = display.Line().empty() ? "" : ":" + display.Line();
  // The accessibility bus launcher that the bus starts finds the display.
  bool display_set = setenv("DISPLAY", display_name.c_str(), /*overwrite=*/1) == 0;
  TServer bus{{"dbus-daemon", "--session", "--nofork", "--print-address=FD"}};

  bool Ready() const { return !display_name.empty() && !bus.Line().empty(); }
};

const TDesktop& Desktop() {
  static const TDesktop desktop;
  return desktop;
}

// The start of program in folder, timed by ktw52-first-frame.
TCommand FirstFrameOf(const std::string& program, const std::string& folder) {
  return {{KTW52_FIRST_FRAME, Desktop().display_name, Desktop().bus.Line(), folder, program}};
}

// Each comparison's pairs of wall times, in seconds, as they ran.
using TPairs = std::vector<std::pair<double, double>>;
std::map<std::string, TPairs>& Pairs() {
  static std::map<std::string, TPairs> pairs;
  return pairs;
}

// A start's wall and CPU time to its first frame, in seconds.
struct TStart {
  double wall, cpu;
};
std::optional<TStart> Start(const TCommand& command) {
  const auto output = OutputOf(command);
  if (!output) return std::nullopt;
  TStart start{};
  long peak_kib = 0;
  std::istringstream(*output) >> start.wall >> peak_kib >> start.cpu;
  return start;
}

// One pair per iteration: a, then b. The iteration time is a's wall time;
// b's is the counter b_ms, and the CPU times are cpu_ms and b_cpu_ms (the
// quiz's counts the second thread that decodes its question set).
void FirstFramePair(benchmark::State& state, const std::string& name, const std::string& a_program,
                    const std::string& a_folder, const std::string& b_program,
                    const std::string& b_folder) {
  if (!Desktop().Ready()) {
    state.SkipWithError("Xvfb or dbus-daemon did not start");
    return;
  }
  if (!HandPictureToChildren() || a_folder.empty() || b_folder.empty()) {
    state.SkipWithError("the picture or the question set could not be made");
    return;
  }
  double b_seconds = 0, a_cpu = 0, b_cpu = 0;
  for (auto _ : state) {
    const auto a = Start(FirstFrameOf(a_program, a_folder));
    const auto b = Start(FirstFrameOf(b_program, b_folder));
    if (!a || !b) {
      state.SkipWithError("a start-up showed no window");
      break;
    }
    state.SetIterationTime(a->wall);
    b_seconds += b->wall;
    a_cpu += a->cpu;
    b_cpu += b->cpu;
    Pairs()[name].emplace_back(a->wall, b->wall);
  }
  using benchmark::Counter;
  state.counters["b_ms"] = Counter(b_seconds * 1e3, Counter::kAvgIterations);
  state.counters["cpu_ms"] = Counter(a_cpu * 1e3, Counter::kAvgIterations);
  state.counters["b_cpu_ms"] = Counter(b_cpu * 1e3, Counter::kAvgIterations);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const std::string kQuizTwin = "FirstFrame/Quiz/Shipped-Twin";
const std::string kLargeShipped = "FirstFrame/Quiz/30000Lines-Shipped";

// The line of a comparison: the median of its pairs' ratios against goal,
// and the medians of each side.
void PrintPairs(const std::string& what, const std::string& name, double goal) {
  const auto found = Pairs().find(name);
  if (found == Pairs().end() || found->second.empty()) {
    PrintRatio(what, std::nullopt, {TGoal::kAtMost, goal});
    return;
  }
  std::vector<double> a, b, ratios;
  for (const auto& [a_seconds, b_seconds] : found->second) {
    a.push_back(a_seconds);
    b.push_back(b_seconds);
    ratios.push_back(a_seconds / b_seconds);
  }
  PrintRatio(what + ", " + std::to_string(ratios.size()) + " pairs", Median(ratios),
             {TGoal::kAtMost, goal});
  std::printf("  %-60s %6.1f / %.1f ms\n", "  their medians", Median(a) * 1e3, Median(b) * 1e3);
}

}  // namespace

void RegisterFirstFrameBenchmarks(const TQuizSets& sets) {
  const auto add = [](const std::string& name, const std::string& a_program,
                      const std::string& a_folder, const std::string& b_program,
                      const std::string& b_folder) {
    // Three pairs in each of the repetitions: 33 in all.
    Repeated(benchmark::RegisterBenchmark(name.c_str(), FirstFramePair, name, a_program, a_folder,
                                          b_program, b_folder)
                 ->UseManualTime()
                 ->Iterations(3)
                 ->Unit(benchmark::kMillisecond));
  };
  add(kQuizTwin, KTW52_PROGRAM, sets.Shipped().folder, KTW52_TWIN_WINDOW, sets.Shipped().folder);
  add(kLargeShipped, KTW52_PROGRAM, sets.Large().folder, KTW52_PROGRAM, sets.Shipped().folder);
}

void PrintFirstFrameRatios() {
  PrintPairs("FirstFrame Quiz / Twin, wall time", kQuizTwin, 1.05);
  PrintPairs("FirstFrame Quiz 30000Lines / Shipped, wall time", kLargeShipped, 1.2);
}

}  // namespace ktw52bench
