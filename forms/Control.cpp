// Geometry, visibility, enabled state, focus and tab order of a control.
// SPDX-License-Identifier: MIT
#include "Control.h"

#include <QWidget>

#include "Form.h"
#include "QtBoundary.h"

namespace forms {

TComponent::TComponent(std::string name) : name_(std::move(name)) {}

TControl::TControl(TForm& owner, std::string name, QWidget* widget)
    : TComponent(std::move(name)), owner_(owner), widget_(widget) {
  widget_->setParent(owner_.Widget());
  widget_->setObjectName(ToQString(Name()));
  // Every control gets its place from SetBounds. Without an explicit size, the
  // show below would have Qt work out the widget's preferred size (its text
  // laid out in its font), only for SetBounds to set another.
  widget_->setAttribute(Qt::WA_Resized);
  // An explicit show makes a control that is created after its form has been
  // shown (the run-time word buttons) appear; before that it only marks the
  // control as not hidden.
  widget_->show();
  if (widget_->focusPolicy() & Qt::TabFocus) owner_.JoinTabOrder(*this);
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

bool TControl::Visible() const { return !widget_->isHidden(); }
void TControl::Show() { widget_->show(); }
void TControl::Hide() { widget_->hide(); }

bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::Enable() { widget_->setEnabled(true); }
void TControl::Disable() { widget_->setEnabled(false); }

void TControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool TControl::Focused() const { return widget_->hasFocus(); }

int TControl::TabOrder() const { return owner_.TabOrderOf(*this); }

void TControl::SetHint(const std::string& hint) { widget_->setToolTip(ToQString(hint)); }

void TControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(ToQString(name));
  accessible_name_set_ = true;
}

void TControl::SetAccessibleDescription(const std::string& description) {
  widget_->setAccessibleDescription(ToQString(description));
}

}  // namespace forms
