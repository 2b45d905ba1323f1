// Start-up cost: the quiz window created, started by FormCreate with the
// shipped data files or a large question set and shown offscreen, against a
// bare window of Qt's own widgets that draws the same picture, shown the
// same way. Time and peak memory, each start-up in a child process of its
// own.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Application.h"
#include "Benchmarks.h"
#include "KTW52u1.h"
#include "Picture.h"

namespace ktw52bench {

namespace {

constexpr std::string_view kQuiz = "Quiz";
constexpr std::string_view kBareWindow = "BareWindow";
// Not timed: the child that prints the quiz window's picture for the bare one.
constexpr std::string_view kPicture = "Picture";

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The process's peak resident memory in KiB. Read from /proc rather than
// from getrusage, whose figure survives exec and would be the benchmark's.
long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

struct TChildFigures {
  double WallSeconds;
  double CpuSeconds;
  double PeakKiB;
};

// The standard output of this program run with the child flag for kind and
// the data folder, when one is given; nothing when the child fails.
std::optional<std::string> ChildOutput(std::string_view kind, const std::string& folder = {}) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  TCommand command{{program, std::string(kStartUpChildFlag) + std::string(kind)}};
  if (!folder.empty()) command.args.push_back(folder);
  return OutputOf(command);
}

}  // namespace

// Prints the picture once, in a child of its own, for every bare child of
// the run: a bare child that printed it first would start right after a run
// of the quiz, which the quiz children do not.
bool HandPictureToChildren() {
  static const bool handed = [] {
    const auto printed = ChildOutput(kPicture);
    return printed && setenv(kPictureVariable, printed->c_str(), /*overwrite=*/1) == 0;
  }();
  return handed;
}

namespace {

// Runs the child for kind and folder and reads its figures; nothing when it
// fails.
std::optional<TChildFigures> RunChild(std::string_view kind, const std::string& folder) {
  const auto output = ChildOutput(kind, folder);
  if (!output) return std::nullopt;
  TChildFigures figures{};
  std::istringstream(*output) >> figures.WallSeconds >> figures.CpuSeconds >> figures.PeakKiB;
  return figures;
}

// The iteration time is the child's wall time from an existing application
// object to a window shown and painted; its CPU time and peak memory are
// counters. The quiz reads its data files from folder; the bare window has
// none.
void StartUp(benchmark::State& state, std::string_view kind, const std::string& folder) {
  if (kind == kBareWindow && !HandPictureToChildren()) {
    state.SkipWithError("the picture child failed");
    return;
  }
  if (kind == kQuiz && folder.empty()) {
    state.SkipWithError("the question set could not be made");
    return;
  }
  double cpu_seconds = 0;
  double peak_kib = 0;
  for (auto _ : state) {
    const auto figures = RunChild(kind, folder);
    if (!figures) {
      state.SkipWithError("the start-up child failed");
      break;
    }
    state.SetIterationTime(figures->WallSeconds);
    cpu_seconds += figures->CpuSeconds;
    peak_kib += figures->PeakKiB;
  }
  using benchmark::Counter;
  state.counters["cpu_ms"] = Counter(cpu_seconds * 1e3, Counter::kAvgIterations);
  state.counters["peak_MiB"] = Counter(peak_kib / 1024, Counter::kAvgIterations);
}

std::string QuizName(const TQuestionSet& set) { return "StartUp/Quiz/" + set.name; }
const std::string kBareName = "StartUp/BareWindow";

}  // namespace

void RegisterStartUpBenchmarks(const TQuizSets& sets) {
  const auto add = [](const std::string& name, std::string_view kind, const std::string& folder) {
    // A start-up takes a few times longer than the part it measures, so the
    // iterations are fixed rather than left to the measured time.
    Repeated(benchmark::RegisterBenchmark(name.c_str(), StartUp, kind, folder)
                 ->UseManualTime()
                 ->Iterations(5)
                 ->Unit(benchmark::kMillisecond));
  };
  add(QuizName(sets.Shipped()), kQuiz, sets.Shipped().folder);
  add(QuizName(sets.Large()), kQuiz, sets.Large().folder);
  add(kBareName, kBareWindow, "");
}

