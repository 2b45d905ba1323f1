// Push buttons: clicks by mouse, space bar and access key, captions with the
// access-key mark, accessible names.
// SPDX-License-Identifier: MIT
#include "Button.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <string>

#include "FormsTestSupport.h"
#include "TestForm.h"

namespace {

// Checks that a forms::TButton counts clicks from the mouse, the space bar, its access key and
// added shortcuts, and what assistive technology reads as its name. The fixture gives every test
// one button with fixed bounds on its own form, and the button's OnClick counts into clicks_.
// Tests that need focus or access keys first show the form as the active window. Access-key and
// shortcut clicks come through the event loop, so those tests wait for the count before reading
// it.
class ButtonTest : public testing::Test {
 protected:
  ButtonTest() {
    button_.SetBounds(408, 120, 73, 25);
    button_.OnClick = [this] { ++clicks_; };
  }

  // Asks Qt's accessibility layer rather than the button, so the name is the one a screen reader
  // gets.
  std::string AccessibleName() const {
    return QAccessible::queryAccessibleInterface(button_.Widget())
        ->text(QAccessible::Name)
        .toStdString();
  }

  TTestForm form_;
  // Declared after form_, so the form is built before the button placed on it and destroyed after
  // it.
  forms::TButton button_{form_, "button"};
  int clicks_ = 0;
};

TEST_F(ButtonTest, MouseClickRunsOnClick) {
  QTest::mouseClick(button_.Widget(), Qt::LeftButton);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, SpaceBarClicksTheFocusedButton) {
  ShowActive(form_);
  button_.SetFocus();
  QTest::keyClick(button_.Widget(), Qt::Key_Space);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, DisabledButtonTakesNoClick) {
  button_.Disable();
  QTest::mouseClick(button_.Widget(), Qt::LeftButton);
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(button_.Enabled());
}

TEST_F(ButtonTest, AltWithTheMarkedLetterClicksTheButton) {
  struct Case {
    const char* caption;
    Qt::Key key;
  };
  constexpr Case kCases[] = {
      {"&Quit", Qt::Key_Q},
      {"&Help", Qt::Key_H},
      {"to&wer", Qt::Key_W},
  };
  ShowActive(form_);
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.caption);
    // One fixture serves every row, so the count starts again for each.
    clicks_ = 0;
    button_.SetCaption(row.caption);
    // Sent to the form rather than the button, so the access key is found from the window as a
    // whole.
    QTest::keyClick(form_.Widget(), row.key, Qt::AltModifier);
    // Qt clicks through the button's press animation, from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([this] { return clicks_ == 1; }));
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(button_.Caption(), row.caption);
  }
}

TEST_F(ButtonTest, ALetterWithoutAltDoesNotClick) {
  ShowActive(form_);
  button_.SetCaption("&Quit");
  QTest::keyClick(form_.Widget(), Qt::Key_Q);
  // Gives the event loop time to deliver a click, had one come, before the count is read.
  QTest::qWait(200);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonTest, AnAddedShortcutClicksTheButtonBesideItsAccessKey) {
  struct Case {
    const char* keys;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case kCases[] = {
      {"F1", Qt::Key_F1, Qt::NoModifier},
      {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.keys);
    // Each row gets a fresh form and button, so the shortcut added in the row before does not
    // linger.
    TTestForm form;
    forms::TButton button(form, "button");
    int clicks = 0;
    button.OnClick = [&clicks] { ++clicks; };
    button.SetCaption("&Quit");
    button.AddShortcut(row.keys);
    ShowActive(form);
    QTest::keyClick(form.Widget(), row.key, row.modifiers);
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 1; }));
    // The caption's access key still works beside the added shortcut.
    QTest::keyClick(form.Widget(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 2; }));
    // Once the button is disabled, the shortcut no longer clicks it and the count stays at 2.
    button.Disable();
    QTest::keyClick(form.Widget(), row.key, row.modifiers);
    QTest::qWait(100);
    EXPECT_EQ(clicks, 2);
  }
}

TEST_F(ButtonTest, ButtonIsReadOutByItsCaptionOrItsNameWhenTheCaptionIsEmpty) {
  struct Case {
    const char* caption;
    const char* read_out;
  };
  // In this order, so that each caption replaces the one before.
  constexpr Case kCases[] = {{"&Quit", "Quit"}, {"", "button"}, {"wind", "wind"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.caption);
    button_.SetCaption(c.caption);
    EXPECT_EQ(AccessibleName(), c.read_out);
  }
}

TEST_F(ButtonTest, AnAccessibleNameOnceSetOutlivesCaptionChanges) {
  button_.SetAccessibleName("north");
  button_.SetHint("north");
  button_.SetCaption("+");
  button_.SetCaption("");
  EXPECT_EQ(AccessibleName(), "north");
  EXPECT_EQ(button_.Widget()->toolTip().toStdString(), "north");
}

}  // namespace
