// The quiz window, driven offscreen with real clicks and keys: start-up with
// clean, faulty and missing data files, the word buttons, the answer keys, the
// answer check and question draw, "Cheat", "Auto-answer", "&Help", "&Quit",
// and the real program's exit code.
// SPDX-License-Identifier: MIT
#include "KTW52u1.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AccessibleEvents.h"
#include "FormsTestSupport.h"
#include "LineFileWriter.h"
#include "QtBoundary.h"
#include "TempFolder.h"

namespace {

using KTW52u1::TKTW52f1;
using KTW52u1::WordButtons;
using Lines = std::vector<std::string>;

// The window title; start-up sets it before it loads any data file, so it is expected both after a
// clean start and after a load that ended start-up with an error box.
constexpr const char* kCaption = "KTW52 - METAR remarks trainer: build what each code means";

// Every question of the standard set has the same answer, so that a test
// knows the answer whichever line is drawn. Line 0, the header, is a question
// too; its last two characters select the file key.
const Lines kQuestions = {
    "PK WND SHFT\\peak wind shift",
    "WND SHFT PK\\peak wind shift",
    "SHFT PK WND\\peak wind shift",
};

// Button j bears line j; line 56 is loaded but shown nowhere.
Lines StandardLabels() {
  Lines labels = {"peak", "wind", "shift", "", "A&B"};
  while (labels.size() < 57) labels.push_back("word" + std::to_string(labels.size()));
  return labels;
}

// Button indexes into StandardLabels and WordButtons; each matches the position of its caption in
// the label file.
enum : std::size_t { kPeak = 0, kWind = 1, kShift = 2, kEmptyCaption = 3, kAmpersand = 4 };

// A clean scrambled line file: lines[0] is the header, the rest the body.
std::string Pack(const Lines& lines) {
  ktw52data::TLineFileWriter writer(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) writer.AddLine(lines[i]);
  return writer.Bytes();
}

// The same file, but its header line holds a CR followed by another byte,
// which the reader drops with the CR: status 1.
std::string PackWithBadHeaderLineEnd(const Lines& lines) {
  ktw52data::TLineFileWriter::Options options;
  // For a header "PK WND SHFT\peak wind shift" this builds "P", CR, "X", then "K WND SHFT\peak
  // wind shift", CR, LF. The reader drops the CR together with the "X", so the stored header is
  // still the clean line but the load reports status 1. The writer is still given the clean
  // header.
  options.raw_header = lines.front().substr(0, 1) + "\rX" + lines.front().substr(1) + "\r\n";
  ktw52data::TLineFileWriter writer(lines.front(), options);
  for (std::size_t i = 1; i < lines.size(); ++i) writer.AddLine(lines[i]);
  return writer.Bytes();
}

// The same file, but the first body line's LF record decodes to 'x': status 2.
std::string PackWithBadBodyLineEnd(const Lines& lines) {
  ktw52data::TLineFileWriter writer(lines.front());
  // The first body line goes in without a line end, so that the next call can add a line-end
  // record that decodes to 'x' instead of LF; the reader still ends the line there and reports
  // status 2.
  writer.AddChars(lines[1]);
  writer.AddLineEnd('x');
  // From the second body line on, the file is written as Pack writes it.
  for (std::size_t i = 2; i < lines.size(); ++i) writer.AddLine(lines[i]);
  return writer.Bytes();
}

// The same file without its last byte: it ends inside the last line's line
// end, so the reader fails and keeps every line but the last.
std::string PackCutShort(const Lines& lines) {
  // Dropping one byte leaves the last line's line end incomplete, so the reader reports "Read
  // beyond end of file" yet keeps every earlier line, the lines AllButLast gives.
  std::string bytes = Pack(lines);
  bytes.pop_back();
  return bytes;
}

// The store expected after a PackCutShort file: the same lines without the last one.
Lines AllButLast(Lines lines) {
  lines.pop_back();
  return lines;
}

// Each test gets its own temporary folder as the current directory, writes the two data files
// there, and creates the window through Start; the message recorder collects every box the window
// shows.
class QuizWindowTest : public testing::Test {
 protected:
  // Start-up opens "QSet.bin" and "ButtonText.bin" by bare name, and the tests remove them the
  // same way, so the temporary folder must be the current directory before any window exists.
  QuizWindowTest() : previous_folder_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.Path());
  }
  ~QuizWindowTest() override {
    // The window goes first, while the temporary folder is still the current directory and still
    // exists; only then does the previous directory come back.
    window_.reset();
    std::filesystem::current_path(previous_folder_);
  }

  void WriteQuestions(const std::string& bytes) { folder_.Write("QSet.bin", bytes); }
  void WriteLabels(const std::string& bytes) { folder_.Write("ButtonText.bin", bytes); }
  // The clean standard set: three questions with the same answer and the 57 label lines.
  void WriteStandardFiles() {
    WriteQuestions(Pack(kQuestions));
    WriteLabels(Pack(StandardLabels()));
  }

  // Creates the window, which runs start-up, then shows it as the program
  // does and waits until it is active.
  TKTW52f1& Start() {
    // Only what start-up shows counts; packing files may have reported too.
    recorder_.Forget();
    // Replacing window_ destroys the window of an earlier Start in the same test, so loops over
    // cases can call Start once per row; the new window is built before the old one goes.
    window_ = std::make_unique<TKTW52f1>();
    ShowActive(*window_);
    return *window_;
  }
  TKTW52f1& Window() { return *window_; }

  // A real left mouse click on the control's widget, so the click goes through Qt's event path and
  // focus handling as a user's would.
  void Click(forms::TControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }
  // WordButtons holds the 56 buttons that start-up creates; after a start-up that ended before
  // them, indexing it is not valid.
  void ClickWord(std::size_t index) { Click(*WordButtons[index]); }
  void Type(const std::string& text) {
    // Each character is sent as its own key press to the answer box, so the answer check runs
    // after every character, not once for the whole text.
    QTest::keyClicks(Window().eAns.Widget(), forms::ToQString(text));
  }
  // Sent to the window so that accelerators marked with '&' in captions can take it.
  void PressAlt(Qt::Key key) { QTest::keyClick(Window().Widget(), key, Qt::AltModifier); }
  // The program's way of changing the box; the answer check runs as for typing.
  void SetBox(const std::string& text) { Window().eAns.SetText(text); }
  std::string Box() { return Window().eAns.Text(); }
  // Gets "Yes !" on screen with a right answer.
  void AnswerRight() {
    Click(Window().buCheat);
    Click(Window().buAuto);
    ASSERT_TRUE(Window().laConfirmRight.Visible());
  }

  static Lines StoreLines(const forms::TMemo& store) {
    Lines lines;
    // Count and Line read a memo line by line; StoreLines copies them into a vector so that whole
    // stores can be compared at once.
    for (std::size_t i = 0; i < store.Count(); ++i) lines.push_back(store.Line(i));
    return lines;
  }
  Lines WordCaptions() {
    Lines captions;
    for (forms::TButton* button : WordButtons) captions.push_back(button->Caption());
    return captions;
  }
  // Counts the buttons named "WordButton..." that are children of the window; 0 means start-up
  // ended before it created the word buttons.
  int WordButtonsOnTheWindow() {
    int count = 0;
    for (QPushButton* button : Window().Widget()->findChildren<QPushButton*>()) {
      if (button->objectName().startsWith(QStringLiteral("WordButton"))) ++count;
    }
    return count;
  }
  std::string FocusedName() {
    QWidget* focused = QApplication::focusWidget();
    // "(none)" stands for no focused widget, so a lost focus shows up in the failure message
    // instead of crashing on a null pointer.
    return focused ? focused->objectName().toStdString() : "(none)";
  }
  // After a key that sends input to the box, focus must be back in eAns with the caret after the
  // last character and nothing selected, so the next typed character is appended, not put in front
  // or typed over a selection.
  void ExpectBareCaretAtTheEndOfTheFocusedBox() {
    EXPECT_EQ(FocusedName(), "eAns");
    EXPECT_EQ(Window().eAns.CaretPosition(), Box().size());
    EXPECT_FALSE(Window().eAns.HasSelection());
  }

  // Declared first, so it is destroyed last, after the destructor has moved the current directory
  // out of it.
  TTempFolder folder_;
  std::filesystem::path previous_folder_;
  // Records the boxes start-up and the window show, each as "message: ..." or "error box: ...", in
  // the order shown.
  TMessageRecorder recorder_;
  std::unique_ptr<TKTW52f1> window_;
};