void PrintStartUpRatios(const TRunTimes& times, const TQuizSets& sets) {
  const auto wall = [&](const std::string& a, const std::string& b) {
    return Ratio(times.RealSeconds(a), times.RealSeconds(b));
  };
  const auto ratio = [&](const std::string& a, const std::string& b, const std::string& counter) {
    return Ratio(times.Counter(a, counter), times.Counter(b, counter));
  };
  // The goals are on the wait, the wall time. The quiz decodes its question
  // set on a second thread while it makes its controls, so its CPU time also
  // counts work that the player does not wait for; it is shown without one.
  const std::string shipped = QuizName(sets.Shipped());
  PrintRatio("StartUp Quiz / BareWindow, wall time", wall(shipped, kBareName),
             {TGoal::kAtMost, 1.05});
  PrintRatio("StartUp Quiz / BareWindow, CPU time", ratio(shipped, kBareName, "cpu_ms"));
  PrintRatio("StartUp Quiz / BareWindow, peak memory", ratio(shipped, kBareName, "peak_MiB"),
             {TGoal::kAtMost, 1.3});
  // A large set costs the memory of its lines, but it must not keep the
  // player waiting much longer for the window.
  const std::string large = QuizName(sets.Large());
  const std::string what = "StartUp Quiz " + sets.Large().name + " / " + sets.Shipped().name;
  PrintRatio(what + ", wall time", wall(large, shipped), {TGoal::kAtMost, 1.2});
  PrintRatio(what + ", CPU time", ratio(large, shipped, "cpu_ms"));
  PrintRatio(what + ", peak memory", ratio(large, shipped, "peak_MiB"));
}

int RunStartUpChild(std::string_view kind, const std::string& folder) {
  if (kind != kQuiz && kind != kBareWindow && kind != kPicture) return 2;
  // Read before the clock starts. The picture child runs in a process of its
  // own, so that the bare window finds no font or other cache filled by the
  // quiz; a bare child started by hand, not by the benchmark, runs it itself.
  TWindowPicture picture;
  if (kind == kBareWindow) {
    const char* handed = std::getenv(kPictureVariable);
    const auto printed = handed ? std::optional<std::string>(handed) : ChildOutput(kPicture);
    if (!printed) return 1;
    picture = ReadPicture(*printed);
  }
  // The quiz reads its data files from the current directory.
  if (chdir(folder.empty() ? KTW52_BENCH_DATA_DIR : folder.c_str()) != 0) return 1;
  int argc = 1;
  char name[] = "KTW52";
  char* argv[] = {name, nullptr};
  // The application as the program makes it: Qt's, with the access-key style.
  forms::TApplication application(argc, argv);
  if (kind == kPicture) {
    KTW52u1::TKTW52f1 quiz;
    quiz.Show();
    PrintPicture(*quiz.Widget());
    return 0;
  }

  const auto wall_start = std::chrono::steady_clock::now();
  const double cpu_start = ProcessCpuSeconds();
  std::unique_ptr<KTW52u1::TKTW52f1> quiz;
  std::unique_ptr<QWidget> bare;
  QWidget* window;
  if (kind == kQuiz) {
    quiz = std::make_unique<KTW52u1::TKTW52f1>();
    KTW52u1::KTW52f1 = quiz.get();
    quiz->Show();
    window = quiz->Widget();
  } else {
    bare = MakeBareWindow(picture);
    bare->show();
    window = bare.get();
  }
  if (!QTest::qWaitForWindowExposed(window)) return 1;
  QApplication::processEvents();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  const double cpu = ProcessCpuSeconds() - cpu_start;

  std::printf("%.9f %.9f %ld\n", wall, cpu, PeakResidentKiB());
  return 0;
}

}  // namespace ktw52bench
