// Labels: auto-size and the edge it keeps, alignment within a fixed size,
// fonts by designed name, the colour the text is drawn in, and what
// assistive technology reads of a label, shown and hidden.
// SPDX-License-Identifier: MIT
#include "Label.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <string>

#include "AccessibleEvents.h"
#include "DrawnPicture.h"
#include "FormsTestSupport.h"
#include "QtBoundary.h"
#include "TestForm.h"

namespace {

class LabelTest : public testing::Test {
 protected:
  // Gives the column one past the label: left 440 and width 39 give 479.
  int RightEdge() const { return label_.Left() + label_.Width(); }

  // The leftmost and rightmost pixel columns where the label draws its text.
  std::pair<int, int> InkColumns() {
    const QImage image = label_.Widget()->grab().toImage();
    // first starts past the image and last before it, so a picture with no ink gives first greater
    // than last.
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        // A pixel counts as ink when it is in the darker half, with a grey level under 128.
        if (qGray(image.pixel(x, y)) < 128) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    return {first, last};
  }

  TTestForm form_;
  forms::TLabel label_{form_, "label"};
};

TEST_F(LabelTest, AutoSizedLabelTakesTheWidthOfItsCaption) {
  // Courier New is served by a monospaced family, so every letter is equally wide and four letters
  // take exactly twice the width of two.
  label_.SetFont({"Courier New", 19, true, false});
  // Auto-size replaces the 110 by 22 size; left and top stay as set.
  label_.SetBounds(304, 32, 110, 22);
  label_.SetCaption("ab");
  const int two_characters = label_.Width();
  label_.SetCaption("abcd");
  EXPECT_GT(two_characters, 0);
  EXPECT_EQ(label_.Width(), 2 * two_characters);
  EXPECT_EQ(label_.Left(), 304);
  EXPECT_EQ(label_.Top(), 32);
}

TEST_F(LabelTest, AutoSizedLabelFollowsAFontChange) {
  label_.SetCaption("Directions");
  const int small_width = label_.Width();
  const int small_height = label_.Height();
  label_.SetFont({"MS Sans Serif", 19, false, false});
  EXPECT_GT(label_.Width(), small_width);
  EXPECT_GT(label_.Height(), small_height);
}

TEST_F(LabelTest, RightAlignedAutoSizedLabelKeepsItsRightEdge) {
  label_.SetAlignment(forms::TAlignment::Right);
  label_.SetBounds(440, 96, 39, 13);
  // Long, one-character and empty captions each keep the right edge at 479 while the left edge
  // moves.
  for (const char* caption : {"laWhich", "7", "1234567", "", "42"}) {
    SCOPED_TRACE(caption);
    label_.SetCaption(caption);
    EXPECT_EQ(RightEdge(), 479);
    EXPECT_EQ(label_.Top(), 96);
  }
}

TEST_F(LabelTest, FixedSizeLabelKeepsItsSize) {
  // Auto-size is turned off before the bounds are set, so the long caption cannot resize the
  // label.
  label_.SetAutoSize(false);
  label_.SetBounds(32, 96, 449, 13);
  label_.SetCaption("automated station without precipitation discriminator");
  EXPECT_EQ(label_.Width(), 449);
  EXPECT_EQ(label_.Height(), 13);
}

TEST_F(LabelTest, FixedSizeLabelAlignsItsCaption) {
  struct Case {
    const char* name;
    forms::TAlignment alignment;
  };
  constexpr Case kCases[] = {
      {"left", forms::TAlignment::Left},
      {"right", forms::TAlignment::Right},
      {"centre", forms::TAlignment::Center},
  };
  label_.SetAutoSize(false);
  label_.SetFont({"MS Sans Serif", 19, true, true});
  // The label is 120 pixels wide with a short caption, so the side away from the alignment keeps a
  // margin of over 30 pixels.
  label_.SetBounds(48, 92, 120, 24);
  label_.SetCaption("Yes !");
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    label_.SetAlignment(row.alignment);
    const auto [first, last] = InkColumns();
    ASSERT_LE(first, last);
    const int left_margin = first;
    // Counts the columns after the last ink: width 120 with ink ending at column 100 leaves 19.
    const int right_margin = label_.Width() - 1 - last;
    switch (row.alignment) {
      case forms::TAlignment::Left:
        EXPECT_LE(left_margin, 3);
        EXPECT_GT(right_margin, 30);
        break;
      case forms::TAlignment::Right:
        EXPECT_LE(right_margin, 3);
        EXPECT_GT(left_margin, 30);
        break;
      case forms::TAlignment::Center:
        // Centred text is judged by the balance of the two margins, not by their size.
        EXPECT_NEAR(left_margin, right_margin, 4);
        break;
    }
  }
}

