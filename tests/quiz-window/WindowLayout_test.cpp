// Where the quiz window's controls stand, that they fit and do not overlap,
// that the expected answer has the room the data tool's check gives it, and
// the order in which Tab visits them.
// SPDX-License-Identifier: MIT
#include "DrawnPicture.h"
#include "QuizRules.h"
#include "QuizWindowFixture.h"

namespace quiz_window_test {
namespace {

TEST_F(QuizWindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
  struct Case {
    const char* name;
    int left, top, width, height;
  };
  constexpr Case kCases[] = {
      {"eAns", 32, 64, 448, 21},
      {"Memo1", 88, 224, 137, 193},
      {"buQuit", 408, 120, 73, 25},
      {"buBS", 32, 120, 27, 25},
      {"buClearWord", 64, 120, 27, 25},
      {"mButtonLabels", 280, 224, 129, 193},
      {"buD0", 568, 32, 27, 25},
      {"buD1", 608, 48, 27, 25},
      {"buD2", 624, 88, 27, 25},
      {"buD3", 608, 128, 27, 25},
      {"buD4", 568, 144, 27, 25},
      {"buD5", 528, 128, 27, 25},
      {"buD6", 512, 88, 27, 25},
      {"buD7", 528, 48, 27, 25},
      {"laDirectionsTxt", 544, 96, 73, 13},
      {"buCheat", 128, 120, 75, 25},
      {"laAns", 32, 96, 449, 13},
      {"buDig0", 32, 152, 27, 25},
      {"buDig4", 171, 152, 27, 25},
      {"buSpace", 422, 152, 59, 25},
      {"buDig5", 206, 152, 27, 25},
      {"buDig6", 241, 152, 27, 25},
      {"buDig7", 275, 152, 27, 25},
      {"buDig8", 310, 152, 27, 25},
      {"buDig9", 345, 152, 27, 25},
      {"buDig1", 67, 152, 27, 25},
      {"buDig2", 102, 152, 27, 25},
      {"buDig3", 136, 152, 27, 25},
      {"laConfirmRight", 48, 92, 73, 20},
      {"buStroke", 385, 152, 27, 25},
      {"buAuto", 224, 120, 75, 25},
      {"buHelp", 320, 120, 75, 25},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  EXPECT_EQ(window.ClientWidth(), 690);
  EXPECT_EQ(window.ClientHeight(), 546);
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    const QWidget* widget = window.Widget()->findChild<QWidget*>(row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(row.left, row.top, row.width, row.height));
  }
  // The auto-sized labels keep the edge their alignment names.
  EXPECT_EQ(window.laQuestion.Left(), 304);
  EXPECT_EQ(window.laQuestion.Top(), 32);
  EXPECT_EQ(window.laQTxt.Left(), 32);
  EXPECT_EQ(window.laQTxt.Top(), 36);
  EXPECT_EQ(window.laWhich.Left() + window.laWhich.Width(), 479);
  EXPECT_EQ(window.laWhich.Top(), 96);
  for (std::size_t i = 0; i < KTW52u1::kWordButtonCount; ++i) {
    SCOPED_TRACE("word button " + std::to_string(i));
    const int row = static_cast<int>(i / 7);
    const int column = static_cast<int>(i % 7);
    EXPECT_EQ(WordButtons[i]->Widget()->geometry(),
              QRect(32 + 91 * column, 200 + 34 * row, 75, 25));
  }
}

TEST_F(QuizWindowTest, TheRightEdgeOfTheQuestionNumberStaysAt479) {
  Lines questions;
  for (int i = 0; i < 1200; ++i) questions.push_back("Q" + std::to_string(i) + "\\x");
  WriteQuestions(Pack(questions));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  std::set<int> widths;
  for (int draw = 0; draw < 200; ++draw) {
    window.PickQuestion();
    EXPECT_EQ(window.laWhich.Left() + window.laWhich.Width(), 479);
    widths.insert(window.laWhich.Width());
  }
  EXPECT_GT(widths.size(), 1u);
}

// The answer label spans the row at whose right end the question number
// stands, so a very long answer runs under the number, as designed.
bool IsDesignedOverlap(const QWidget* a, const QWidget* b) {
  const std::set<QString> pair = {a->objectName(), b->objectName()};
  return pair == std::set<QString>{QStringLiteral("laAns"), QStringLiteral("laWhich")};
}

TEST_F(QuizWindowTest, NoTwoVisibleControlsOverlapAndAllFitTheWindow) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  const QRect client(0, 0, window.ClientWidth(), window.ClientHeight());
  const auto check = [&] {
    std::vector<const QWidget*> shown;
    for (const QWidget* widget :
         window.Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (widget->isVisible()) shown.push_back(widget);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(shown[i]->objectName().toStdString());
      EXPECT_TRUE(client.contains(shown[i]->geometry()));
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        if (IsDesignedOverlap(shown[i], shown[j])) continue;
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << "overlaps " << shown[j]->objectName().toStdString();
      }
    }
  };
  {
    SCOPED_TRACE("asking");
    check();
  }
  Click(window.buCheat);
  {
    SCOPED_TRACE("revealed");
    check();
  }
  Click(window.buAuto);
  {
    SCOPED_TRACE("right answer");
    check();
  }
}

