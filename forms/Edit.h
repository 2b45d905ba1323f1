// The single-line edit box with its change event, focus and caret.
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "Control.h"

class QLineEdit;

namespace forms {

// Single-line edit box. OnChange runs inside the call that changed the text,
// typed or set, and only when the text really changed: setting the text it
// already holds fires nothing, and a typed change fires once. A handler may set
// the text again; that nested change runs OnChange again, nested, before the
// outer call returns. No length limit, no filter.
class TEdit final : public TControl {
 public:
  TEdit(TForm& owner, std::string name);

  std::string Text() const;
  void SetText(const std::string& text);

  // Puts the caret before the character at 0-based position (the text's length
  // puts it at the end), with nothing selected.
  void PlaceCaret(std::size_t position);
  std::size_t CaretPosition() const;
  bool HasSelection() const;

  std::function<void()> OnChange;

 private:
  void TextChanged(const QString& text);

  QLineEdit* edit_;
  // The text that OnChange last saw, so that Qt's change signals for edits
  // that leave the text as it was (typing a selected character over itself)
  // are not taken for changes.
  QString reported_text_;
};

}  // namespace forms