TEST_F(LabelTest, DesignedFamiliesAreServedByTheirLiberationStandInsOthersAsNamed) {
  struct Case {
    forms::TFont font;
    const char* family;
  };
  const Case kCases[] = {
      {{"MS Sans Serif", 11, false, false}, "Liberation Sans"},
      {{"MS Sans Serif", 19, true, true}, "Liberation Sans"},
      {{"Courier New", 19, true, false}, "Liberation Mono"},
      // A family the system has is taken as named.
      {{"DejaVu Serif", 19, false, false}, "DejaVu Serif"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.font.Name + " " + std::to_string(row.font.PixelSize));
    label_.SetFont(row.font);
    const QFontInfo info(label_.Widget()->font());
    EXPECT_EQ(info.family().toStdString(), row.family);
    EXPECT_EQ(info.pixelSize(), row.font.PixelSize);
    EXPECT_EQ(info.bold(), row.font.Bold);
    EXPECT_EQ(info.italic(), row.font.Italic);
  }
}

TEST_F(LabelTest, TextIsDrawnInItsFontColourOnTheButtonFaceForm) {
  struct Case {
    const char* name;
    forms::TColor colour;
    bool active;  // the window active, or not yet shown
  };
  constexpr Case kCases[] = {
      {"blue, window not shown", forms::kBlue, false},
      {"blue, window active", forms::kBlue, true},
      {"green, window not shown", {51, 204, 0}, false},
      {"green, window active", {51, 204, 0}, true},
  };
  // This is the default text colour, which must not appear in the pixels of a label given a colour
  // of its own.
  const QColor window_text = QApplication::palette().color(QPalette::WindowText);
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    TTestForm form;
    forms::TLabel label(form, "label");
    label.SetFont({"MS Sans Serif", 19, true, true});
    label.SetCaption("Yes !");
    label.SetFontColor(row.colour);
    // Rows left unshown check that the colour is drawn even before the window has ever been shown.
    if (row.active) ShowActive(form);
    // Takes the label's part of the whole form's picture, so the label is drawn on the form's
    // background as the screen gets it.
    const QImage picture = DrawnPicture(*form.Widget()).copy(label.Widget()->geometry());
    EXPECT_GE(CountPixels(picture, picture.rect(), forms::ToQColor(row.colour)), 20);
    EXPECT_EQ(CountPixels(picture, picture.rect(), window_text), 0);
    EXPECT_EQ(label.FontColor(), row.colour);
  }
}

TEST_F(LabelTest, ALabelWithoutAColourIsDrawnInTheWindowTextColour) {
  // The two text colours differ here, so the picture tells which one a label
  // takes on the form's button-face background.
  const QColor window_text(160, 0, 0);
  const QColor button_text(0, 0, 160);
  QPalette palette = form_.Widget()->palette();
  palette.setColor(QPalette::WindowText, window_text);
  palette.setColor(QPalette::ButtonText, button_text);
  form_.Widget()->setPalette(palette);
  label_.SetFont({"MS Sans Serif", 19, true, false});
  label_.SetCaption("Directions");
  const QImage picture = DrawnPicture(*form_.Widget()).copy(label_.Widget()->geometry());
  EXPECT_GE(CountPixels(picture, picture.rect(), window_text), 20);
  EXPECT_EQ(CountPixels(picture, picture.rect(), button_text), 0);
  // FontColor gives back the inherited palette colour as a TColor.
  EXPECT_EQ(label_.FontColor(), forms::FromQColor(window_text));
}

TEST_F(LabelTest, CaptionIsShownAsPlainText) {
  label_.SetCaption("<b>A&B</b>");
  EXPECT_EQ(label_.Caption(), "<b>A&B</b>");
  const auto* label = static_cast<QLabel*>(label_.Widget());
  // Plain text keeps tags and '&' as written, and the label takes no focus and no tab place.
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(label_.TabOrder(), -1);
}

