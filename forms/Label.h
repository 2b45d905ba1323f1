// A text label: caption, font and colour, alignment and auto-size.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "Control.h"
#include "Graphics.h"

namespace forms {

class TLabelWidget;

enum class TAlignment { Left, Right, Center };

// A label shows its caption as plain text (no markup, "&" shown as it is) and
// takes no focus. An auto-sized label takes the width and height of its
// caption whenever the caption, font or bounds change; a right-aligned one
// keeps its right edge, any other its left edge. A fixed-size label keeps its
// size and aligns the caption within it, at the top.
//
// Unless an accessible name is set, assistive technology reads a label out by
// its caption, and is told each time the caption changes, once, so a label
// that shows content (a question, an answer) is heard as it is. A label that
// is not visible tells assistive technology nothing: no name, no description,
// whatever its caption holds, until it is shown; showing or hiding it tells
// that its name changed.
class TLabel final : public TControl {
 public:
  TLabel(TForm& owner, std::string name);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  void SetAutoSize(bool auto_size);
  void SetAlignment(TAlignment alignment);
  void SetFont(const TFont& font);
  // The colour the caption is drawn in; the window-text colour until set.
  TColor FontColor() const;
  void SetFontColor(TColor color);

  void SetBounds(int left, int top, int width, int height) override;

  // Makes the label the one that names control for assistive technology.
  void SetLabelFor(TControl& control);
  // An announced label is a notification for assistive technology, which a
  // screen reader reads out, name and description, each time it is shown:
  // for a confirmation or a revealed text that appears on its own.
  void SetAnnounced(bool announced);

 private:
  void FitCaption();

  TLabelWidget* label_;
  bool auto_size_ = true;
  TAlignment alignment_ = TAlignment::Left;
};

}  // namespace forms
