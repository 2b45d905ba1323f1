// The running quiz: one question cycle (the answer set, the check, "Yes !",
// the next question drawn and the window painted) with each question set,
// so that the cost of an answer can be set against the size of the set.
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>

#include "Benchmarks.h"
#include "KTW52u1.h"

namespace ktw52bench {

namespace {

std::string Name(const TQuestionSet& set) { return "Cycle/" + set.name; }

// The quiz window started with the data files in folder and shown, as the
// program starts it in its data folder.
std::unique_ptr<KTW52u1::TKTW52f1> StartQuiz(const std::string& folder) {
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  auto quiz = std::make_unique<KTW52u1::TKTW52f1>();
  std::filesystem::current_path(here);
  KTW52u1::KTW52f1 = quiz.get();
  quiz->Show();
  return quiz;
}

// Each iteration is what follows a right answer: "Auto-answer" sets the
// answer into the box, whose change runs the check; the check empties the
// box, draws the next question and shows "Yes !", and the pending events
// paint what changed.
void Cycle(benchmark::State& state, const std::string& folder) {
  // A start-up error would open a modal box and wait for a click.
  if (folder.empty()) {
    state.SkipWithError("the question set could not be made");
    return;
  }
  const auto quiz = StartQuiz(folder);
  if (!QTest::qWaitForWindowExposed(quiz->Widget())) {
    state.SkipWithError("the window was not shown");
    return;
  }
  QApplication::processEvents();
  std::int64_t moved_on = 0;
  for (auto _ : state) {
    const std::size_t asked = quiz->LastQuestion;
    quiz->buAutoClick(quiz->buAuto);
    QApplication::processEvents();
    moved_on += quiz->LastQuestion != asked;
  }
  if (moved_on != state.iterations()) state.SkipWithError("an answer did not move on");
}

}  // namespace

void RegisterCycleBenchmarks(const TQuizSets& sets) {
  for (const TQuestionSet* set : {&sets.Shipped(), &sets.Large()}) {
    Repeated(benchmark::RegisterBenchmark(Name(*set).c_str(), Cycle, set->folder)
                 ->Unit(benchmark::kMicrosecond));
  }
}

void PrintCycleRatios(const TRunTimes& times, const TQuizSets& sets) {
  // An answer costs the same whatever the size of the set.
  PrintRatio("Cycle " + sets.Large().name + " / " + sets.Shipped().name,
             Ratio(times.CpuSeconds(Name(sets.Large())), times.CpuSeconds(Name(sets.Shipped()))),
             {TGoal::kAtMost, 1.1});
}

}  // namespace ktw52bench
