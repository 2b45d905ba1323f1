// What the quiz window draws, started on the shipped data files: the colour
// and font of each control's text, the greyed "Auto-answer", the underlined
// access keys, and captions and questions that fit their places. Every test of
// something visible looks at the drawn picture or at real geometry, never only
// at the value the code set.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "DrawnPicture.h"
#include "FormsTestSupport.h"
#include "KTW52u1.h"
#include "QtBoundary.h"
#include "QuizRules.h"

namespace {

using KTW52u1::TKTW52f1;

const QColor kDesignedBlue(0, 0, 255);
const QColor kDesignedGreen(51, 204, 0);

// A control's text shows at least this many pixels of its colour; the
// smallest caption of the table ("+") has nine.
constexpr int kLeastInk = 5;

QColor PaletteColour(QPalette::ColorGroup group, QPalette::ColorRole role) {
  return QApplication::palette().color(group, role);
}

// The window as the program starts it: in the folder of the packed data files.
class WindowPictureTest : public testing::Test {
 protected:
  WindowPictureTest() : previous_folder_(std::filesystem::current_path()) {
    std::filesystem::current_path(KTW52_DATA_DIR);
    window_ = std::make_unique<TKTW52f1>();
    ShowActive(*window_);
  }
  ~WindowPictureTest() override {
    window_.reset();
    std::filesystem::current_path(previous_folder_);
  }

  TKTW52f1& Window() { return *window_; }
  QWidget* Control(const char* name) { return Window().Widget()->findChild<QWidget*>(name); }
  void Click(const char* name) { QTest::mouseClick(Control(name), Qt::LeftButton); }
  // The part of the window's picture where the control stands.
  QImage PictureOf(const char* name) {
    return DrawnPicture(*Window().Widget()).copy(Control(name)->geometry());
  }
  // Inside a button's frame, where it draws its caption.
  static QRect InsideFrame(const QImage& picture) { return picture.rect().adjusted(2, 2, -2, -2); }

  TMessageRecorder recorder_;
  std::filesystem::path previous_folder_;
  std::unique_ptr<TKTW52f1> window_;
};

TEST_F(WindowPictureTest, StartsWithoutAnyMessage) { EXPECT_TRUE(recorder_.Shown().empty()); }

TEST_F(WindowPictureTest, EachControlShowsItsTextInItsDesignedColourAndFont) {
  enum class TWhen { AtStartUp, AfterTyping, AfterCheat, AfterRightAnswer };
  struct Case {
    const char* control;
    TWhen when;
    const char* family;
    int pixel_size;
    bool bold, italic;
    QColor ink;
    std::optional<QColor> absent;  // a colour the text must not show
  };
  const QColor window_text = PaletteColour(QPalette::Active, QPalette::WindowText);
  const QColor button_text = PaletteColour(QPalette::Active, QPalette::ButtonText);
  const QColor box_text = PaletteColour(QPalette::Active, QPalette::Text);
  const char* sans = "Liberation Sans";
  const char* mono = "Liberation Mono";
  const Case kCases[] = {
      // Labels with a colour of their own.
      {"laQTxt", TWhen::AtStartUp, sans, 11, false, false, kDesignedBlue, window_text},
      {"laQuestion", TWhen::AtStartUp, mono, 19, true, false, kDesignedBlue, window_text},
      {"laConfirmRight", TWhen::AfterRightAnswer, sans, 19, true, true, kDesignedGreen,
       window_text},
      // Labels in the window's text colour.
      {"laWhich", TWhen::AtStartUp, sans, 11, false, false, window_text, std::nullopt},
      {"laDirectionsTxt", TWhen::AtStartUp, sans, 11, false, false, window_text, std::nullopt},
      {"laAns", TWhen::AfterCheat, sans, 11, false, false, window_text, std::nullopt},
      // The answer box and the buttons.
      {"eAns", TWhen::AfterTyping, sans, 11, false, false, box_text, std::nullopt},
      {"buQuit", TWhen::AtStartUp, sans, 11, false, false, button_text, std::nullopt},
      {"buD0", TWhen::AtStartUp, sans, 11, false, false, button_text, std::nullopt},
      {"buDig0", TWhen::AtStartUp, sans, 11, false, false, button_text, std::nullopt},
      {"buSpace", TWhen::AtStartUp, sans, 11, false, false, button_text, std::nullopt},
      {"WordButton0", TWhen::AtStartUp, sans, 11, false, false, button_text, std::nullopt},
      {"buAuto", TWhen::AfterCheat, sans, 11, false, false, button_text, std::nullopt},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.control);
    window_ = std::make_unique<TKTW52f1>();
    ShowActive(Window());
    switch (row.when) {
      case TWhen::AtStartUp:
        break;
      case TWhen::AfterTyping:
        QTest::keyClicks(Control("eAns"), QStringLiteral("xyz"));
        break;
      case TWhen::AfterCheat:
        Click("buCheat");
        break;
      case TWhen::AfterRightAnswer:
        Click("buCheat");
        Click("buAuto");
        break;
    }
    ASSERT_TRUE(Control(row.control)->isVisible());
    const QImage picture = PictureOf(row.control);
    EXPECT_GE(CountPixels(picture, picture.rect(), row.ink), kLeastInk);
    if (row.absent) {
      EXPECT_EQ(CountPixels(picture, picture.rect(), *row.absent), 0);
    }
    const QFontInfo font(Control(row.control)->font());
    EXPECT_EQ(font.family().toStdString(), row.family);
    EXPECT_EQ(font.pixelSize(), row.pixel_size);
    EXPECT_EQ(font.bold(), row.bold);
    EXPECT_EQ(font.italic(), row.italic);
  }
}