// What a screen reader reads of label: its role, name and description.
struct TSpoken {
  QAccessible::Role role;
  std::string name;
  std::string description;
};

// Reads through Qt's accessibility layer what a screen reader gets for label.
TSpoken Spoken(const forms::TLabel& label) {
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(label.Widget());
  return {told->role(), told->text(QAccessible::Name).toStdString(),
          told->text(QAccessible::Description).toStdString()};
}

TEST(LabelAccessibility, AHiddenLabelTellsNothingUntilItShows) {
  struct Case {
    const char* name;
    bool announced;
    const char* accessible_name;  // none when empty
    QAccessible::Role role;
    const char* shown_name;
  };
  // Announced labels take the Notification role and plain ones StaticText; only the third row has
  // a name of its own.
  constexpr Case kCases[] = {
      {"plain label", false, "", QAccessible::StaticText, "rain ended 1805"},
      {"announced label", true, "", QAccessible::Notification, "rain ended 1805"},
      {"announced label with a name of its own", true, "Yes ! Next: RAE05",
       QAccessible::Notification, "Yes ! Next: RAE05"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    TTestForm form;
    forms::TLabel label(form, "label");
    label.SetAnnounced(row.announced);
    label.SetCaption("rain ended 1805");
    label.SetAccessibleDescription("Expected answer");
    if (*row.accessible_name) label.SetAccessibleName(row.accessible_name);
    // The label is hidden before the form is first shown, so it is never told while on screen.
    label.Hide();
    ShowActive(form);
    TSpoken spoken = Spoken(label);
    // The role is still reported, but name and description stay empty while the label is hidden.
    EXPECT_EQ(spoken.role, row.role);
    EXPECT_EQ(spoken.name, "");
    EXPECT_EQ(spoken.description, "");
    // A caption set while hidden stays untold too.
    label.SetCaption("rain ended 1806");
    EXPECT_EQ(Spoken(label).name, "");
    label.Show();
    spoken = Spoken(label);
    // Once the label shows, a name of its own wins; otherwise the caption set while hidden is
    // read.
    EXPECT_EQ(spoken.name, *row.accessible_name ? row.shown_name : "rain ended 1806");
    EXPECT_EQ(spoken.description, "Expected answer");
    // An unshown window hides the label as much as its own hide does.
    form.Widget()->hide();
    EXPECT_EQ(Spoken(label).name, "");
  }
}

TEST(LabelAccessibility, ShowingOrHidingTheLabelTellsItsNewNameOnce) {
  TTestForm form;
  forms::TLabel label(form, "label");
  label.SetCaption("Yes !");
  label.SetAnnounced(true);
  label.Hide();
  ShowActive(form);
  // Recording starts after the form shows, so only the label's own changes are counted.
  TAccessibleEventRecorder events;
  const QWidget* widget = label.Widget();
  label.Hide();  // already hidden: nothing changes
  // Of the five calls only show, hide and show change anything, and each tells the name the label
  // now has, which is empty while hidden.
  label.Show();
  label.Show();
  label.Hide();
  label.Show();
  EXPECT_EQ(events.Names(widget, QAccessible::NameChanged),
            (std::vector<std::string>{"Yes !", "", "Yes !"}));
  // The window's own show and hide are no change of the label's.
  form.Widget()->hide();
  ShowActive(form);
  // The count is still three after the window hid and showed again.
  EXPECT_EQ(events.Count(widget, QAccessible::NameChanged), 3);
}

TEST(LabelAccessibility, ALabelForAControlNamesIt) {
  TTestForm form;
  forms::TLabel label(form, "label");
  forms::TLabel other(form, "other");
  label.SetCaption("What does the following stand for in a METAR remark?");
  label.SetLabelFor(other);
  ShowActive(form);
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(label.Widget());
  // The label's Labelled relations hold exactly one entry, the other label's widget.
  const auto labelled = told->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first->object(), other.Widget());
  // Asked of the other label, the same relation is empty, so it is told one way only.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(other.Widget())
                  ->relations(QAccessible::Labelled)
                  .isEmpty());
}

}  // namespace