// Start-up ------------------------------------------------------------------

TEST_F(QuizWindowTest, CleanStartShowsAQuestionWithoutAnyMessage) {
  // A clean pair of files must open without any box; every later check depends on the standard
  // set's single answer.
  WriteStandardFiles();
  TKTW52f1& window = Start();
  EXPECT_TRUE(recorder_.Shown().empty());
  EXPECT_EQ(window.Left(), 10);
  EXPECT_EQ(window.Top(), 10);
  EXPECT_EQ(window.Caption(), kCaption);
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(FocusedName(), "eAns");
  EXPECT_EQ(StoreLines(window.Memo1), kQuestions);
  // LastQuestion indexes the store, so it must be below its size before it can pick the expected
  // line.
  ASSERT_LT(window.LastQuestion, kQuestions.size());
  const std::string& drawn = kQuestions[window.LastQuestion];
  // The question label shows the drawn line up to its first backslash, and laWhich shows the
  // line's index.
  EXPECT_EQ(window.laQuestion.Caption(), drawn.substr(0, drawn.find('\\')));
  EXPECT_EQ(window.laWhich.Caption(), std::to_string(window.LastQuestion));
  EXPECT_EQ(window.Answer, "peak wind shift");
  // The expected answer is already set in laAns, which stays hidden until Cheat.
  EXPECT_EQ(window.laAns.Caption(), "peak wind shift");
  EXPECT_FALSE(window.laAns.Visible());
  EXPECT_FALSE(window.laConfirmRight.Visible());
  EXPECT_FALSE(window.Memo1.Visible());
  EXPECT_FALSE(window.mButtonLabels.Visible());
  EXPECT_FALSE(window.buAuto.Enabled());
  // The green of the confirmation is set during start-up after the loads; a failed load leaves it
  // black.
  EXPECT_EQ(window.laConfirmRight.FontColor(), (forms::TColor{51, 204, 0}));
  EXPECT_EQ(window.LoadStatus, 0);
  const Lines labels = StandardLabels();
  EXPECT_EQ(StoreLines(window.mButtonLabels), labels);
  EXPECT_EQ(WordCaptions(), Lines(labels.begin(), labels.begin() + 56));
  EXPECT_EQ(WordButtonsOnTheWindow(), 56);
}

// A label file of two lines, "peak" as header and "wind" as its only body line, loads without any
// message; the buttons past index 1 simply get no caption.
TEST_F(QuizWindowTest, ALabelFileOfFewerThan56LinesLeavesTheLastButtonsEmpty) {
  WriteQuestions(Pack(kQuestions));
  WriteLabels(Pack({"peak", "wind"}));
  Start();
  EXPECT_TRUE(recorder_.Shown().empty());
  Lines expected(56, "");
  expected[0] = "peak";
  expected[1] = "wind";
  EXPECT_EQ(WordCaptions(), expected);
}

// Each row gives a control's object name and its exact geometry in window coordinates; the lookup
// by name fails the row if the control is missing.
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
  // The client area all the rows must fit into: 690 wide, 546 high.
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
    // Seven buttons per row, 91 pixels apart across and 34 down; button 55 is row 7, column 6, so
    // it stands at 32 + 91 × 6 = 578 and 200 + 34 × 7 = 438.
    const int row = static_cast<int>(i / 7);
    const int column = static_cast<int>(i % 7);
    EXPECT_EQ(WordButtons[i]->Widget()->geometry(),
              QRect(32 + 91 * column, 200 + 34 * row, 75, 25));
  }
}

// 1200 lines give indexes with one to four digits, so laWhich gets several widths over 200 draws;
// its right edge must still stay at 479.
TEST_F(QuizWindowTest, TheRightEdgeOfTheQuestionNumberStaysAt479) {
  Lines questions;
  // Each line is "Q", its index, a backslash and "x"; the answer is the same for all, and only the
  // index shown changes.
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
  // More than one width proves the label did change size, so the fixed edge was tested across
  // resizes.
  EXPECT_GT(widths.size(), 1u);
}

// The answer label spans the row at whose right end the question number
// stands, so a very long answer runs under the number, as designed.
bool IsDesignedOverlap(const QWidget* a, const QWidget* b) {
  // Comparing sets makes the check independent of which of the two widgets comes first.
  const std::set<QString> pair = {a->objectName(), b->objectName()};
  return pair == std::set<QString>{QStringLiteral("laAns"), QStringLiteral("laWhich")};
}

// Every visible direct child of the window must lie inside the client area and must not touch
// another, except laAns with laWhich; this is checked while asking, after Cheat reveals the
// answer, and after the right answer shows "Yes !".
TEST_F(QuizWindowTest, NoTwoVisibleControlsOverlapAndAllFitTheWindow) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  // The client rectangle in child coordinates, starting at 0,0, since child geometries are
  // relative to the window.
  const QRect client(0, 0, window.ClientWidth(), window.ClientHeight());
  const auto check = [&] {
    std::vector<const QWidget*> shown;
    for (const QWidget* widget :
         window.Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Hidden controls such as the stores are skipped, since they may overlap anything.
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

// Every fixed button caption, without its '&' mark, must fit its button with 4 pixels to spare;
// word buttons are skipped, since their captions come from the data file.
TEST_F(QuizWindowTest, DesignedCaptionsFitTheirControls) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (QPushButton* button : window.Widget()->findChildren<QPushButton*>()) {
    if (button->objectName().startsWith(QStringLiteral("WordButton"))) continue;
    SCOPED_TRACE(button->objectName().toStdString());
    QString shown = button->text();
    // '&' marks an access key and is not drawn, so it would make the measured text too wide.
    shown.remove(QLatin1Char('&'));
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(shown) + 4, button->width());
  }
  // These two labels have designed widths; their captions must not be wider.
  for (forms::TLabel* label : {&window.laDirectionsTxt, &window.laConfirmRight}) {
    SCOPED_TRACE(label->Name());
    const QFontMetrics metrics(label->Widget()->font());
    EXPECT_LE(metrics.horizontalAdvance(forms::ToQString(label->Caption())), label->Width());
  }
}

