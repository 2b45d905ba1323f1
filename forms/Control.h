// The base of everything a form owns: the component with its name, and the
// control with its place on the form, visibility, enabled state and focus.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class QWidget;

namespace forms {

class TForm;

// Anything that an event can name as its sender: a form or one of its
// controls. The name identifies it to tests and to the Qt object tree.
class TComponent {
 public:
  virtual ~TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }

 protected:
  explicit TComponent(std::string name);

 private:
  std::string name_;
};

// A control on a form. It wraps one Qt widget that is parented to the form's
// widget, so Qt frees it with the form; the control never deletes it. A new
// control is visible and enabled, stands in Qt's default place and size
// (not sized to its text) until SetBounds places it, and if it can take the
// focus it joins the end of the form's tab order.
class TControl : public TComponent {
 public:
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  // Position within the form's client area and size, in pixels.
  virtual void SetBounds(int left, int top, int width, int height);

  // Whether the control is meant to be seen: true from creation or Show until
  // Hide, also while the form itself is not yet shown.
  bool Visible() const;
  void Show();
  void Hide();

  bool Enabled() const;
  void Enable();
  void Disable();

  void SetFocus();
  bool Focused() const;

  // Place in the form's tab order, 0 first: the order in which the controls
  // that take the focus were created. Controls that take no focus (labels)
  // have none and report -1.
  int TabOrder() const;

  // The tooltip text.
  void SetHint(const std::string& hint);
  // The name that assistive technology reads out for the control. Without one
  // a control is read out by its caption or text.
  void SetAccessibleName(const std::string& name);
  // What assistive technology says about the control after its name, in place
  // of the tooltip, which would otherwise stand in for it.
  void SetAccessibleDescription(const std::string& description);

  // The form that owns the control.
  TForm& Owner() const { return owner_; }

  // The wrapped widget, for tests that drive real input and for the layer
  // itself; callers outside forms/ use it for nothing else.
  QWidget* Widget() const { return widget_; }

 protected:
  TControl(TForm& owner, std::string name, QWidget* widget);

  bool AccessibleNameSet() const { return accessible_name_set_; }

 private:
  TForm& owner_;
  QWidget* widget_;
  bool accessible_name_set_ = false;
};

}  // namespace forms
