// Where the quiz window's controls stand, that they fit and do not overlap,
// and the order in which Tab visits them.
// SPDX-License-Identifier: MIT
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
