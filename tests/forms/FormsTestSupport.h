// Helpers for the window tests: a presenter that records the boxes instead of
// showing them, and real activation of a shown form.
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "Form.h"

// While it lives, every message box and error box is recorded, not shown, as
// "message: <text>" or "error box: <text>" in the order they came.
class TMessageRecorder final : public forms::TPresenter {
 public:
  TMessageRecorder() { forms::SetPresenter(this); }
  ~TMessageRecorder() override { forms::SetPresenter(nullptr); }
  TMessageRecorder(const TMessageRecorder&) = delete;
  TMessageRecorder& operator=(const TMessageRecorder&) = delete;

  void ShowMessage(const std::string& text) override { shown_.push_back("message: " + text); }
  void ShowErrorBox(const std::string& title, const std::string& text) override {
    shown_.push_back("error box: " + text);
    error_titles_.push_back(title);
  }

  const std::vector<std::string>& Shown() const { return shown_; }
  const std::vector<std::string>& ErrorTitles() const { return error_titles_; }
  void Forget() { shown_.clear(); }

 private:
  std::vector<std::string> shown_;
  std::vector<std::string> error_titles_;
};

// Shows form and waits until it is the active window, so that focus and
// access keys behave as they do on a desktop.
inline void ShowActive(forms::TForm& form) {
  form.Show();
  form.Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
}
