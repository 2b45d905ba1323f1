// Labels, with the auto-size rule that keeps a right-aligned label's right edge
// and what assistive technology reads of them.
// SPDX-License-Identifier: MIT
#include "Label.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include "Accessibility.h"
#include "QtBoundary.h"

namespace forms {

// The Qt label. An explicit show or hide of it (not its window's) changes what
// it tells assistive technology, so it says so before Qt reports the new
// showing state: a screen reader that keeps names in a cache then reads the
// new one when it presents the label.
class TLabelWidget final : public QLabel {
 public:
  bool announced = false;

  void setVisible(bool visible) override {
    toggling_ = true;
    QLabel::setVisible(visible);
    toggling_ = false;
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QLabel::showEvent(event);
    if (toggling_) NotifyAssistiveTechnology(*this, QAccessible::NameChanged);
  }
  void hideEvent(QHideEvent* event) override {
    QLabel::hideEvent(event);
    if (toggling_) NotifyAssistiveTechnology(*this, QAccessible::NameChanged);
  }

 private:
  bool toggling_ = false;
};

namespace {

// What assistive technology reads of a label: nothing while it is not
// visible, so that what a hidden label holds (the expected answer) cannot be
// read before it shows; its caption, or the accessible name set on it, while
// it is. An announced label is a notification: Orca reads a notification out
// when it becomes showing, and ignores labels that do.
class TLabelAccessible final : public QAccessibleWidget {
 public:
  explicit TLabelAccessible(TLabelWidget* label) : QAccessibleWidget(label), label_(label) {}

  QAccessible::Role role() const override {
    return label_->announced ? QAccessible::Notification : QAccessible::StaticText;
  }

  QString text(QAccessible::Text kind) const override {
    if (!label_->isVisible()) return {};
    if (kind == QAccessible::Name && label_->accessibleName().isEmpty()) return label_->text();
    return QAccessibleWidget::text(kind);
  }

  // The control this label names, as Qt's own label interface tells it.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto result = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label_->buddy()) {
      result.append(
          {QAccessible::queryAccessibleInterface(label_->buddy()), QAccessible::Labelled});
    }
    return result;
  }

 private:
  TLabelWidget* label_;
};

QAccessibleInterface* LabelInterface(const QString& /*class_name*/, QObject* object) {
  auto* label = dynamic_cast<TLabelWidget*>(object);
  return label ? new TLabelAccessible(label) : nullptr;
}

}  // namespace

TLabel::TLabel(TForm& owner, std::string name)
    : TControl(owner, std::move(name), new TLabelWidget),
      label_(static_cast<TLabelWidget*>(Widget())) {
  // Before any interface of a label exists: Qt keeps the first one it makes.
  [[maybe_unused]] static const bool factory_installed =
      (QAccessible::installFactory(&LabelInterface), true);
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
  // QLabel itself tells assistive technology that the name changed, once.
  FitCaption();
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
