// Start-up of the quiz window: a clean start, short label files, and starts
// cut short or warned by faulty and missing data files.
// SPDX-License-Identifier: MIT
#include <QImage>

#include "DrawnPicture.h"
#include "QuizWindowFixture.h"

namespace quiz_window_test {
namespace {

TEST_F(QuizWindowTest, CleanStartShowsAQuestionWithoutAnyMessage) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  EXPECT_TRUE(recorder_.Shown().empty());
  EXPECT_EQ(window.Left(), 10);
  EXPECT_EQ(window.Top(), 10);
  EXPECT_EQ(window.Caption(), kCaption);
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(FocusedName(), "eAns");
  // The question store holds the lines exactly as loaded, in file order.
  EXPECT_EQ(StoreLines(window.Memo1), kQuestions);
  ASSERT_LT(window.LastQuestion, kQuestions.size());
  const std::string& drawn = kQuestions[window.LastQuestion];
  // The label shows the part of the drawn line before its first backslash; for "PK WND\peak wind"
  // it shows "PK WND", and a line with no backslash would show whole, since find returns npos.
  EXPECT_EQ(window.laQuestion.Caption(), drawn.substr(0, drawn.find('\\')));
  // laWhich shows LastQuestion, the index of the drawn line, in decimal.
  EXPECT_EQ(window.laWhich.Caption(), std::to_string(window.LastQuestion));
  // The same answer is expected whichever line was drawn.
  EXPECT_EQ(window.Answer, "peak wind shift");
  EXPECT_EQ(window.laAns.Caption(), "peak wind shift");
  EXPECT_FALSE(window.laAns.Visible());
  EXPECT_FALSE(window.laConfirmRight.Visible());
  EXPECT_FALSE(window.Memo1.Visible());
  EXPECT_FALSE(window.mButtonLabels.Visible());
  EXPECT_FALSE(window.buAuto.Enabled());
  // The green of the confirmation is set only by a complete start; after a failed load it stays
  // black.
  EXPECT_EQ(window.laConfirmRight.FontColor(), (forms::TColor{51, 204, 0}));
  EXPECT_EQ(window.LoadStatus, 0);
  const Lines labels = StandardLabels();
  EXPECT_EQ(StoreLines(window.mButtonLabels), labels);
  // mButtonLabels keeps every label line, but only the first 56 become word-button captions.
  EXPECT_EQ(WordCaptions(), Lines(labels.begin(), labels.begin() + 56));
  // Exactly 56 word buttons are expected on the window.
  EXPECT_EQ(WordButtonsOnTheWindow(), 56);
}

TEST_F(QuizWindowTest, ALabelFileOfFewerThan56LinesLeavesTheLastButtonsEmpty) {
  WriteQuestions(Pack(kQuestions));
  WriteLabels(Pack({"peak", "wind"}));
  Start();
  EXPECT_TRUE(recorder_.Shown().empty());
  // A two-line label file fills buttons 0 and 1; the other 54 get empty captions, and no message
  // is shown for the short file.
  Lines expected(56, "");
  expected[0] = "peak";
  expected[1] = "wind";
  EXPECT_EQ(WordCaptions(), expected);
}

// Start-up cut short or with faulty files ---------------------------------

TEST_F(QuizWindowTest, AFailingLoadShowsTheErrorBoxThenAWindowStartedShort) {
  // None means the failure came before any word button was made; IndexCaptions means the buttons
  // exist, captioned with their own index.
  enum class TButtons { None, IndexCaptions };
  struct Case {
    const char* name;
    std::optional<std::string> questions;  // no file when empty
    std::optional<std::string> labels;
    const char* shown;
    Lines question_store;
    TButtons buttons;
  };
  const std::string clean_labels = Pack(StandardLabels());
  // A missing QSet.bin leaves the store holding the single line "Memo1", an empty one leaves it
  // empty, and a record cut short keeps every line but the last.
  const Case kCases[] = {
      {"QSet.bin missing",
       std::nullopt,
       clean_labels,
       "error box: File not found.",
       {"Memo1"},
       TButtons::None},
      {"QSet.bin empty",
       "",
       clean_labels,
       "error box: Read beyond end of file.",
       {},
       TButtons::None},
      {"QSet.bin ends inside a record", PackCutShort(kQuestions), clean_labels,
       "error box: Read beyond end of file.", AllButLast(kQuestions), TButtons::None},
      {"ButtonText.bin missing", Pack(kQuestions), std::nullopt, "error box: File not found.",
       kQuestions, TButtons::IndexCaptions},
      {"ButtonText.bin ends inside a record", Pack(kQuestions), PackCutShort(StandardLabels()),
       "error box: Read beyond end of file.", kQuestions, TButtons::IndexCaptions},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    WriteOnly(row.questions, row.labels);
    TKTW52f1& window = Start();
    // A failing load shows exactly one box, whichever file failed.
    EXPECT_EQ(recorder_.Shown(), Lines{row.shown});
    EXPECT_EQ(StoreLines(window.Memo1), row.question_store);
    if (row.buttons == TButtons::None) {
      EXPECT_EQ(WordButtonsOnTheWindow(), 0);
    } else {
      Lines index_captions;
      // The expected captions run "0" to "55".
      for (int i = 0; i < 56; ++i) index_captions.push_back(std::to_string(i));
      EXPECT_EQ(WordCaptions(), index_captions);
      // The last of the 56 buttons must still sit at x 578, y 438, 75 by 25 pixels, so the grid is
      // laid out even when the labels failed.
      EXPECT_EQ(WordButtons[55]->Widget()->geometry(), QRect(578, 438, 75, 25));
    }
    // The labels keep their control names, LastQuestion stays 0 and Answer keeps its initial text:
    // no question was drawn.
    EXPECT_EQ(window.laQuestion.Caption(), "laQuestion");
    EXPECT_EQ(window.laWhich.Caption(), "laWhich");
    EXPECT_EQ(window.LastQuestion, 0u);
    EXPECT_EQ(window.Answer, "TMP TO START");
    // The colour stays black because the step that sets the green never ran.
    EXPECT_EQ(window.laConfirmRight.FontColor(), forms::kBlack);
    // Steps 1 to 7 have run: caption, position, hidden and disabled controls.
    EXPECT_EQ(window.Caption(), kCaption);
    EXPECT_EQ(window.Left(), 10);
    EXPECT_EQ(window.Top(), 10);
    EXPECT_EQ(Box(), "");
    EXPECT_FALSE(window.Memo1.Visible());
    EXPECT_FALSE(window.mButtonLabels.Visible());
    EXPECT_FALSE(window.laAns.Visible());
    EXPECT_FALSE(window.laConfirmRight.Visible());
    EXPECT_FALSE(window.buAuto.Enabled());
    // The window is still shown, with focus in the answer box, so the user can go on after the
    // error box.
    EXPECT_TRUE(window.Widget()->isVisible());
    EXPECT_EQ(FocusedName(), "eAns");
  }
}

TEST_F(QuizWindowTest, AFaultyStatusIsReportedAndStartUpGoesOn) {
  struct Case {
    const char* name;
    std::optional<std::string> questions;
    std::optional<std::string> labels;
    Lines shown;
    bool started;  // false: an error box ended start-up after the messages
  };
  const std::string questions = Pack(kQuestions);
  const std::string labels = Pack(StandardLabels());
  // A faulty header line end reports error 1 and a faulty body line end error 2, whichever file it
  // is in.
  const Case kCases[] = {
      {"QSet.bin header line end",
       PackWithBadHeaderLineEnd(kQuestions),
       labels,
       {"message: Call of FillMemoFromFile failed, error: 1"},
       true},
      {"QSet.bin body line end",
       PackWithBadBodyLineEnd(kQuestions),
       labels,
       {"message: Call of FillMemoFromFile failed, error: 2"},
       true},
      {"ButtonText.bin body line end",
       questions,
       PackWithBadBodyLineEnd(StandardLabels()),
       {"message: Call of FillMemoFromFile failed, error: 2"},
       true},
      {"ButtonText.bin header line end",
       questions,
       PackWithBadHeaderLineEnd(StandardLabels()),
       {"message: Call of FillMemoFromFile failed, error: 1"},
       true},
      {"both faulty, QSet.bin first",
       PackWithBadHeaderLineEnd(kQuestions),
       PackWithBadBodyLineEnd(StandardLabels()),
       {"message: Call of FillMemoFromFile failed, error: 1",
        "message: Call of FillMemoFromFile failed, error: 2"},
       true},
      {"QSet.bin faulty, ButtonText.bin missing",
       PackWithBadBodyLineEnd(kQuestions),
       std::nullopt,
       {"message: Call of FillMemoFromFile failed, error: 2", "error box: File not found."},
       false},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    WriteOnly(row.questions, row.labels);
    TKTW52f1& window = Start();
    EXPECT_EQ(recorder_.Shown(), row.shown);
    // A faulty line end still ends its line, so every line is there.
    EXPECT_EQ(StoreLines(window.Memo1), kQuestions);
    if (row.started) {
      EXPECT_LT(window.LastQuestion, kQuestions.size());
      EXPECT_EQ(window.laWhich.Caption(), std::to_string(window.LastQuestion));
      EXPECT_EQ(window.Answer, "peak wind shift");
      // With the labels loaded, button kWind reads "wind".
      EXPECT_EQ(WordCaptions()[kWind], "wind");
      EXPECT_EQ(window.laConfirmRight.FontColor(), (forms::TColor{51, 204, 0}));
    } else {
      EXPECT_EQ(window.Answer, "TMP TO START");
      // Here the buttons carry index captions, and button i shows std::to_string(i), so the
      // caption "1" means kWind is 1.
      EXPECT_EQ(WordCaptions()[kWind], "1");
    }
  }
}

// What each word button draws, not only the caption it holds: its picture
// as the window shows it equals the picture of the same button drawn with
// the expected caption, and the caption leaves ink.
TEST_F(QuizWindowTest, TheWordButtonsDrawTheirLabelsOrAfterAFailedLoadTheirIndex) {
  struct Case {
    const char* name;
    std::optional<std::string> labels;
    bool index_captions;
  };
  const Case kCases[] = {
      {"clean labels", Pack(StandardLabels()), false},
      {"ButtonText.bin missing", std::nullopt, true},
      {"ButtonText.bin ends inside a record", PackCutShort(StandardLabels()), true},
  };
  const Lines labels = StandardLabels();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    WriteOnly(Pack(kQuestions), row.labels);
    Start();
    for (std::size_t i = 0; i < WordButtons.size(); ++i) {
      SCOPED_TRACE(i);
      // Word-button widgets are treated as push buttons so that their text can be set directly.
      auto* button = static_cast<QPushButton*>(WordButtons[i]->Widget());
      // The shown picture is taken first; the expected caption is then set, drawn and compared,
      // and the original text is put back so the next button sees the window unchanged.
      const QImage shown = DrawnPicture(*button);
      const QString shown_text = button->text();
      const std::string expected = row.index_captions ? std::to_string(i) : labels[i];
      button->setText(forms::ToQString(expected));
      EXPECT_EQ(shown, DrawnPicture(*button));
      button->setText(shown_text);
      // An empty caption leaves no ink, so black pixels are counted only when text is expected.
      if (!expected.empty()) {
        EXPECT_GT(CountPixels(shown, button->rect(), Qt::black), 0);
      }
    }
  }
}

TEST_F(QuizWindowTest, TheReadersOwnMessagesAppearInTheMessageBox) {
  // A one-character header gives a key selector without a second character.
  WriteQuestions(Pack({"Q", "PK WND\\peak wind"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  // The reader's own text reaches the message box word for word, and start-up shows no other
  // message.
  EXPECT_EQ(recorder_.Shown(), Lines{"message: There is a problem in CD81pvn, ID:2005oct9"});
  // Both lines still reach the store after the message.
  EXPECT_EQ(StoreLines(window.Memo1), (Lines{"Q", "PK WND\\peak wind"}));
}

}  // namespace
}  // namespace quiz_window_test
