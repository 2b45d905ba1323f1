// Conversions at the boundary between the window layer's 8-bit texts, fonts and
// colours and Qt's types. Used inside forms/ and by tests that look at widgets.
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

class QWidget;

#include "Graphics.h"

namespace forms {

// Our texts are 8-bit; every byte is one Latin-1 character, so a text goes to
// Qt and comes back unchanged.
inline QString ToQString(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 (typed or pasted) come back as '?'.
inline std::string FromQString(const QString& text) { return text.toLatin1().toStdString(); }

inline QColor ToQColor(TColor color) { return QColor(color.Red, color.Green, color.Blue); }

inline TColor FromQColor(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

// The Qt font for font at its pixel size, a designed Windows family replaced
// by its installed stand-in.
QFont ToQFont(const TFont& font);

// The one way a font colour reaches Qt. Styles paint a control's text with
// the palette role that suits its background (button text on a button face,
// box text in an edit box), so the colour goes to every text role, and the
// text is drawn in it on whatever background the control stands. It holds
// while the window is active and while it is not; a disabled control keeps
// the style's greyed text.
void SetTextColor(QWidget& widget, TColor color);
// The colour that widget draws its text in while its window is active.
TColor TextColor(const QWidget& widget);

}  // namespace forms