TEST_F(WindowPictureTest, AutoAnswerIsDrawnGreyedUntilCheat) {
  const QColor button_text = PaletteColour(QPalette::Active, QPalette::ButtonText);
  const QColor greyed_text = PaletteColour(QPalette::Disabled, QPalette::ButtonText);
  // The greyed text lies closer to the button's face than the usual
  // tolerance, so it is looked for more narrowly.
  constexpr int kGreyedTolerance = 20;
  ASSERT_GT(std::abs(greyed_text.lightness() - button_text.lightness()), 2 * kInkTolerance);
  {
    SCOPED_TRACE("at start-up");
    const QImage picture = PictureOf("buAuto");
    EXPECT_EQ(CountPixels(picture, InsideFrame(picture), button_text), 0);
    EXPECT_GE(CountPixels(picture, InsideFrame(picture), greyed_text, kGreyedTolerance), kLeastInk);
  }
  Click("buCheat");
  {
    SCOPED_TRACE("after Cheat");
    const QImage picture = PictureOf("buAuto");
    EXPECT_GE(CountPixels(picture, InsideFrame(picture), button_text), kLeastInk);
  }
}

// Whether picture, a button's, shows the first letter of its caption shown
// underlined: a run of ink across most of the letter's width, in a row below
// the baseline, on which the second letter (one without a descender) ends.
bool FirstLetterUnderlined(const QImage& picture, const QFont& font, const QString& shown) {
  const auto ink = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
  // The button's frame is left out.
  const QRect inside = picture.rect().adjusted(3, 3, -3, -3);
  int left = inside.right() + 1;
  for (int x = inside.left(); x <= inside.right() && left > inside.right(); ++x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (ink(x, y)) left = x;
    }
  }
  const QFontMetrics metrics(font);
  const int first_width = metrics.horizontalAdvance(shown.at(0));
  const int second_left = left + first_width;
  const int second_right = second_left + metrics.horizontalAdvance(shown.at(1)) - 1;
  int baseline = -1;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = second_left; x <= second_right; ++x) {
      if (ink(x, y)) baseline = y;
    }
  }
  for (int y = baseline + 1; y <= inside.bottom(); ++y) {
    int run = 0;
    for (int x = left; x < second_left; ++x) {
      run = ink(x, y) ? run + 1 : 0;
      if (run * 10 >= first_width * 6) return true;
    }
  }
  return false;
}

TEST_F(WindowPictureTest, TheAccessKeyLettersAreDrawnUnderlined) {
  struct Case {
    const char* control;
    const char* shown;
  };
  constexpr Case kCases[] = {{"buHelp", "Help"}, {"buQuit", "Quit"}};
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.control);
    EXPECT_TRUE(FirstLetterUnderlined(PictureOf(row.control), Control(row.control)->font(),
                                      QString::fromLatin1(row.shown)));
  }
  // The check itself: a caption without an access key has no underline.
  EXPECT_FALSE(FirstLetterUnderlined(PictureOf("buCheat"), Control("buCheat")->font(),
                                     QStringLiteral("Ch")));
}

TEST_F(WindowPictureTest, EveryWordButtonCaptionFitsInsideItsButton) {
  for (const forms::TButton* button : KTW52u1::WordButtons) {
    const auto* widget = static_cast<const QPushButton*>(button->Widget());
    SCOPED_TRACE(button->Caption());
    ASSERT_FALSE(button->Caption().empty());
    EXPECT_EQ(widget->size(), QSize(75, 25));
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = widget->text();
    const QRect contents =
        widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
    const QSize text = QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, widget->text());
    EXPECT_LE(text.width(), contents.width());
    EXPECT_LE(text.height(), contents.height());
  }
}

