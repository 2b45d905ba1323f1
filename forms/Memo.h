// The multi-line memo, used as a hidden line store.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "Control.h"
#include "LineStore.h"

namespace forms {

class TMemoWidget;

// A multi-line text box that is also a line store: each added line is one
// entry, kept with its characters unchanged (LF characters included), and
// read back by index through TLineStore::Line. The entries, not the widget's
// text, are what the store holds; the widget gets a copy of them each time it
// is shown, so a hidden store holds its text once.
class TMemo final : public TControl, public scrambled::TBlockLineStore {
 public:
  TMemo(TForm& owner, std::string name);

  void SetReadOnly(bool read_only);
  void SetWordWrap(bool word_wrap);

 private:
  // Gives the widget the entries' text.
  void RefreshWidget();

  TMemoWidget* text_;
};

}  // namespace forms
