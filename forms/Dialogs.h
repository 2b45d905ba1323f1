// The plain modal message box and the application's error box, shown through
// a presenter that tests can replace.
// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>

namespace forms {

// Puts the boxes on screen. Texts arrive as the program wrote them: a carriage
// return (character 13) inside a text starts a new line of the box.
class TPresenter {
 public:
  virtual ~TPresenter() = default;
  // A modal box with text and an OK button; returns when the user closes it.
  virtual void ShowMessage(const std::string& text) = 0;
  // The same with a stop icon and title as the box's title.
  virtual void ShowErrorBox(const std::string& title, const std::string& text) = 0;
};

// Routes both boxes to presenter, which must outlive its use; nullptr goes
// back to the modal Qt boxes.
void SetPresenter(TPresenter* presenter);

void ShowMessage(const std::string& text);

// The application's error box for error: titled with ProgramTitle(), the text
// is ErrorBoxText(error.what()).
void ShowException(const std::exception& error);

// message with a full stop appended, unless it is empty or already ends in a
// character that sorts at or below the full stop (".", "!", a space, ...).
std::string ErrorBoxText(const std::string& message);

// The running program's file name without its extension.
std::string ProgramTitle();

}  // namespace forms
