// The form: its create event and the one place that catches what leaves it,
// position, size, caption, tab order and run-time controls.
// SPDX-License-Identifier: MIT
#include "Form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Button.h"
#include "Edit.h"
#include "FormsTestSupport.h"
#include "Label.h"
#include "RuntimeErrors.h"
#include "TestForm.h"

namespace {

// Checks forms::TForm through TTestForm. The create event runs once inside construction, and an
// error that leaves it goes to the error box while creation goes on. The other tests cover the
// window's position, client size, caption, font and accessible frame, and the tab order of
// controls made at construction or at run time. TMessageRecorder takes the place of the boxes, so
// each error is read back as text with its title. Construction leaves the form hidden, as this
// first test shows, so ShowActive is called wherever focus or visibility matters.
TEST(FormCreate, CreateEventRunsOnceInsideConstruction) {
  int runs = 0;
  TTestForm form([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(form.Widget()->isVisible());
}

TEST(FormCreate, AnErrorLeavingTheCreateEventIsShownAndCreationGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    const char* shown;
  };
  // Known I/O codes have their own text, and any other code shows its number. A message that
  // already ends in '!' gets no stop added.
  const Case kCases[] = {
      {"file not found", [] { throw scrambled::InOutError(scrambled::kFileNotFound); },
       "error box: File not found."},
      {"read beyond end", [] { throw scrambled::InOutError(scrambled::kReadBeyondEndOfFile); },
       "error box: Read beyond end of file."},
      {"other I/O error", [] { throw scrambled::InOutError(21); }, "error box: I/O error 21."},
      {"range error", [] { throw scrambled::RangeError(); }, "error box: Range check error."},
      {"other exception ending in a stop sign", [] { throw std::runtime_error("Disk on fire!"); },
       "error box: Disk on fire!"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    // Each row has its own recorder, so each row's list holds only its own box.
    TMessageRecorder recorder;
    bool after_raise = false;
    TTestForm form([&] {
      row.raise();
      after_raise = true;
    });
    EXPECT_EQ(recorder.Shown(), std::vector<std::string>{row.shown});
    EXPECT_EQ(recorder.ErrorTitles(), std::vector<std::string>{"forms_test"});
    EXPECT_FALSE(after_raise);
    // The form still shows, so construction went on past the error.
    ShowActive(form);
    EXPECT_TRUE(form.Widget()->isVisible());
  }
}

TEST(FormCreate, WhatTheHandlerDidBeforeTheErrorStays) {
  TMessageRecorder recorder;
  forms::TButton* made = nullptr;
  // The handler runs inside the form's construction, when the form itself
  // already stands.
  TTestForm form([&] {
    form.SetCaption("caption before the error");
    made = &form.CreateControl<forms::TButton>("made");
    made->SetBounds(10, 10, 75, 25);
    made->SetCaption("made before the error");
    throw scrambled::InOutError(scrambled::kFileNotFound);
  });
  EXPECT_EQ(recorder.Shown(), std::vector<std::string>{"error box: File not found."});
  // The form is shown only now, so the button made inside the handler must appear with it, keeping
  // the caption and bounds given before the throw.
  ShowActive(form);
  EXPECT_EQ(form.Widget()->windowTitle().toStdString(), "caption before the error");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->Widget()->isVisible());
  EXPECT_EQ(made->Caption(), "made before the error");
  EXPECT_EQ(made->Widget()->geometry(), QRect(10, 10, 75, 25));
}

TEST(FormWindow, PositionClientSizeAndCaption) {
  TTestForm form;
  form.SetLeft(225);
  form.SetTop(114);
  form.SetClientSize(690, 546);
  // Left and top are set again after the client size, so the last values are read back: 10 and 10,
  // not 225 and 114.
  form.SetTop(10);
  form.SetLeft(10);
  form.SetCaption("KTW52 - caf\xE9");
  ShowActive(form);
  EXPECT_EQ(form.Left(), 10);
  EXPECT_EQ(form.Top(), 10);
  EXPECT_EQ(form.ClientWidth(), 690);
  EXPECT_EQ(form.ClientHeight(), 546);
  EXPECT_EQ(form.Caption(), "KTW52 - caf\xE9");
  // The byte \xE9 in the caption becomes é in the window title, so captions are read as Latin-1
  // text.
  EXPECT_EQ(form.Widget()->windowTitle(), QString::fromUtf8("KTW52 - café"));
}

TEST(FormWindow, AssistiveTechnologyMeetsAFrameNamedByTheCaption) {
  TTestForm form;
  form.SetCaption("KTW52 - METAR remarks trainer");
  ShowActive(form);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.Widget());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "KTW52 - METAR remarks trainer");
  form.SetCaption("another caption");
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "another caption");
}

