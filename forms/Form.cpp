// The form's window, its create event and its tab order.
// SPDX-License-Identifier: MIT
#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <exception>

#include "Dialogs.h"
#include "QtBoundary.h"

namespace forms {
namespace {

// The form's top-level widget; its own type lets the accessibility factory
// tell it from any other widget.
class TFormWidget final : public QWidget {};

// A plain top-level QWidget is a "filler" to assistive technology; the form
// is the application's window, a frame named by its caption, as screen
// readers expect of a main window.
QAccessibleInterface* FormInterface(const QString& /*class_name*/, QObject* object) {
  auto* form = dynamic_cast<TFormWidget*>(object);
  return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

TForm::TForm(std::string name)
    : TComponent(std::move(name)), widget_(std::make_unique<TFormWidget>()) {
  // Before the window's interface exists: Qt keeps the first one it makes.
  [[maybe_unused]] static const bool factory_installed =
      (QAccessible::installFactory(&FormInterface), true);
  widget_->setObjectName(ToQString(Name()));
  widget_->setFont(ToQFont(kWindowFont));
  widget_->setBackgroundRole(QPalette::Button);
  widget_->setAutoFillBackground(true);
}

// The controls' wrappers go first (the created ones here, the declared ones
// before this body runs); the Qt widgets go with widget_ after them.
TForm::~TForm() = default;

std::string TForm::Caption() const { return FromQString(widget_->windowTitle()); }
void TForm::SetCaption(const std::string& caption) { widget_->setWindowTitle(ToQString(caption)); }

int TForm::Left() const { return widget_->x(); }
int TForm::Top() const { return widget_->y(); }
void TForm::SetLeft(int left) { widget_->move(left, widget_->y()); }
void TForm::SetTop(int top) { widget_->move(widget_->x(), top); }

int TForm::ClientWidth() const { return widget_->width(); }
int TForm::ClientHeight() const { return widget_->height(); }
void TForm::SetClientSize(int width, int height) { widget_->resize(width, height); }

void TForm::Show() {
  // Qt's focus chain is a cycle: it knows which control follows which, not
  // which one comes first, and would start wherever the cycle meets the
  // window. The form starts where its tab order does.
  if (!widget_->focusWidget()) {
    const auto first = std::find_if(tab_order_.begin(), tab_order_.end(), [](TControl* control) {
      return control->Visible() && control->Enabled();
    });
    if (first != tab_order_.end()) (*first)->SetFocus();
  }
  widget_->show();
}
void TForm::Close() { widget_->close(); }

void TForm::DoCreate() {
  if (!OnCreate) return;
  // The one place where the runtime's I/O and range errors, and anything else
  // a create handler throws, are caught.
  try {
    OnCreate();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

void TForm::JoinTabOrder(TControl& control) {
  if (!tab_order_.empty()) QWidget::setTabOrder(tab_order_.back()->Widget(), control.Widget());
  tab_order_.push_back(&control);
}

int TForm::TabOrderOf(const TControl& control) const {
  const auto found = std::find(tab_order_.begin(), tab_order_.end(), &control);
  if (found == tab_order_.end()) return -1;
  return static_cast<int>(found - tab_order_.begin());
}

}  // namespace forms
