// The shared fixture of the quiz window's tests: data files written into a
// private folder, the window started there and shown, and verbs that drive it
// with real clicks and keys.
// SPDX-License-Identifier: MIT
#pragma once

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
#include "KTW52u1.h"
#include "LineFileWriter.h"
#include "QtBoundary.h"
#include "TempFolder.h"

// One namespace, not an anonymous one: every test file of the window shares
// this fixture, and GoogleTest holds a test suite to one fixture type.
namespace quiz_window_test {

using KTW52u1::TKTW52f1;
using KTW52u1::WordButtons;
using Lines = std::vector<std::string>;

inline constexpr const char* kCaption = "KTW52 - METAR remarks trainer: build what each code means";

// Every question of the standard set has the same answer, so that a test
// knows the answer whichever line is drawn. Line 0, the header, is a question
// too; its last two characters select the file key.
inline const Lines kQuestions = {
    "PK WND SHFT\\peak wind shift",
    "WND SHFT PK\\peak wind shift",
    "SHFT PK WND\\peak wind shift",
};

// Button j bears line j; line 56 is loaded but shown nowhere.
inline Lines StandardLabels() {
  Lines labels = {"peak", "wind", "shift", "", "A&B"};
  while (labels.size() < 57) labels.push_back("word" + std::to_string(labels.size()));
  return labels;
}

enum : std::size_t { kPeak = 0, kWind = 1, kShift = 2, kEmptyCaption = 3, kAmpersand = 4 };

// A clean scrambled line file: lines[0] is the header, the rest the body.
inline std::string Pack(const Lines& lines) {
  ktw52data::TLineFileWriter writer(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) writer.AddLine(lines[i]);
  return writer.Bytes();
}

// The same file, but its header line holds a CR followed by another byte,
// which the reader drops with the CR: status 1.
inline std::string PackWithBadHeaderLineEnd(const Lines& lines) {
  ktw52data::TLineFileWriter::Options options;
  options.raw_header = lines.front().substr(0, 1) + "\rX" + lines.front().substr(1) + "\r\n";
  ktw52data::TLineFileWriter writer(lines.front(), options);
  for (std::size_t i = 1; i < lines.size(); ++i) writer.AddLine(lines[i]);
  return writer.Bytes();
}

// The same file, but the first body line's LF record decodes to 'x': status 2.
inline std::string PackWithBadBodyLineEnd(const Lines& lines) {
  ktw52data::TLineFileWriter writer(lines.front());
  writer.AddChars(lines[1]);
  writer.AddLineEnd('x');
  for (std::size_t i = 2; i < lines.size(); ++i) writer.AddLine(lines[i]);
  return writer.Bytes();
}

// The same file without its last byte: it ends inside the last line's line
// end, so the reader fails and keeps every line but the last.
inline std::string PackCutShort(const Lines& lines) {
  std::string bytes = Pack(lines);
  bytes.pop_back();
  return bytes;
}

inline Lines AllButLast(Lines lines) {
  lines.pop_back();
  return lines;
}

class QuizWindowTest : public testing::Test {
 protected:
  QuizWindowTest() : previous_folder_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.Path());
  }
  ~QuizWindowTest() override {
    window_.reset();
    std::filesystem::current_path(previous_folder_);
  }

  void WriteQuestions(const std::string& bytes) { folder_.Write("QSet.bin", bytes); }
  void WriteLabels(const std::string& bytes) { folder_.Write("ButtonText.bin", bytes); }
  // Leaves the folder with just the files given: a file that is nothing is
  // missing.
  void WriteOnly(const std::optional<std::string>& questions,
                 const std::optional<std::string>& labels) {
    std::filesystem::remove("QSet.bin");
    std::filesystem::remove("ButtonText.bin");
    if (questions) WriteQuestions(*questions);
    if (labels) WriteLabels(*labels);
  }
  void WriteStandardFiles() {
    WriteQuestions(Pack(kQuestions));
    WriteLabels(Pack(StandardLabels()));
  }

  // Creates the window, which runs start-up, then shows it as the program
  // does and waits until it is active.
  TKTW52f1& Start() {
    Create();
    ShowActive(*window_);
    return *window_;
  }
  // Creates the window, which runs start-up, and leaves it unshown; a window
  // created before goes first.
  TKTW52f1& Create() {
    window_.reset();
    // Only what start-up shows counts; packing files may have reported too.
    recorder_.Forget();
    window_ = std::make_unique<TKTW52f1>();
    return *window_;
  }
  TKTW52f1& Window() { return *window_; }

  void Click(forms::TControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }
  void ClickWord(std::size_t index) { Click(*WordButtons[index]); }
  void Type(const std::string& text) {
    QTest::keyClicks(Window().eAns.Widget(), forms::ToQString(text));
  }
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
    for (std::size_t i = 0; i < store.Count(); ++i) lines.push_back(store.Line(i));
    return lines;
  }
  Lines WordCaptions() {
    Lines captions;
    for (forms::TButton* button : WordButtons) captions.push_back(button->Caption());
    return captions;
  }
  int WordButtonsOnTheWindow() {
    int count = 0;
    for (QPushButton* button : Window().Widget()->findChildren<QPushButton*>()) {
      if (button->objectName().startsWith(QStringLiteral("WordButton"))) ++count;
    }
    return count;
  }
  std::string FocusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName().toStdString() : "(none)";
  }
  void ExpectBareCaretAtTheEndOfTheFocusedBox() {
    EXPECT_EQ(FocusedName(), "eAns");
    EXPECT_EQ(Window().eAns.CaretPosition(), Box().size());
    EXPECT_FALSE(Window().eAns.HasSelection());
  }

  TTempFolder folder_;
  std::filesystem::path previous_folder_;
  TMessageRecorder recorder_;
  std::unique_ptr<TKTW52f1> window_;
};

// The question part of the line drawn last, as the standard set has it.
inline std::string DrawnQuestion(const TKTW52f1& window) {
  const std::string& line = kQuestions[window.LastQuestion];
  return line.substr(0, line.find('\\'));
}

}  // namespace quiz_window_test