// Focus starts in the answer box, and each Tab press moves it once; 25 designed controls, the 56
// word buttons and the box again make 82 presses, and the last one must wrap round to eAns.
TEST_F(QuizWindowTest, TabVisitsTheControlsInTheDesignedOrderThenTheWordButtons) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  // Memo1 (1) and mButtonLabels (5) are hidden and buAuto (27) disabled, so
  // Tab passes them by.
  Lines expected = {"buQuit",  "buBS",   "buClearWord", "buD0",   "buD1",    "buD2",   "buD3",
                    "buD4",    "buD5",   "buD6",        "buD7",   "buCheat", "buDig0", "buDig4",
                    "buSpace", "buDig5", "buDig6",      "buDig7", "buDig8",  "buDig9", "buDig1",
                    "buDig2",  "buDig3", "buStroke",    "buHelp"};
  // The word buttons come after every designed control, named by their index.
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
  // Labels take no focus, which TabOrder reports as -1.
  for (forms::TLabel* label : {&window.laQuestion, &window.laWhich, &window.laDirectionsTxt,
                               &window.laAns, &window.laConfirmRight, &window.laQTxt}) {
    EXPECT_EQ(label->TabOrder(), -1);
  }
  // Word buttons continue after the 29 designed controls: 29 for the first, 29 + 55 = 84 for the
  // last.
  EXPECT_EQ(WordButtons[0]->TabOrder(), 29);
  EXPECT_EQ(WordButtons[55]->TabOrder(), 84);
}

// Every visible direct child must have an accessible name; the eight compass keys all read "+", so
// their name and tooltip must carry the direction instead.
TEST_F(QuizWindowTest, EveryShownControlHasAnAccessibleNameAndTheCompassKeysTheirDirection) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (QWidget* widget : window.Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!widget->isVisible()) continue;
    SCOPED_TRACE(widget->objectName().toStdString());
    // An empty name would leave a screen reader with nothing to say for that control.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty());
  }
  const std::pair<forms::TButton*, const char*> kCompass[] = {
      {&window.buD0, "north"},     {&window.buD1, "northeast"}, {&window.buD2, "east"},
      {&window.buD3, "southeast"}, {&window.buD4, "south"},     {&window.buD5, "southwest"},
      {&window.buD6, "west"},      {&window.buD7, "northwest"},
  };
  for (const auto& [button, direction] : kCompass) {
    SCOPED_TRACE(direction);
    EXPECT_EQ(button->Caption(), "+");
    EXPECT_EQ(button->Widget()->toolTip().toStdString(), direction);
    const QAccessibleInterface* key = QAccessible::queryAccessibleInterface(button->Widget());
    EXPECT_EQ(key->text(QAccessible::Name).toStdString(), direction);
    // The tooltip repeats the direction; it must not be read out twice.
    const QString description = key->text(QAccessible::Description);
    EXPECT_FALSE(description.contains(QString::fromLatin1(direction))) << description.toStdString();
  }
}

// The question part of the line drawn last, as the standard set has it.
std::string DrawnQuestion(const TKTW52f1& window) {
  const std::string& line = kQuestions[window.LastQuestion];
  // find gives npos when there is no backslash, and substr then keeps the whole line.
  return line.substr(0, line.find('\\'));
}

// Each row starts a fresh window, brings it into a state (nothing done, Cheat, or a right answer),
// then checks the name, description and role that assistive technology gets for one label.
TEST_F(QuizWindowTest, ContentLabelsAreReadOutByWhatTheyShowAndHiddenOnesTellNothing) {
  enum class TStep { None, Cheat, RightAnswer };
  struct Case {
    const char* name;
    TStep step;
    // A pointer to the label member, so one table can name different labels of the window each row
    // starts.
    forms::TLabel TKTW52f1::*label;
    std::function<std::string(const TKTW52f1&)> told;  // the name, empty while hidden
    const char* description;
    QAccessible::Role role;
  };
  const auto question = [](const TKTW52f1& window) { return DrawnQuestion(window); };
  const auto number = [](const TKTW52f1& window) { return std::to_string(window.LastQuestion); };
  const auto answer = [](const TKTW52f1&) { return std::string("peak wind shift"); };
  // After a right answer, the confirmation names the next code asked, which is the line drawn by
  // that answer.
  const auto yes = [](const TKTW52f1& window) { return "Yes ! Next: " + DrawnQuestion(window); };
  const auto nothing = [](const TKTW52f1&) { return std::string(); };
  // Labels whose text changes to report something are expected as notifications, the fixed ones as
  // static text.
  constexpr auto kLabel = QAccessible::StaticText;
  constexpr auto kNotification = QAccessible::Notification;
  const Case kCases[] = {
      {"question at start-up", TStep::None, &TKTW52f1::laQuestion, question, "Question", kLabel},
      {"question after a right answer", TStep::RightAnswer, &TKTW52f1::laQuestion, question,
       "Question", kLabel},
      {"number at start-up", TStep::None, &TKTW52f1::laWhich, number, "Question number", kLabel},
      {"number after a right answer", TStep::RightAnswer, &TKTW52f1::laWhich, number,
       "Question number", kLabel},
      {"answer at start-up", TStep::None, &TKTW52f1::laAns, nothing, "", kNotification},
      {"answer after a right answer", TStep::RightAnswer, &TKTW52f1::laAns, nothing, "",
       kNotification},
      {"answer after Cheat", TStep::Cheat, &TKTW52f1::laAns, answer, "Expected answer",
       kNotification},
      {"confirmation at start-up", TStep::None, &TKTW52f1::laConfirmRight, nothing, "",
       kNotification},
      {"confirmation after a right answer", TStep::RightAnswer, &TKTW52f1::laConfirmRight, yes, "",
       kNotification},
      {"confirmation after Cheat", TStep::Cheat, &TKTW52f1::laConfirmRight, nothing, "",
       kNotification},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    // A new window per row, since Start replaces the one before, so no row sees another's state.
    TKTW52f1& window = Start();
    if (row.step == TStep::Cheat) Click(window.buCheat);
    if (row.step == TStep::RightAnswer) AnswerRight();
    const QAccessibleInterface* told =
        QAccessible::queryAccessibleInterface((window.*row.label).Widget());
    EXPECT_EQ(told->text(QAccessible::Name).toStdString(), row.told(window));
    EXPECT_EQ(told->text(QAccessible::Description).toStdString(), row.description);
    EXPECT_EQ(told->role(), row.role);
  }
}

// The event recorder exists only after start-up, so only the name changes caused below count. A
// wrong "peak wind" and Cheat must change nothing; the right answer, the change after it and a
// second typed right answer must give exactly three name changes of the confirmation.
TEST_F(QuizWindowTest, EachRightAnswerIsAnnouncedWithTheNextCode) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  TAccessibleEventRecorder events;
  const QWidget* yes = window.laConfirmRight.Widget();
  Type("peak wind");
  Click(window.buCheat);
  // Cheat hides the confirmation without a right answer, so it must not announce anything.
  EXPECT_EQ(events.Count(yes, QAccessible::NameChanged), 0);
  std::vector<std::string> expected;
  Click(window.buAuto);
  expected.push_back("Yes ! Next: " + DrawnQuestion(window));
  // The next change of the box hides it again, and it tells so.
  Type("p");
  expected.push_back("");
  // The confirmation is already hidden, so emptying the box must not announce a second empty name.
  SetBox("");
  Type("peak wind shift");
  expected.push_back("Yes ! Next: " + DrawnQuestion(window));
  EXPECT_EQ(events.Names(yes, QAccessible::NameChanged), expected);
}