TEST(FormWindow, TheWindowFontIsTheStandInForMsSansSerif) {
  TTestForm form;
  // QFontInfo reports the font actually matched, so a family missing from the system fails here
  // even though it was requested.
  const QFontInfo info(form.Widget()->font());
  EXPECT_EQ(info.family().toStdString(), "Liberation Sans");
  EXPECT_EQ(info.pixelSize(), 11);
}

TEST(FormWindow, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
  TTestForm form;
  forms::TButton button(form, "button");
  button.SetBounds(578, 438, 75, 25);
  form.SetClientSize(690, 546);
  ShowActive(form);
  // Shrinking the window below the button's extent and growing it past that leaves the button's
  // bounds as set.
  form.SetClientSize(300, 200);
  form.SetClientSize(1000, 800);
  EXPECT_EQ(button.Left(), 578);
  EXPECT_EQ(button.Top(), 438);
  EXPECT_EQ(button.Width(), 75);
  EXPECT_EQ(button.Height(), 25);
}

class TabOrderTest : public testing::Test {
 protected:
  // Three tab controls sit in rows 30 pixels apart; label_ is made between first_ and second_ but
  // gets no bounds.
  TabOrderTest() {
    first_.SetBounds(10, 10, 50, 20);
    second_.SetBounds(10, 40, 50, 20);
    third_.SetBounds(10, 70, 50, 20);
  }

  // The names of the controls that Tab visits from the one with the focus.
  std::vector<std::string> TabFrom(forms::TControl& start, int presses) {
    // Each press goes to whatever holds the focus now, so the walk follows the live tab chain;
    // object names are the names given at construction.
    start.SetFocus();
    std::vector<std::string> visited;
    for (int i = 0; i < presses; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return visited;
  }

  TTestForm form_;
  forms::TButton first_{form_, "first"};
  forms::TLabel label_{form_, "label"};
  forms::TEdit second_{form_, "second"};
  forms::TButton third_{form_, "third"};
};

TEST_F(TabOrderTest, ControlsJoinTheTabOrderAsTheyAreCreatedLabelsNot) {
  EXPECT_EQ(first_.TabOrder(), 0);
  EXPECT_EQ(second_.TabOrder(), 1);
  EXPECT_EQ(third_.TabOrder(), 2);
  // The label is made second but takes no tab place, so second_ is 1, not 2.
  EXPECT_EQ(label_.TabOrder(), -1);
  ShowActive(form_);
  EXPECT_TRUE(first_.Focused());
  EXPECT_EQ(TabFrom(first_, 3), (std::vector<std::string>{"second", "third", "first"}));
}

TEST_F(TabOrderTest, TheFirstShownEnabledControlInTheTabOrderStartsWithTheFocus) {
  first_.Hide();
  second_.Disable();
  ShowActive(form_);
  // With first_ hidden and second_ disabled, third_ is the first control that can take the focus.
  EXPECT_TRUE(third_.Focused());
}

TEST_F(TabOrderTest, TabSkipsHiddenAndDisabledControls) {
  ShowActive(form_);
  second_.Hide();
  EXPECT_EQ(TabFrom(first_, 1), std::vector<std::string>{"third"});
  second_.Show();
  third_.Disable();
  // Disabled third_ is skipped, so Tab from second_ wraps round to first_.
  EXPECT_EQ(TabFrom(second_, 1), std::vector<std::string>{"first"});
}

TEST_F(TabOrderTest, ARunTimeControlAppearsOnAShownFormAndComesLastInTheTabOrder) {
  ShowActive(form_);
  forms::TButton& late = form_.CreateControl<forms::TButton>("late");
  late.SetBounds(10, 100, 50, 20);
  EXPECT_TRUE(late.Widget()->isVisible());
  // Made after the three controls built with the fixture, it takes the next place, 3.
  EXPECT_EQ(late.TabOrder(), 3);
  EXPECT_EQ(&late.Owner(), &form_);
  EXPECT_EQ(TabFrom(third_, 2), (std::vector<std::string>{"late", "first"}));
}

}  // namespace