TEST_F(WindowPictureTest, TheWidestQuestionFitsBesideTheCompass) {
  const QFontMetrics metrics(Control("laQuestion")->font());
  std::size_t widest = 0;
  int widest_width = -1;
  for (std::size_t i = 0; i < Window().Memo1.Count(); ++i) {
    const std::string code(QuizRules::SplitQuestionLine(Window().Memo1.Line(i)).question);
    const int width = metrics.horizontalAdvance(forms::ToQString(code));
    if (width > widest_width) {
      widest = i;
      widest_width = width;
    }
  }
  for (int draw = 0; draw < 100000 && Window().LastQuestion != widest; ++draw) {
    Window().PickQuestion();
  }
  ASSERT_EQ(Window().LastQuestion, widest);
  const QRect question = Control("laQuestion")->geometry();
  EXPECT_GE(question.width(), widest_width);
  EXPECT_TRUE(Window().Widget()->rect().contains(question));
  for (const char* key : {"buD0", "buD1", "buD2", "buD3", "buD4", "buD5", "buD6", "buD7"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(question.intersects(Control(key)->geometry()));
  }
}

// The limits by which the data tool's check holds codes and captions, in
// the real window: a code of the most characters the check passes fits the
// question label beside the compass ring and one more does not; the widths
// the check adds up for a caption are those of the buttons' real font, and
// its room is the real button's.
TEST_F(WindowPictureTest, TheChecksLimitsForCodesAndCaptionsAreTheRealOnes) {
  const auto fits_beside_the_compass = [this](std::size_t length) {
    // The font has one width for every character, the widest as well.
    Window().laQuestion.SetCaption(std::string(length, 'W'));
    const QRect question = Control("laQuestion")->geometry();
    int ring_left = Window().Widget()->width();
    for (const char* key : {"buD0", "buD1", "buD2", "buD3", "buD4", "buD5", "buD6", "buD7"}) {
      ring_left = std::min(ring_left, Control(key)->geometry().left());
    }
    return Window().Widget()->rect().contains(question) && question.right() < ring_left;
  };
  EXPECT_TRUE(fits_beside_the_compass(QuizRules::kMaxCodeLength));
  EXPECT_FALSE(fits_beside_the_compass(QuizRules::kMaxCodeLength + 1));
  const QFontMetrics mono(Control("laQuestion")->font());
  EXPECT_EQ(mono.horizontalAdvance(QString(7, 'W')), mono.horizontalAdvance(QString(7, 'i')));

  QPushButton* button = nullptr;
  for (QPushButton* candidate : Window().Widget()->findChildren<QPushButton*>()) {
    if (candidate->size() == QSize(75, 25) && !candidate->text().contains('&')) button = candidate;
  }
  ASSERT_NE(button, nullptr);
  QStyleOptionButton option;
  option.initFrom(button);
  EXPECT_EQ(button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width(),
            QuizRules::kCaptionRoom);
  const QFontMetrics metrics(button->font());
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    SCOPED_TRACE(letter);
    EXPECT_EQ(QuizRules::CaptionWidth(std::string(1, letter)),
              metrics.horizontalAdvance(QChar(letter)));
    EXPECT_EQ(QuizRules::LetterAdvance64(letter),
              std::lround(QFontMetricsF(button->font()).horizontalAdvance(QChar(letter)) * 64));
  }
  for (const char* caption : {"discriminator", "precipitation", "mmmmmmmm", "mmmmmmmmm", "wind"}) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(QuizRules::CaptionWidth(caption), metrics.horizontalAdvance(caption));
  }
}

// "Cheat" shows the answer in a label of fixed width: every shipped answer
// must fit it whole in the window's font.
TEST_F(WindowPictureTest, EveryAnswerFitsTheExpectedAnswerLabel) {
  const QLabel* label = qobject_cast<const QLabel*>(Control("laAns"));
  ASSERT_NE(label, nullptr);
  const QFontMetrics metrics(label->font());
  const int room = label->contentsRect().width();
  for (std::size_t i = 0; i < Window().Memo1.Count(); ++i) {
    const std::string answer(QuizRules::SplitQuestionLine(Window().Memo1.Line(i)).answer);
    EXPECT_LE(metrics.horizontalAdvance(forms::ToQString(answer)), room)
        << "line " << i << ": \"" << answer << "\"";
  }
}

}  // namespace
