// The form: a top-level window that owns its controls and runs its create
// event once they exist.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Control.h"

class QWidget;

namespace forms {

// A top-level window with a caption and a client area in which controls stand
// at fixed pixel positions (no layouts: they keep their places when the window
// is resized). Its background is the button-face colour and its font is
// kWindowFont, which the controls inherit unless they set their own.
//
// A derived form creates its controls in its constructor and calls DoCreate
// as the constructor's last step: that runs OnCreate, the form's create event,
// before the window is first shown.
class TForm : public TComponent {
 public:
  explicit TForm(std::string name);
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // Screen position of the window's outer frame.
  int Left() const;
  int Top() const;
  void SetLeft(int left);
  void SetTop(int top);

  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);

  // Shows the window; unless a control already has the focus, the first shown
  // and enabled control in the tab order gets it.
  void Show();
  // Closes the window; closing the application's main form ends its event loop.
  void Close();

  // Creates a control of type T owned by this form (the form frees it), for
  // controls made at run time rather than declared as members.
  template <class T>
  T& CreateControl(std::string name) {
    auto control = std::make_unique<T>(*this, std::move(name));
    T& result = *control;
    created_controls_.push_back(std::move(control));
    return result;
  }

  std::function<void()> OnCreate;

  // The window widget, for the application object, tests and grabbing.
  QWidget* Widget() const { return widget_.get(); }

 protected:
  // Runs OnCreate. An exception that leaves it is shown in the application's
  // error box and goes no further: creation carries on, so the window still
  // opens with whatever the handler had done before the exception.
  void DoCreate();

 private:
  friend class TControl;

  void JoinTabOrder(TControl& control);
  int TabOrderOf(const TControl& control) const;

  std::unique_ptr<QWidget> widget_;
  std::vector<TControl*> tab_order_;
  std::vector<std::unique_ptr<TControl>> created_controls_;
};

}  // namespace forms
