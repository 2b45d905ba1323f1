// Labels, with the auto-size rule that keeps a right-aligned label's right edge
// and what assistive technology is told about them.
// SPDX-License-Identifier: MIT
#include "Label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include "Accessibility.h"
#include "QtBoundary.h"

namespace forms {

// The Qt label, raising an alert for assistive technology when it is shown,
// if it is an announced one.
class TLabelWidget final : public QLabel {
 public:
  bool announced = false;

 protected:
  void showEvent(QShowEvent* event) override {
    QLabel::showEvent(event);
    if (announced) NotifyAssistiveTechnology(*this, QAccessible::Alert);
  }
};

TLabel::TLabel(TForm& owner, std::string name)
    : TControl(owner, std::move(name), new TLabelWidget),
      label_(static_cast<TLabelWidget*>(Widget())) {
  // Captions are data (questions, answers); markup or an access-key mark in
  // them must show as typed.
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A label's text is in the window-text colour, also on the form's
  // button face, where Qt would take the button-text colour.
  label_->setForegroundRole(QPalette::WindowText);
}

std::string TLabel::Caption() const { return FromQString(label_->text()); }

void TLabel::SetCaption(const std::string& caption) {
  label_->setText(ToQString(caption));
  FitCaption();
  // Qt reads the new caption out as the name, but tells no one it changed.
  if (!AccessibleNameSet()) NotifyAssistiveTechnology(*label_, QAccessible::NameChanged);
}

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  FitCaption();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == TAlignment::Right) horizontal = Qt::AlignRight;
  if (alignment == TAlignment::Center) horizontal = Qt::AlignHCenter;
  label_->setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetFont(const TFont& font) {
  label_->setFont(ToQFont(font));
  FitCaption();
}

TColor TLabel::FontColor() const { return TextColor(*label_); }

void TLabel::SetFontColor(TColor color) { SetTextColor(*label_, color); }

void TLabel::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  FitCaption();
}

void TLabel::SetLabelFor(TControl& control) { label_->setBuddy(control.Widget()); }

void TLabel::SetAnnounced(bool announced) { label_->announced = announced; }

void TLabel::FitCaption() {
  if (!auto_size_) return;
  const QFontMetrics metrics(label_->font());
  const int width = metrics.horizontalAdvance(label_->text());
  const int height = metrics.height();
  int left = Left();
  if (alignment_ == TAlignment::Right) left = Left() + Width() - width;
  TControl::SetBounds(left, Top(), width, height);
}

}  // namespace forms
