// Start-up cost: the quiz window created, started by FormCreate with the
// shipped data files and shown offscreen, against a bare Qt window with as
// many plain child widgets shown the same way. Time and peak memory, each
// start-up in a child process of its own.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "Benchmarks.h"
#include "KTW52u1.h"

namespace ktw52bench {

namespace {

constexpr std::string_view kQuiz = "Quiz";
constexpr std::string_view kBareWindow = "BareWindow";

// The quiz window's child widgets by kind: 6 labels, the answer box, the two
// stores and 26 designed buttons, then the 56 word buttons. Two labels and
// both stores are hidden before the window shows.
constexpr int kLabels = 6;
constexpr int kHiddenLabels = 2;
constexpr int kMemos = 2;
constexpr int kButtons = 26 + 56;

// Qt's own widgets of the quiz window's kinds and number, shown and hidden
// alike, in a window of its client size.
std::unique_ptr<QWidget> MakeBareWindow() {
  auto window = std::make_unique<QWidget>();
  window->resize(690, 546);
  int index = 0;
  const auto place = [&](QWidget* widget) {
    widget->setGeometry(8 + 91 * (index % 7), 8 + 34 * (index / 7), 75, 25);
    ++index;
  };
  for (int i = 0; i < kLabels; ++i) {
    auto* label = new QLabel("Label", window.get());
    place(label);
    if (i < kHiddenLabels) label->hide();
  }
  place(new QLineEdit(window.get()));
  for (int i = 0; i < kMemos; ++i) {
    auto* memo = new QPlainTextEdit(window.get());
    place(memo);
    memo->hide();
  }
  for (int i = 0; i < kButtons; ++i) place(new QPushButton("Button", window.get()));
  return window;
}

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

// Runs this program with the child flag for kind and reads its figures;
// nothing when the child fails.
std::optional<TChildFigures> RunChild(std::string_view kind) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const auto output = OutputOf({{program, std::string(kStartUpChildFlag) + std::string(kind)}});
  if (!output) return std::nullopt;
  TChildFigures figures{};
  std::istringstream(*output) >> figures.WallSeconds >> figures.CpuSeconds >> figures.PeakKiB;
  return figures;
}

// The iteration time is the child's wall time from an existing application
// object to a window shown and painted; its CPU time and peak memory are
// counters.
void StartUp(benchmark::State& state, std::string_view kind) {
  double cpu_seconds = 0;
  double peak_kib = 0;
  for (auto _ : state) {
    const auto figures = RunChild(kind);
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

std::string Name(std::string_view kind) { return "StartUp/" + std::string(kind); }

}  // namespace

void RegisterStartUpBenchmarks() {
  for (const std::string_view kind : {kQuiz, kBareWindow}) {
    // A start-up takes a few times longer than the part it measures, so the
    // iterations are fixed rather than left to the measured time.
    Repeated(benchmark::RegisterBenchmark(Name(kind).c_str(), StartUp, kind)
                 ->UseManualTime()
                 ->Iterations(5)
                 ->Unit(benchmark::kMillisecond));
  }
}

void PrintStartUpRatios(const TRunTimes& times) {
  const auto ratio = [&](const std::string& counter) {
    return Ratio(times.Counter(Name(kQuiz), counter), times.Counter(Name(kBareWindow), counter));
  };
  PrintRatio("StartUp Quiz / BareWindow, wall time",
             Ratio(times.RealSeconds(Name(kQuiz)), times.RealSeconds(Name(kBareWindow))),
             {TGoal::kAtMost, 1.3});
  PrintRatio("StartUp Quiz / BareWindow, CPU time", ratio("cpu_ms"), {TGoal::kAtMost, 1.3});
  PrintRatio("StartUp Quiz / BareWindow, peak memory", ratio("peak_MiB"), {TGoal::kAtMost, 1.3});
}

int RunStartUpChild(std::string_view kind) {
  if (kind != kQuiz && kind != kBareWindow) return 2;
  // The quiz reads its data files from the current directory.
  if (chdir(KTW52_BENCH_DATA_DIR) != 0) return 1;
  int argc = 1;
  char name[] = "KTW52";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);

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
    bare = MakeBareWindow();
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
