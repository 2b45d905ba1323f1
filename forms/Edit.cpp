// The edit box: change events only for real changes, synchronously.
// SPDX-License-Identifier: MIT
#include "Edit.h"

#include <QLineEdit>
#include <limits>

#include "QtBoundary.h"

namespace forms {

TEdit::TEdit(TForm& owner, std::string name)
    : TControl(owner, std::move(name), new QLineEdit), edit_(static_cast<QLineEdit*>(Widget())) {
  // Qt's default cap is 32767 characters; the box is meant to take any length.
  edit_->setMaxLength(std::numeric_limits<int>::max());
  // textChanged comes for typed and programmatic changes alike, synchronously,
  // and Qt lets a slot set the text again from inside it.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_,
                   [this](const QString& text) { TextChanged(text); });
}

std::string TEdit::Text() const { return FromQString(edit_->text()); }

void TEdit::SetText(const std::string& text) {
  const QString new_text = ToQString(text);
  if (new_text == edit_->text()) return;
  edit_->setText(new_text);
}

void TEdit::PlaceCaret(std::size_t position) {
  edit_->deselect();
  edit_->setCursorPosition(static_cast<int>(position));
}

std::size_t TEdit::CaretPosition() const {
  return static_cast<std::size_t>(edit_->cursorPosition());
}

bool TEdit::HasSelection() const { return edit_->hasSelectedText(); }

void TEdit::TextChanged(const QString& text) {
  if (text == reported_text_) return;
  // Updated before the handler runs, so that a nested change compares with
  // the text the handler saw.
  reported_text_ = text;
  if (OnChange) OnChange();
}

}  // namespace forms