// The second Cheat finds the answer already revealed, so the answer's name changes only once.
TEST_F(QuizWindowTest, CheatAnnouncesTheAnswerOnce) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  TAccessibleEventRecorder events;
  const QWidget* answer = window.laAns.Widget();
  Click(window.buCheat);
  Click(window.buCheat);
  EXPECT_EQ(events.Names(answer, QAccessible::NameChanged),
            std::vector<std::string>{"peak wind shift"});
}

// The prompt and the box must point at each other: the prompt through Labelled, the box through
// Label. The box's name stays "Answer", and its description follows the code asked.
TEST_F(QuizWindowTest, ThePromptLabelsTheAnswerBoxAndTheCodeDescribesIt) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  QAccessibleInterface* prompt = QAccessible::queryAccessibleInterface(window.laQTxt.Widget());
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.eAns.Widget());
  EXPECT_EQ(prompt->text(QAccessible::Name).toStdString(),
            "What does the following stand for in a METAR remark?");
  // Each side names the other: the box is labelled by the prompt, which is
  // the box's label.
  const auto labelled = prompt->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first, box);
  const auto labels = box->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first, prompt);
  EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Answer");
  // The code asked follows each draw.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(box->text(QAccessible::Description).toStdString(), DrawnQuestion(window));
    Type("peak wind shift");
  }
}

// Hidden controls must either be missing from the window's accessible children or marked
// invisible; only laAns changes, becoming exposed after Cheat.
TEST_F(QuizWindowTest, WhatIsHiddenIsNotInTheAccessibleTree) {
  struct Case {
    const char* control;
    bool before_cheat, after_cheat;  // present and visible to assistive technology
  };
  constexpr Case kCases[] = {
      {"Memo1", false, false},          {"mButtonLabels", false, false}, {"laAns", false, true},
      {"laConfirmRight", false, false}, {"laQuestion", true, true},      {"buAuto", true, true},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  // Walks the window's accessible children and finds the one with that object name; a control not
  // found counts as not exposed.
  const auto exposed = [&window](const char* name) {
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window.Widget());
    for (int i = 0; i < tree->childCount(); ++i) {
      QAccessibleInterface* child = tree->child(i);
      if (child->object()->objectName() == QLatin1String(name)) return !child->state().invisible;
    }
    return false;
  };
  // The second pass clicks Cheat once, so its rows see the revealed state.
  for (const bool cheated : {false, true}) {
    if (cheated) Click(window.buCheat);
    for (const Case& row : kCases) {
      SCOPED_TRACE(std::string(row.control) + (cheated ? " after Cheat" : " before Cheat"));
      EXPECT_EQ(exposed(row.control), cheated ? row.after_cheat : row.before_cheat);
    }
  }
}

// Start-up cut short or with faulty files ---------------------------------

TEST_F(QuizWindowTest, AFailingLoadShowsTheErrorBoxThenAWindowStartedShort) {
  // Each row writes one load problem; start-up shows one error box, stops there, and still leaves
  // a shown, focused window with its fixed settings.
  enum class TButtons { None, IndexCaptions };
  struct Case {
    const char* name;
    // nullopt writes no file at all, which differs from an empty string, which writes an empty
    // file.
    std::optional<std::string> questions;  // no file when empty
    std::optional<std::string> labels;
    const char* shown;
    Lines question_store;
    TButtons buttons;
  };
  // Computed once, since every row but two uses the clean labels.
  const std::string clean_labels = Pack(StandardLabels());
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
    // Both files go first, so no row sees a file left by the row before; removing a missing file
    // just returns false.
    std::filesystem::remove("QSet.bin");
    std::filesystem::remove("ButtonText.bin");
    if (row.questions) WriteQuestions(*row.questions);
    if (row.labels) WriteLabels(*row.labels);
    TKTW52f1& window = Start();
    EXPECT_EQ(recorder_.Shown(), Lines{row.shown});
    EXPECT_EQ(StoreLines(window.Memo1), row.question_store);
    // A question file that fails ends start-up before any word button exists; a label file that
    // fails still gives the 56 buttons, each captioned with its own index.
    if (row.buttons == TButtons::None) {
      EXPECT_EQ(WordButtonsOnTheWindow(), 0);
    } else {
      Lines index_captions;
      for (int i = 0; i < 56; ++i) index_captions.push_back(std::to_string(i));
      EXPECT_EQ(WordCaptions(), index_captions);
      // Even with index captions, the last button stands where the grid puts it: 32 + 91 × 6 =
      // 578, 200 + 34 × 7 = 438.
      EXPECT_EQ(WordButtons[55]->Widget()->geometry(), QRect(578, 438, 75, 25));
    }
    // No question was drawn: the labels keep their designed text and the answer keeps the start-up
    // placeholder.
    EXPECT_EQ(window.laQuestion.Caption(), "laQuestion");
    EXPECT_EQ(window.laWhich.Caption(), "laWhich");
    EXPECT_EQ(window.LastQuestion, 0u);
    EXPECT_EQ(window.Answer, "TMP TO START");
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
    EXPECT_TRUE(window.Widget()->isVisible());
    EXPECT_EQ(FocusedName(), "eAns");
  }
}

// A load that reports status 1 or 2 shows one message per faulty file and start-up goes on, unless
// a later load fails outright, as the last row does.
TEST_F(QuizWindowTest, AFaultyStatusIsReportedAndStartUpGoesOn) {
  struct Case {
    const char* name;
    std::optional<std::string> questions;
    std::optional<std::string> labels;
    Lines shown;
    // Whether start-up reached the draw and the word captions, which the checks below tell apart.
    bool started;  // false: an error box ended start-up after the messages
  };
  const std::string questions = Pack(kQuestions);
  const std::string labels = Pack(StandardLabels());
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
    std::filesystem::remove("QSet.bin");
    std::filesystem::remove("ButtonText.bin");
    if (row.questions) WriteQuestions(*row.questions);
    if (row.labels) WriteLabels(*row.labels);
    TKTW52f1& window = Start();
    EXPECT_EQ(recorder_.Shown(), row.shown);
    // A faulty line end still ends its line, so every line is there.
    EXPECT_EQ(StoreLines(window.Memo1), kQuestions);
    if (row.started) {
      EXPECT_LT(window.LastQuestion, kQuestions.size());
      EXPECT_EQ(window.laWhich.Caption(), std::to_string(window.LastQuestion));
      EXPECT_EQ(window.Answer, "peak wind shift");
      EXPECT_EQ(WordCaptions()[kWind], "wind");
      EXPECT_EQ(window.laConfirmRight.FontColor(), (forms::TColor{51, 204, 0}));
    } else {
      EXPECT_EQ(window.Answer, "TMP TO START");
      EXPECT_EQ(WordCaptions()[kWind], "1");
    }
  }
}

// A header of one character leaves the reader's key selector short; the reader shows its own
// message, unchanged, and still loads both lines.
TEST_F(QuizWindowTest, TheReadersOwnMessagesAppearInTheMessageBox) {
  // A one-character header gives a key selector without a second character.
  WriteQuestions(Pack({"Q", "PK WND\\peak wind"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  EXPECT_EQ(recorder_.Shown(), Lines{"message: There is a problem in CD81pvn, ID:2005oct9"});
  EXPECT_EQ(StoreLines(window.Memo1), (Lines{"Q", "PK WND\\peak wind"}));
}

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
    // Focus is moved away first, so each row proves that the click brings focus back to the box.
    window.buCheat.SetFocus();
    ClickWord(row.button);
    EXPECT_EQ(Box(), row.after);
    ExpectBareCaretAtTheEndOfTheFocusedBox();
  }
}

// Three word clicks give "peak wind shift ", which matches once trimmed; the box then empties,
// "Yes !" shows and another question is drawn.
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
  // The box is empty, so the caret at its end is position 0.
  EXPECT_EQ(window.eAns.CaretPosition(), 0u);
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_NE(window.LastQuestion, first_question);
}

