// What assistive technology is told: a recorder of the window layer's
// accessibility notifications.
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "Accessibility.h"

// While it lives, every notification for assistive technology is recorded
// with the widget it is about.
class TAccessibleEventRecorder final {
 public:
  TAccessibleEventRecorder() {
    forms::SetAccessibilityListener([this](const QWidget& widget, QAccessible::Event event) {
      events_.emplace_back(&widget, event);
    });
  }
  ~TAccessibleEventRecorder() { forms::SetAccessibilityListener(nullptr); }
  TAccessibleEventRecorder(const TAccessibleEventRecorder&) = delete;
  TAccessibleEventRecorder& operator=(const TAccessibleEventRecorder&) = delete;

  // How often widget was the subject of a notification of type event.
  int Count(const QWidget* widget, QAccessible::Event event) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), std::pair(widget, event)));
  }

 private:
  std::vector<std::pair<const QWidget*, QAccessible::Event>> events_;
};