// A set of line_count questions that all have answer as their answer, so that
// the label shows it whichever line is drawn.
Lines SetWithTheAnswer(std::size_t line_count, const std::string& answer) {
  Lines questions;
  for (std::size_t i = 0; i < line_count; ++i) {
    questions.push_back("Q" + std::to_string(i) + "\\" + answer);
  }
  return questions;
}

// An answer exactly pixels wide by the check's widths, of the words "ab" and
// "ca": they differ by less than a pixel, so with enough words some mix of
// the two has every width.
std::string AnswerOfWidth(int pixels) {
  for (std::size_t words = 1; words < 100; ++words) {
    for (std::size_t wide = 0; wide <= words; ++wide) {
      Lines mix(wide, "ab");
      mix.resize(words, "ca");
      std::string answer;
      for (const std::string& word : mix) answer += (answer.empty() ? "" : " ") + word;
      if (QuizRules::AnswerWidth(answer) == pixels) return answer;
    }
  }
  ADD_FAILURE() << "no answer is " << pixels << " pixels wide";
  return "";
}

// The column just right of the last one of picture that holds a pixel of
// text: one that differs from the background by more than a faint blend.
int InkRightEdge(const QImage& picture, const QColor& background) {
  constexpr int kFaint = 48;
  for (int x = picture.width() - 1; x >= 0; --x) {
    const QRect column(x, 0, 1, picture.height());
    if (CountPixels(picture, column, background, kFaint) < picture.height()) return x + 1;
  }
  return 0;
}

// The widths by which the data tool's check holds answers are those that the
// expected-answer label really draws: each answer's text ends within a pixel
// of the label's left edge plus its width, over long runs of each kind of
// character an answer holds.
TEST_F(QuizWindowTest, TheAnswerLabelDrawsEachAnswerAsWideAsTheCheckCountsIt) {
  const auto repeated = [](const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
  };
  struct Case {
    const char* name;
    std::string answer;
  };
  const Case kCases[] = {
      {"letters", repeated("abcdefghijklmnopqrstuvwxyz", 3)},
      {"digits", repeated("0123456789", 7)},
      {"spaces", repeated("i ", 70) + "i"},
      {"points", repeated("0.", 45) + "0"},
      {"strokes", repeated("1/", 45) + "1"},
      {"hyphens", repeated("a-", 44) + "a"},
      {"a pressure tendency",
       "3 hour pressure steady or increasing then decreasing or decreasing faster 0.3 "
       "hectopascals"},
      {"a peak wind", "peak wind 280 at 45 occurred at 15"},
  };
  WriteLabels(Pack(StandardLabels()));
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    WriteQuestions(Pack(SetWithTheAnswer(2, row.answer)));
    TKTW52f1& window = Start();
    ASSERT_EQ(recorder_.Shown(), Lines{});
    Click(window.buCheat);
    ASSERT_TRUE(window.laAns.Widget()->isVisible());
    const QImage picture = DrawnPicture(*window.laAns.Widget());
    const QColor background = window.laAns.Widget()->palette().color(QPalette::Window);
    const int drawn_right = window.laAns.Widget()->x() + InkRightEdge(picture, background);
    const int counted_right = QuizRules::kAnswerLeft + QuizRules::AnswerWidth(row.answer);
    EXPECT_LE(std::abs(drawn_right - counted_right), 1)
        << "drawn to x = " << drawn_right << ", counted to x = " << counted_right;
  }
}