// The caption "A&B" makes B its button's access key, so Alt+B clicks that button; the wait lets
// the shortcut event be handled.
TEST_F(QuizWindowTest, AnAmpersandInALabelMarksTheAccessKeyOfItsButton) {
  WriteStandardFiles();
  Start();
  PressAlt(Qt::Key_B);
  EXPECT_TRUE(QTest::qWaitFor([this] { return Box() == "A&B "; }));
}

// Called with a button that is not a word button, the handler only shows its message and leaves
// the box as it was.
TEST_F(QuizWindowTest, AWordButtonClickFromAnotherControlOnlyShowsTheProblem) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  SetBox("peak");
  window.WordButtonClick(window.buCheat);
  EXPECT_EQ(recorder_.Shown(), Lines{"message: Problem. Tell programmer: Error 20080214a"});
  EXPECT_EQ(Box(), "peak");
}

// Answer keys ---------------------------------------------------------------

using TKey = forms::TButton TKTW52f1::*;

// A compass key appends its direction, separated by one space unless the box is empty or ends in a
// space, and focus stays on the key. "wind  " keeps both its spaces and gets "south" right after
// them.
TEST_F(QuizWindowTest, ACompassKeyAppendsItsDirectionAndKeepsTheFocus) {
  struct Case {
    const char* before;
    TKey key;
    const char* after;
  };
  constexpr Case kCases[] = {
      {"", &TKTW52f1::buD0, "north"},
      {"", &TKTW52f1::buD1, "northeast"},
      {"", &TKTW52f1::buD2, "east"},
      {"", &TKTW52f1::buD3, "southeast"},
      {"", &TKTW52f1::buD4, "south"},
      {"", &TKTW52f1::buD5, "southwest"},
      {"", &TKTW52f1::buD6, "west"},
      {"", &TKTW52f1::buD7, "northwest"},
      // After a word button's trailing space the word follows directly.
      {"wind ", &TKTW52f1::buD2, "wind east"},
      {"north", &TKTW52f1::buD2, "north east"},
      {"2", &TKTW52f1::buD2, "2 east"},
      {"wind  ", &TKTW52f1::buD4, "wind  south"},
      {"2/", &TKTW52f1::buD6, "2/ west"},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (const Case& row : kCases) {
    // Member pointers let one table name any of the window's buttons.
    forms::TButton& key = window.*row.key;
    SCOPED_TRACE(std::string("\"") + row.before + "\" + " + key.Name());
    SetBox(row.before);
    Click(key);
    EXPECT_EQ(Box(), row.after);
    EXPECT_EQ(FocusedName(), key.Name());
  }
}

// The second key sees "north", which does not end in a space, so it puts one in.
TEST_F(QuizWindowTest, TwoCompassKeysInARowAreSeparatedByOneSpace) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  Click(window.buD0);
  Click(window.buD2);
  EXPECT_EQ(Box(), "north east");
}

// Focus stays on buD4, so Space presses that key again and adds its direction a second time.
TEST_F(QuizWindowTest, KeysPressedAfterACompassKeyGoToThatKey) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  Click(window.buD4);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Box(), "south south");
}

