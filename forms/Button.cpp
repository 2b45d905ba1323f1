// Push buttons: captions with access keys, and the click event.
// SPDX-License-Identifier: MIT
#include "Button.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "QtBoundary.h"

namespace forms {

TButton::TButton(TForm& owner, std::string name)
    : TControl(owner, std::move(name), new QPushButton),
      button_(static_cast<QPushButton*>(Widget())) {
  QObject::connect(button_, &QPushButton::clicked, button_, [this] {
    if (OnClick) OnClick();
  });
}

std::string TButton::Caption() const { return FromQString(button_->text()); }

void TButton::SetCaption(const std::string& caption) {
  // QPushButton registers the access key of an "&" caption itself.
  button_->setText(ToQString(caption));
  // Qt reads a button out by its caption; an empty one would leave it nameless.
  if (!AccessibleNameSet()) {
    button_->setAccessibleName(caption.empty() ? ToQString(Name()) : QString());
  }
}

// The button's own shortcut is the access key of its caption, so further keys
// get a shortcut object each; the button owns it.
void TButton::AddShortcut(const std::string& keys) {
  auto* shortcut = new QShortcut(QKeySequence(ToQString(keys)), button_);
  QObject::connect(shortcut, &QShortcut::activated, button_, &QPushButton::click);
}

}  // namespace forms
