// The push button with its click event and access key.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "Control.h"

class QPushButton;

namespace forms {

// A push button. An "&" in the caption marks the access key: it is not shown,
// the letter after it is underlined, and Alt with that letter clicks the
// button ("&&" shows one ampersand). Caption returns the caption as set, marks
// included. OnClick runs for a mouse click, the space bar on the focused
// button and the access key. Unless an accessible name has been set, the
// button is read out by its caption, or by its name while the caption is empty.
class TButton final : public TControl {
 public:
  TButton(TForm& owner, std::string name);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // A key that clicks the button while its window is active, beside the
  // access key; keys in Qt's portable text form, such as "F1" or "Ctrl+Q". A
  // disabled button ignores it, as it ignores the mouse.
  void AddShortcut(const std::string& keys);

  std::function<void()> OnClick;

 private:
  QPushButton* button_;
};

}  // namespace forms
