// A text label: caption, font and colour, alignment and auto-size.
#pragma once

#include <string>

#include "Control.h"
#include "Graphics.h"

class QLabel;

namespace forms {

enum class TAlignment { Left, Right, Center };

// A label shows its caption as plain text (no markup, "&" shown as it is) and
// takes no focus. An auto-sized label takes the width and height of its
// caption whenever the caption, font or bounds change; a right-aligned one
// keeps its right edge, any other its left edge. A fixed-size label keeps its
// size and aligns the caption within it, at the top.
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

 private:
  void FitCaption();

  QLabel* label_;
  bool auto_size_ = true;
  TAlignment alignment_ = TAlignment::Left;
};

}  // namespace forms