// The room the check gives an answer beside the widest index of its set: an
// answer of that width leaves the drawn index as it was, while one that
// reaches past the gap, a pixel into the index's box, draws into it. The box
// is where the check puts it: right-aligned at kIndexRight, as wide as the
// index.
TEST_F(QuizWindowTest, AnAnswerAsWideAsItsRoomLeavesTheWidestIndexUntouched) {
  WriteLabels(Pack(StandardLabels()));
  const int gap = QuizRules::AnswerWidth(" ");
  struct Case {
    std::size_t line_count;
    int beyond_room;  // pixels wider than the room
    bool touches_index;
  };
  const Case kCases[] = {
      {2, 0, false},       {2, gap + 1, true}, {11, 0, false},
      {11, gap + 1, true}, {101, 0, false},    {101, gap + 1, true},
  };
  for (const Case& row : kCases) {
    const int width = QuizRules::AnswerRoom(row.line_count) + row.beyond_room;
    SCOPED_TRACE(std::to_string(row.line_count) + " lines, an answer of " + std::to_string(width) +
                 " pixels");
    WriteQuestions(Pack(SetWithTheAnswer(row.line_count, AnswerOfWidth(width))));
    TKTW52f1& window = Start();
    ASSERT_EQ(recorder_.Shown(), Lines{});
    // Right answers draw the next line until the last one, whose index is the
    // widest, is up.
    for (int draw = 0; draw < 10000 && window.LastQuestion != row.line_count - 1; ++draw) {
      AnswerRight();
    }
    ASSERT_EQ(window.LastQuestion, row.line_count - 1);
    const QRect index = window.laWhich.Widget()->geometry();
    EXPECT_EQ(window.laAns.Widget()->x(), QuizRules::kAnswerLeft);
    EXPECT_EQ(index.right() + 1, QuizRules::kIndexRight);
    EXPECT_EQ(index.width(), QuizRules::IndexWidth(row.line_count));
    // The index alone, drawn: not every pixel of its box is background.
    const QImage before = DrawnPicture(*window.Widget()).copy(index);
    ASSERT_LT(
        CountPixels(before, before.rect(), window.Widget()->palette().color(QPalette::Window)),
        before.width() * before.height());
    Click(window.buCheat);
    ASSERT_TRUE(window.laAns.Widget()->isVisible());
    const QImage after = DrawnPicture(*window.Widget()).copy(index);
    EXPECT_EQ(after != before, row.touches_index);
  }
}

TEST_F(QuizWindowTest, DesignedCaptionsFitTheirControls) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (QPushButton* button : window.Widget()->findChildren<QPushButton*>()) {
    if (button->objectName().startsWith(QStringLiteral("WordButton"))) continue;
    SCOPED_TRACE(button->objectName().toStdString());
    QString shown = button->text();
    shown.remove(QLatin1Char('&'));
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(shown) + 4, button->width());
  }
  for (forms::TLabel* label : {&window.laDirectionsTxt, &window.laConfirmRight}) {
    SCOPED_TRACE(label->Name());
    const QFontMetrics metrics(label->Widget()->font());
    EXPECT_LE(metrics.horizontalAdvance(forms::ToQString(label->Caption())), label->Width());
  }
}

TEST_F(QuizWindowTest, TabVisitsTheControlsInTheDesignedOrderThenTheWordButtons) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  // Memo1 (1) and mButtonLabels (5) are hidden and buAuto (27) disabled, so
  // Tab passes them by.
  Lines expected = {"buQuit",  "buBS",   "buClearWord", "buD0",   "buD1",    "buD2",   "buD3",
                    "buD4",    "buD5",   "buD6",        "buD7",   "buCheat", "buDig0", "buDig4",
                    "buSpace", "buDig5", "buDig6",      "buDig7", "buDig8",  "buDig9", "buDig1",
                    "buDig2",  "buDig3", "buStroke",    "buHelp"};
  for (int i = 0; i < 56; ++i) expected.push_back("WordButton" + std::to_string(i));
  expected.push_back("eAns");
  Lines visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(FocusedName());
  }
  EXPECT_EQ(visited, expected);
  // The whole designed order, the controls that Tab passes by included.
  forms::TControl* const kDesignedOrder[] = {
      &window.eAns,          &window.Memo1,    &window.buQuit,  &window.buBS,   &window.buClearWord,
      &window.mButtonLabels, &window.buD0,     &window.buD1,    &window.buD2,   &window.buD3,
      &window.buD4,          &window.buD5,     &window.buD6,    &window.buD7,   &window.buCheat,
      &window.buDig0,        &window.buDig4,   &window.buSpace, &window.buDig5, &window.buDig6,
      &window.buDig7,        &window.buDig8,   &window.buDig9,  &window.buDig1, &window.buDig2,
      &window.buDig3,        &window.buStroke, &window.buAuto,  &window.buHelp,
  };
  for (std::size_t i = 0; i < std::size(kDesignedOrder); ++i) {
    SCOPED_TRACE(kDesignedOrder[i]->Name());
    EXPECT_EQ(kDesignedOrder[i]->TabOrder(), static_cast<int>(i));
  }
  for (forms::TLabel* label : {&window.laQuestion, &window.laWhich, &window.laDirectionsTxt,
                               &window.laAns, &window.laConfirmRight, &window.laQTxt}) {
    EXPECT_EQ(label->TabOrder(), -1);
  }
  EXPECT_EQ(WordButtons[0]->TabOrder(), 29);
  EXPECT_EQ(WordButtons[55]->TabOrder(), 84);
}

}  // namespace
}  // namespace quiz_window_test
