// What assistive technology is told: a recorder of the window layer's
// accessibility notifications.
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Accessibility.h"

// While it lives, every notification for assistive technology is recorded
// with the widget it is about and the name that widget told at that moment.
class TAccessibleEventRecorder final {
 public:
  TAccessibleEventRecorder() {
    forms::SetAccessibilityListener([this](const QWidget& widget, QAccessible::Event event) {
      events_.emplace_back(&widget, event);
      QAccessibleInterface* told =
          QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget));
      names_.push_back(told->text(QAccessible::Name).toStdString());
    });
  }
  ~TAccessibleEventRecorder() { forms::SetAccessibilityListener(nullptr); }
  TAccessibleEventRecorder(const TAccessibleEventRecorder&) = delete;
  TAccessibleEventRecorder& operator=(const TAccessibleEventRecorder&) = delete;

  // How often widget was the subject of a notification of type event.
  int Count(const QWidget* widget, QAccessible::Event event) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), std::pair(widget, event)));
  }

  // The names widget told with its notifications of type event, in order.
  std::vector<std::string> Names(const QWidget* widget, QAccessible::Event event) const {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < events_.size(); ++i) {
      if (events_[i] == std::pair(widget, event)) result.push_back(names_[i]);
    }
    return result;
  }

 private:
  std::vector<std::pair<const QWidget*, QAccessible::Event>> events_;
  std::vector<std::string> names_;
};
