// The message and error boxes: the error text rule, the title, and the real
// modal Qt boxes with their lines, icon and OK button.
// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "RuntimeErrors.h"

namespace {

TEST(ErrorBoxText, AFullStopIsAppendedUnlessTheLastCharacterSortsAtOrBelowIt) {
  struct Case {
    const char* message;
    const char* shown;
  };
  constexpr Case kCases[] = {
      // Plain endings get the stop.
      {"File not found", "File not found."},
      {"I/O error 21", "I/O error 21."},
      {"ends in a stroke/", "ends in a stroke/."},
      {"ends in a digit 0", "ends in a digit 0."},
      // '.' is 46; every character up to it keeps the message as it is.
      {"Range check error.", "Range check error."},
      {"Disk on fire!", "Disk on fire!"},
      {"ends in a comma,", "ends in a comma,"},
      {"ends in a hyphen-", "ends in a hyphen-"},
      {"ends in a space ", "ends in a space "},
      {"ends in a line end\r", "ends in a line end\r"},
      {"", ""},
      // Characters above 127 sort above the stop.
      {"caf\xE9", "caf\xE9."},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(forms::ErrorBoxText(row.message), row.shown);
  }
}

TEST(ProgramTitle, IsTheProgramFileNameWithoutItsFolder) {
  EXPECT_EQ(forms::ProgramTitle(), "forms_test");
}

// What the modal box showed, read while it was open.
struct TSeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool only_ok = false;
  bool modal = false;
};

// Runs show, which opens a modal box, and closes the box with its OK button
// from inside the box's own event loop.
TSeenBox ShowAndCloseWithOk(const std::function<void()>& show) {
  TSeenBox seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    seen = {box->windowTitle(), box->text(), box->icon(),
            box->buttons().size() == 1 && box->button(QMessageBox::Ok) != nullptr, box->isModal()};
    box->button(QMessageBox::Ok)->click();
  });
  poll.start();
  show();
  return seen;
}

TEST(QtBoxes, MessageBoxShowsEachCarriageReturnAsANewLine) {
  const TSeenBox seen = ShowAndCloseWithOk(
      [] { forms::ShowMessage("This is version 16 Feb 09\r\rwith the program."); });
  EXPECT_EQ(seen.text.toStdString(), "This is version 16 Feb 09\n\nwith the program.");
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_TRUE(seen.only_ok);
  EXPECT_TRUE(seen.modal);
}

TEST(QtBoxes, ErrorBoxHasTheStopIconTheProgramTitleAndTheFullStop) {
  const TSeenBox seen = ShowAndCloseWithOk(
      [] { forms::ShowException(scrambled::InOutError(scrambled::kFileNotFound)); });
  EXPECT_EQ(seen.text.toStdString(), "File not found.");
  EXPECT_EQ(seen.title.toStdString(), "forms_test");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_TRUE(seen.only_ok);
}

TEST(QtBoxes, MessageTextIsPlainEightBitText) {
  const TSeenBox seen = ShowAndCloseWithOk([] { forms::ShowMessage("<b>caf\xE9</b>"); });
  EXPECT_EQ(seen.text, QString::fromUtf8("<b>café</b>"));
}

}  // namespace
