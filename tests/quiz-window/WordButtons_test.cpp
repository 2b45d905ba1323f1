// The word buttons: what a click appends, a click that completes the answer,
// access keys in captions and a click from a control that is not one.
// SPDX-License-Identifier: MIT
#include "QuizWindowFixture.h"

namespace quiz_window_test {
namespace {

// Word buttons --------------------------------------------------------------

TEST_F(QuizWindowTest, AWordButtonAppendsItsCaptionAndASpaceBySpaceSeparation) {
  struct Case {
    const char* before;
    std::size_t button;
    const char* after;
  };
  constexpr Case kCases[] = {
      {"", kWind, "wind "},
      {"peak", kWind, "peak wind "},
      {"peak ", kWind, "peak wind "},
      {"peak   ", kWind, "peak   wind "},
      // Only the space separates words.
      {"peak\t", kWind, "peak\t wind "},
      {"2/", kWind, "2/ wind "},
      // A button without a caption.
      {"", kEmptyCaption, " "},
      {"peak", kEmptyCaption, "peak  "},
      {"peak ", kEmptyCaption, "peak  "},
      // The header line is button 0's caption; an ampersand goes in as it is.
      {"", kPeak, "peak "},
      {"", kAmpersand, "A&B "},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (const Case& row : kCases) {
    SCOPED_TRACE(std::string("\"") + row.before + "\" + button " + std::to_string(row.button));
    SetBox(row.before);
    window.buCheat.SetFocus();
    ClickWord(row.button);
    EXPECT_EQ(Box(), row.after);
    ExpectBareCaretAtTheEndOfTheFocusedBox();
  }
}

TEST_F(QuizWindowTest, AWordThatCompletesTheAnswerEmptiesTheBoxAndDrawsTheNextQuestion) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  const std::size_t first_question = window.LastQuestion;
  ClickWord(kPeak);
  ClickWord(kWind);
  EXPECT_EQ(Box(), "peak wind ");
  // "peak wind shift " matches once trimmed.
  ClickWord(kShift);
  EXPECT_EQ(Box(), "");
  ExpectBareCaretAtTheEndOfTheFocusedBox();
  EXPECT_EQ(window.eAns.CaretPosition(), 0u);
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_NE(window.LastQuestion, first_question);
}

TEST_F(QuizWindowTest, AnAmpersandInALabelMarksTheAccessKeyOfItsButton) {
  WriteStandardFiles();
  Start();
  PressAlt(Qt::Key_B);
  EXPECT_TRUE(QTest::qWaitFor([this] { return Box() == "A&B "; }));
}

TEST_F(QuizWindowTest, AWordButtonClickFromAnotherControlOnlyShowsTheProblem) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  SetBox("peak");
  window.WordButtonClick(window.buCheat);
  EXPECT_EQ(recorder_.Shown(), Lines{"message: Problem. Tell programmer: Error 20080214a"});
  EXPECT_EQ(Box(), "peak");
}

}  // namespace
}  // namespace quiz_window_test
