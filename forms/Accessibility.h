// What assistive technology is told when a control changes by itself, not by
// the user's hand and beyond what Qt tells: a label that shows or hides.
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <functional>

class QWidget;

namespace forms {

// Tells assistive technology (a screen reader) that event happened to widget,
// through Qt's accessibility events.
void NotifyAssistiveTechnology(QWidget& widget, QAccessible::Event event);

// Qt passes its events on only while a screen reader is attached. A listener,
// while one is set, hears every notification all the same; tests listen here.
using TAccessibilityListener = std::function<void(const QWidget& widget, QAccessible::Event)>;
void SetAccessibilityListener(TAccessibilityListener listener);

}  // namespace forms
