// Notifications for assistive technology, and the listener that tests use.
// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include <QWidget>
#include <utility>

namespace forms {
namespace {

TAccessibilityListener& Listener() {
  static TAccessibilityListener listener;
  return listener;
}

}  // namespace

void NotifyAssistiveTechnology(QWidget& widget, QAccessible::Event event) {
  QAccessibleEvent notification(&widget, event);
  QAccessible::updateAccessibility(&notification);
  if (Listener()) Listener()(widget, event);
}

void SetAccessibilityListener(TAccessibilityListener listener) { Listener() = std::move(listener); }

}  // namespace forms