// Digits, the stroke and the space key append their character with no separating space, and,
// unlike the compass keys, give focus back to the box with the caret at the end.
TEST_F(QuizWindowTest, ADigitStrokeOrSpaceKeyAppendsItsCharacterDirectly) {
  struct Case {
    const char* before;
    TKey key;
    const char* after;
  };
  constexpr Case kCases[] = {
      {"", &TKTW52f1::buDig0, "0"},           {"", &TKTW52f1::buDig1, "1"},
      {"", &TKTW52f1::buDig2, "2"},           {"", &TKTW52f1::buDig3, "3"},
      {"", &TKTW52f1::buDig4, "4"},           {"", &TKTW52f1::buDig5, "5"},
      {"", &TKTW52f1::buDig6, "6"},           {"", &TKTW52f1::buDig7, "7"},
      {"", &TKTW52f1::buDig8, "8"},           {"", &TKTW52f1::buDig9, "9"},
      {"", &TKTW52f1::buStroke, "/"},         {"", &TKTW52f1::buSpace, " "},
      {"north", &TKTW52f1::buDig5, "north5"}, {"2", &TKTW52f1::buStroke, "2/"},
      {"x ", &TKTW52f1::buSpace, "x  "},      {"wind ", &TKTW52f1::buDig9, "wind 9"},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (const Case& row : kCases) {
    forms::TButton& key = window.*row.key;
    SCOPED_TRACE(std::string("\"") + row.before + "\" + " + key.Name());
    SetBox(row.before);
    Click(key);
    EXPECT_EQ(Box(), row.after);
    ExpectBareCaretAtTheEndOfTheFocusedBox();
  }
}

// "runway " typed, then the digit key's "5", makes "runway 5", which matches both lines; the box
// empties and keeps the focus with the caret at 0.
TEST_F(QuizWindowTest, ADigitThatCompletesTheAnswerLeavesTheCaretInTheEmptyBox) {
  WriteQuestions(Pack({"RWY 5\\runway 5", "RY 5\\runway 5"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  Type("runway ");
  Click(window.buDig5);
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(window.eAns.CaretPosition(), 0u);
  ExpectBareCaretAtTheEndOfTheFocusedBox();
  EXPECT_TRUE(window.laConfirmRight.Visible());
}

// From the end, at most one space goes, then every character back to the previous space. "north
// east " loses its space and "east", giving "north "; "north  " loses one space and, as no word
// comes before it, stays "north ". A tab is no separator, so "north\teast" goes entirely.
TEST_F(QuizWindowTest, WordBackspaceRemovesTheLastWordAndAtMostOneSpaceAfterIt) {
  struct Case {
    const char* before;
    const char* after;
  };
  constexpr Case kCases[] = {
      {"north east", "north "},
      {"north east ", "north "},
      {"north", ""},
      {"north  ", "north "},
      {" ", ""},
      {"  ", " "},
      {" north", " "},
      {"2/4", ""},
      {"north\teast", ""},
      {"wind shift 2", "wind shift "},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (const Case& row : kCases) {
    SCOPED_TRACE(std::string("\"") + row.before + "\"");
    SetBox(row.before);
    Click(window.buBS);
    EXPECT_EQ(Box(), row.after);
    // The backspace key keeps focus, as the compass keys do.
    EXPECT_EQ(FocusedName(), "buBS");
  }
}

TEST_F(QuizWindowTest, ClearEmptiesTheBoxAndKeepsTheFocus) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  SetBox("north east");
  Click(window.buClearWord);
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(FocusedName(), "buClearWord");
}

// A box that is already empty does not change, so no check runs and "Yes !" stays. Typing "x" is a
// change that hides it, and Clear of that box leaves it hidden.
TEST_F(QuizWindowTest, BackspaceOrClearOnAnEmptyBoxRunsNoAnswerCheck) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  AnswerRight();
  // A check would hide "Yes !".
  Click(window.buBS);
  Click(window.buClearWord);
  EXPECT_TRUE(window.laConfirmRight.Visible());
  Type("x");
  Click(window.buClearWord);
  EXPECT_FALSE(window.laConfirmRight.Visible());
}

// The answer check and the draw ----------------------------------------------

TEST_F(QuizWindowTest, TheTrimmedBoxMustEqualTheAnswerByteForByte) {
  struct Case {
    const char* text;
    // Set by the program for characters a keyboard lacks, such as control bytes, so they reach the
    // check in one change.
    bool typed;  // else set by the program, for characters a keyboard lacks
    bool accepted;
  };
  constexpr Case kCases[] = {
      // Typed text is checked at each keystroke, so these rows hold no
      // match before their last character.
      {"peak wind shift", true, true},          {"   peak wind shift", true, true},
      {"Peak wind shift", true, false},         {"peak  wind shift", true, false},
      {"peak wind shif", true, false},          {"  peak wind shift  ", false, true},
      {"peak wind shift.", false, false},       {"\tpeak wind shift\r\n", false, true},
      {"\x01peak wind shift\x1F", false, true}, {"peak wind shift\x7F", false, false},
      {"\xA0peak wind shift", false, false},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (const Case& row : kCases) {
    SCOPED_TRACE(forms::ToQString(row.text).toUtf8().toStdString());
    // Each row starts from an empty box, so the previous row's text is not part of it.
    SetBox("");
    const std::size_t question = window.LastQuestion;
    if (row.typed) {
      Type(row.text);
    } else {
      SetBox(row.text);
    }
    if (row.accepted) {
      EXPECT_EQ(Box(), "");
      EXPECT_TRUE(window.laConfirmRight.Visible());
      EXPECT_NE(window.LastQuestion, question);
    } else {
      EXPECT_EQ(Box(), row.text);
      EXPECT_FALSE(window.laConfirmRight.Visible());
      EXPECT_EQ(window.LastQuestion, question);
    }
  }
}

// The box matches at "shift", empties and draws the next question; the last "s" then goes into the
// new, empty box, which hides "Yes !".
TEST_F(QuizWindowTest, TheCheckRunsOnEveryKeystroke) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  const std::size_t question = window.LastQuestion;
  // The user meant "peak wind shifts"; the box is taken at "shift".
  Type("peak wind shifts");
  EXPECT_EQ(Box(), "s");
  EXPECT_NE(window.LastQuestion, question);
  EXPECT_FALSE(window.laConfirmRight.Visible());
}

// After a right answer, "Yes !" shows and stays, with the answer hidden and "Auto-answer"
// disabled, until the box changes again.
TEST_F(QuizWindowTest, YesStaysUntilTheNextChangeOfTheBox) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  Type("peak wind shift");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_FALSE(window.laAns.Visible());
  EXPECT_FALSE(window.buAuto.Enabled());
  Type("p");
  EXPECT_FALSE(window.laConfirmRight.Visible());
}

// Both lines have " peak wind " as answer, so the draw cannot change it; the stored answer and the
// revealed label keep their spaces, while the typed "peak wind" matches after trimming.
TEST_F(QuizWindowTest, AnAnswerWithBlanksAtItsEndsIsMatchedTrimmedAndShownAsItIs) {
  WriteQuestions(Pack({"PK WND\\ peak wind ", "WND PK\\ peak wind "}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  EXPECT_EQ(window.Answer, " peak wind ");
  EXPECT_EQ(window.laAns.Caption(), " peak wind ");
  Type("peak wind");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_EQ(Box(), "");
  // "Auto-answer" moves on too.
  const std::size_t question = window.LastQuestion;
  Click(window.buCheat);
  // Auto-answer puts in the answer with its spaces; the trimmed check matches, so the box empties
  // and the next question is drawn.
  Click(window.buAuto);
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_NE(window.LastQuestion, question);
}

// Both lines have an empty answer. Clearing "x" leaves an empty box, which matches, so one draw is
// made; with two lines the draw picks the other line.
TEST_F(QuizWindowTest, AnEmptyAnswerTakesAnEmptyBoxOnceAndABlankBoxTwice) {
  // With two lines the draws alternate, so the number of draws shows in the
  // line drawn last.
  WriteQuestions(Pack({"A\\", "B\\"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  const std::size_t first = window.LastQuestion;
  EXPECT_EQ(window.Answer, "");
  Type("x");
  Click(window.buClearWord);
  EXPECT_EQ(window.LastQuestion, 1 - first);
  EXPECT_TRUE(window.laConfirmRight.Visible());
  // The blank box matches; so does its clearing in the nested check.
  Type(" ");
  EXPECT_EQ(window.LastQuestion, 1 - first);
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_EQ(window.laQuestion.Caption(), first == 0 ? "B" : "A");
}

// A draw never repeats the line just drawn, so with two lines each right answer must pick the
// other one, twenty times in a row.
TEST_F(QuizWindowTest, WithTwoLinesTheDrawsAlternate) {
  WriteQuestions(Pack({"A\\alpha", "B\\bravo"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  std::size_t expected = window.LastQuestion;
  for (int i = 0; i < 20; ++i) {
    AnswerRight();
    expected = 1 - expected;
    EXPECT_EQ(window.LastQuestion, expected);
    EXPECT_EQ(window.laQuestion.Caption(), expected == 0 ? "A" : "B");
  }
}

// 20000 draws on 300 lines must never pick the line drawn just before, must stay within the store,
// and must reach every line at least once.
TEST_F(QuizWindowTest, TheDrawNeverRepeatsTheLastLineAndReachesEveryLineOfALargeSet) {
  // 300 questions: more than an 8-bit index could reach.
  Lines questions;
  for (int i = 0; i < 300; ++i) questions.push_back("Q" + std::to_string(i) + "\\answer");
  WriteQuestions(Pack(questions));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  std::set<std::size_t> drawn{window.LastQuestion};
  for (int i = 0; i < 20000; ++i) {
    const std::size_t before = window.LastQuestion;
    window.PickQuestion();
    ASSERT_NE(window.LastQuestion, before);
    ASSERT_LT(window.LastQuestion, questions.size());
    drawn.insert(window.LastQuestion);
  }
  EXPECT_EQ(drawn.size(), questions.size());
  // After the last draw, the caption must match that line's question part.
  EXPECT_EQ(window.laQuestion.Caption(), "Q" + std::to_string(window.LastQuestion));
}

TEST_F(QuizWindowTest, TheFirstDrawCanYieldAnyLineOfAnyStore) {
  // The start-up value of LastQuestion must not be the index of a line, not
  // even in a store of more than 1000 lines.
  Lines questions;
  for (int i = 0; i < 1200; ++i) questions.push_back("Q" + std::to_string(i) + "\\answer");
  WriteQuestions(Pack(questions));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  std::set<std::size_t> drawn;
  for (int i = 0; i < 40000; ++i) {
    window.LastQuestion = TKTW52f1::kNoQuestion;
    window.PickQuestion();
    drawn.insert(window.LastQuestion);
  }
  EXPECT_EQ(drawn.size(), questions.size());
  EXPECT_TRUE(drawn.contains(999));
}

TEST_F(QuizWindowTest, TheHeaderLineIsDrawnLikeAnyOther) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  bool header_drawn = window.LastQuestion == 0;
  for (int i = 0; i < 200 && !header_drawn; ++i) {
    AnswerRight();
    header_drawn = window.LastQuestion == 0;
  }
  ASSERT_TRUE(header_drawn);
  EXPECT_EQ(window.laQuestion.Caption(), "PK WND SHFT");
  EXPECT_EQ(window.laWhich.Caption(), "0");
}

// The first backslash splits a line into question and answer, wherever it stands: without one the
// question is empty and the whole line is the answer, and further backslashes belong to the
// answer.
TEST_F(QuizWindowTest, ALineIsSplitAtItsFirstBackslashWhereverItStands) {
  struct Case {
    const char* name;
    std::string line;
    std::string question;
    std::string answer;
  };
  const std::string long_question(300, 'Q');
  const Case kCases[] = {
      {"plain", "PK WND\\peak wind", "PK WND", "peak wind"},
      {"further backslashes", "A\\b\\c\\", "A", "b\\c\\"},
      {"no backslash", "peak wind", "", "peak wind"},
      {"backslash first", "\\peak wind", "", "peak wind"},
      {"ends with its backslash", "PK WND\\", "PK WND", ""},
      {"separator beyond 255", long_question + "\\long", long_question, "long"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    // Two equal lines: whichever is drawn, it is this one.
    WriteQuestions(Pack({row.line, row.line}));
    WriteLabels(Pack(StandardLabels()));
    TKTW52f1& window = Start();
    EXPECT_EQ(window.laQuestion.Caption(), row.question);
    EXPECT_EQ(window.Answer, row.answer);
    EXPECT_EQ(window.laAns.Caption(), row.answer);
  }
}

TEST_F(QuizWindowTest, AStoreOfOneLineRepeatsItInsteadOfHanging) {
  // A question file that ends after its header: an error box, and a store
  // that holds the header line alone.
  WriteQuestions(Pack({"PK WND\\peak wind"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  ASSERT_EQ(recorder_.Shown(), Lines{"error box: Read beyond end of file."});
  ASSERT_EQ(window.Memo1.Count(), 1u);
  Type("TMP TO START");
  EXPECT_EQ(window.LastQuestion, 0u);
  EXPECT_EQ(window.laQuestion.Caption(), "PK WND");
  EXPECT_EQ(window.Answer, "peak wind");
  Type("peak wind");
  EXPECT_EQ(window.LastQuestion, 0u);
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_EQ(window.Answer, "peak wind");
}

// With an empty store the draw has nothing to pick, so the labels keep their designed text and the
// placeholder stays the answer, matched through Auto-answer and by typing.
TEST_F(QuizWindowTest, AnEmptyStoreDrawsNothingAndKeepsThePlaceholder) {
  WriteQuestions("");
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  ASSERT_EQ(window.Memo1.Count(), 0u);
  // The placeholder is the answer, also through "Cheat" and "Auto-answer".
  Click(window.buCheat);
  Click(window.buAuto);
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_EQ(window.laQuestion.Caption(), "laQuestion");
  EXPECT_EQ(window.laWhich.Caption(), "laWhich");
  EXPECT_EQ(window.Answer, "TMP TO START");
  Type("TMP TO START");
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(window.laConfirmRight.Visible());
}

// Cheat, Auto-answer, Help, Quit ----------------------------------------------

TEST_F(QuizWindowTest, CheatRevealsTheAnswerAndEnablesAutoAnswer) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  AnswerRight();
  Click(window.buCheat);
  EXPECT_FALSE(window.laConfirmRight.Visible());
  EXPECT_TRUE(window.laAns.Visible());
  EXPECT_EQ(window.laAns.Caption(), window.Answer);
  EXPECT_TRUE(window.buAuto.Enabled());
  // Again in the revealed state: nothing changes.
  Click(window.buCheat);
  EXPECT_TRUE(window.laAns.Visible());
  EXPECT_TRUE(window.buAuto.Enabled());
  EXPECT_FALSE(window.laConfirmRight.Visible());
}

// With "peak" already in the box, Auto-answer still produces a match, so it sets the box to the
// answer instead of adding to it; the draw then hides the answer and disables the key again.
TEST_F(QuizWindowTest, AutoAnswerFillsInTheAnswerWhichMovesOn) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  const std::size_t question = window.LastQuestion;
  Type("peak");
  Click(window.buCheat);
  Click(window.buAuto);
  EXPECT_EQ(Box(), "");
  EXPECT_NE(window.LastQuestion, question);
  EXPECT_FALSE(window.laAns.Visible());
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_FALSE(window.buAuto.Enabled());
}

// A typed right answer after Cheat ends the revealed state the same way Auto-answer does.
TEST_F(QuizWindowTest, ATypedRightAnswerAfterCheatDisablesAutoAnswerAgain) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  Click(window.buCheat);
  Type("peak wind shift");
  EXPECT_FALSE(window.buAuto.Enabled());
  EXPECT_FALSE(window.laAns.Visible());
  EXPECT_TRUE(window.laConfirmRight.Visible());
}

// The help box is one message whose lines are separated by CR; it must hold seven of them and
// leave the box untouched.
TEST_F(QuizWindowTest, HelpShowsSevenLinesAndChangesNothing) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  SetBox("peak");
  Click(window.buHelp);
  ASSERT_EQ(recorder_.Shown().size(), 1u);
  const std::string prefix = "message: ";
  ASSERT_EQ(recorder_.Shown()[0].rfind(prefix, 0), 0u);
  Lines lines;
  std::string text = recorder_.Shown()[0].substr(prefix.size());
  // Each CR ends one line: the text before it is kept and the text through it erased, so the piece
  // after the last CR is pushed after the loop.
  for (std::size_t end; (end = text.find('\r')) != std::string::npos; text.erase(0, end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "See man 6 KTW52 for how to play and what the buttons do.");
  EXPECT_EQ(lines[1], "This is version 16 Feb 09 of KTW52MR");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Please see the ReadMe.txt file that came");
  EXPECT_EQ(lines[4], "with the program.");
  EXPECT_EQ(lines[5], "");
  EXPECT_NE(lines[6].find("the KTW52 authors"), std::string::npos);
  EXPECT_EQ(Box(), "peak");
}

// Each row starts a new window, so the recorder holds just the one help box that row's key opened.
TEST_F(QuizWindowTest, AltHAndF1OpenTheHelpBox) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case kCases[] = {
      {"Alt+H", Qt::Key_H, Qt::AltModifier},
      {"F1", Qt::Key_F1, Qt::NoModifier},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    Start();
    QTest::keyClick(Window().Widget(), row.key, row.modifiers);
    EXPECT_TRUE(QTest::qWaitFor([this] { return recorder_.Shown().size() == 1; }));
    ASSERT_EQ(recorder_.Shown().size(), 1u);
    EXPECT_EQ(recorder_.Shown()[0].rfind("message: See man 6 KTW52", 0), 0u);
  }
}

// Each way must hide the window, without a box on the way; the wait lets the close event be
// handled.
TEST_F(QuizWindowTest, QuitAltQAndCtrlQCloseTheWindow) {
  struct Case {
    const char* name;
    std::function<void(TKTW52f1&)> quit;
  };
  const Case kCases[] = {
      {"click", [this](TKTW52f1& window) { Click(window.buQuit); }},
      {"Alt+Q",
       [](TKTW52f1& window) { QTest::keyClick(window.Widget(), Qt::Key_Q, Qt::AltModifier); }},
      {"Ctrl+Q",
       [](TKTW52f1& window) { QTest::keyClick(window.Widget(), Qt::Key_Q, Qt::ControlModifier); }},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    TKTW52f1& window = Start();
    row.quit(window);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Widget()->isVisible(); }));
  }
  EXPECT_TRUE(recorder_.Shown().empty());
}

// The real program ----------------------------------------------------------

// How the real program ended: its exit code (-1 for a crash or a hang), what
// it wrote, and the lines of the preloaded start-up driver.
struct TProgramRun {
  // Stays -1 unless the process ended normally, so a crash or a run that was killed shows as -1.
  int exit_code = -1;
  std::string out;
  std::string errors;

  // Looks in standard error, where the start-up driver writes its lines.
  bool Says(const std::string& text) const { return errors.find(text) != std::string::npos; }
};

// kOffscreen forces Qt's offscreen platform; kNone leaves the program no display at all.
enum class TDisplay { kOffscreen, kNone };

// Runs KTW52 with arguments in the test's folder, with the start-up driver
// preloaded so that a window that opens is given input and closed (the way
// quit_by names). kNone takes every way to a display from its environment.
TProgramRun RunProgram(const std::filesystem::path& folder, const QStringList& arguments,
                       TDisplay display, const char* quit_by = "click") {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removing every display setting first makes the chosen mode the only way the program can reach
  // a display.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(variable);
  }
  if (display == TDisplay::kOffscreen) environment.insert("QT_QPA_PLATFORM", "offscreen");
  // The driver is preloaded into the program; it closes boxes, gives input and quits in the way
  // KTW52_TEST_QUIT_BY names.
  environment.insert("LD_PRELOAD", KTW52_START_UP_DRIVER);
  // In the sanitizer build the preloaded helper comes before the sanitizer
  // runtime, which that runtime refuses unless told the order is intended.
  environment.insert("ASAN_OPTIONS",
                     environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
  // Read by the driver to choose how it quits, e.g. "click" or "alt-q".
  environment.insert("KTW52_TEST_QUIT_BY", quit_by);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(QString::fromStdString(folder.string()));
  program.start(KTW52_PROGRAM, arguments);
  TProgramRun run;
  // A run that has not finished within 60 seconds is killed, so a hanging start-up fails the test
  // instead of blocking it.
  if (!program.waitForFinished(60000)) program.kill();
  if (program.exitStatus() == QProcess::NormalExit) run.exit_code = program.exitCode();
  run.out = program.readAllStandardOutput().toStdString();
  run.errors = program.readAllStandardError().toStdString();
  return run;
}

// Both ways of quitting must be done by the driver, which reports "quit-press: " and the way, and
// must end with exit code 0.
TEST_F(QuizWindowTest, TheProgramEndsWithExitCodeZeroOnQuitAndAltQ) {
  WriteStandardFiles();
  for (const char* quit_by : {"click", "alt-q"}) {
    SCOPED_TRACE(quit_by);
    const TProgramRun run = RunProgram(folder_.Path(), {}, TDisplay::kOffscreen, quit_by);
    EXPECT_TRUE(run.Says(std::string("quit-press: ") + quit_by)) << run.errors;
    EXPECT_EQ(run.exit_code, 0) << run.errors;
  }
}

// Help and version are answered before any window, so they must work with no display, write only
// to standard output and exit with 0.
TEST_F(QuizWindowTest, HelpAndVersionAreAnsweredWithoutADisplay) {
  struct Case {
    const char* argument;
    std::string out_begins;
    std::string out_holds;
  };
  const Case kCases[] = {
      {"--version", "KTW52 " KTW52_VERSION "\n", ""},
      {"-v", "KTW52 " KTW52_VERSION "\n", ""},
      {"--help", "Usage: KTW52 [options]\n", "--style <name>"},
      {"-h", "Usage: KTW52 [options]\n", "man 6 KTW52"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.argument);
    const TProgramRun run = RunProgram(folder_.Path(), {row.argument}, TDisplay::kNone);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(run.out.rfind(row.out_begins, 0), 0u) << run.out;
    EXPECT_NE(run.out.find(row.out_holds), std::string::npos) << run.out;
    EXPECT_EQ(run.errors, "");
  }
}

// Without a display the program ends with 1 and writes exactly one line to standard error, naming
// xvfb-run and the offscreen platform.
TEST_F(QuizWindowTest, WithoutADisplayTheProgramSaysInOneLineHowToGetOne) {
  WriteStandardFiles();
  const TProgramRun run = RunProgram(folder_.Path(), {}, TDisplay::kNone);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_TRUE(run.Says("xvfb-run")) << run.errors;
  EXPECT_TRUE(run.Says("QT_QPA_PLATFORM=offscreen")) << run.errors;
  EXPECT_EQ(run.out, "");
}

// Arguments that neither the program nor Qt takes give exit code 2, the usage and no window; in
// the last row Qt takes "-style fusion", leaving "extra".
TEST_F(QuizWindowTest, AnArgumentNeitherOursNorQtsGetsTheUsageAndStatus2) {
  struct Case {
    QStringList arguments;
    std::string named;
  };
  const Case kCases[] = {
      {{"--bogus"}, "'--bogus'"},
      {{"-bogus"}, "'-bogus'"},
      {{"QSet.bin"}, "'QSet.bin'"},
      {{"-style", "fusion", "extra"}, "'extra'"},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.arguments.join(' ').toStdString());
    const TProgramRun run = RunProgram(folder_.Path(), row.arguments, TDisplay::kOffscreen);
    EXPECT_EQ(run.exit_code, 2) << run.errors;
    EXPECT_TRUE(run.Says("KTW52: unknown argument " + row.named)) << run.errors;
    EXPECT_TRUE(run.Says("Usage: KTW52 ")) << run.errors;
    EXPECT_FALSE(run.Says("quit-press")) << "the window opened";
  }
}

// Qt's own options pass through: the style name is reported in lower case, and "-platform
// offscreen" opens a window even when no display is given.
TEST_F(QuizWindowTest, QtTakesItsOwnOptionsFromTheCommandLine) {
  struct Case {
    QStringList arguments;
    TDisplay display;
    std::string said;
  };
  const Case kCases[] = {
      // Fusion is the offscreen platform's own style.
      {{"-style", "windows"}, TDisplay::kOffscreen, "style: windows\n"},
      {{"--style=Windows"}, TDisplay::kOffscreen, "style: windows\n"},
      {{"-platform", "offscreen"}, TDisplay::kNone, "quit-press: click"},
      {{"--platform", "offscreen"}, TDisplay::kNone, "quit-press: click"},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.arguments.join(' ').toStdString());
    const TProgramRun run = RunProgram(folder_.Path(), row.arguments, row.display);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_TRUE(run.Says(row.said)) << run.errors;
  }
}

// The driver reports the window icon's size and its number of orange pixels on one line of
// standard error; sscanf must read all three numbers from it.
TEST_F(QuizWindowTest, TheProgramsWindowShowsTheWindSockIconAndNamesItsDesktopEntry) {
  WriteStandardFiles();
  const TProgramRun run = RunProgram(folder_.Path(), {}, TDisplay::kOffscreen);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_TRUE(run.Says("desktop entry: " KTW52_APP_ID "\n")) << run.errors;
  int width = 0, height = 0, orange = 0;
  const std::size_t at = run.errors.find("window icon: ");
  ASSERT_NE(at, std::string::npos) << run.errors;
  // sscanf returns how many fields it filled, so 3 means the line had the expected form.
  ASSERT_EQ(std::sscanf(run.errors.c_str() + at, "window icon: %dx%d, %d orange", &width, &height,
                        &orange),
            3);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 64);
  // The sock's three orange bands cover about 6 per cent of the icon.
  EXPECT_GT(orange, 200);
}

}  // namespace
