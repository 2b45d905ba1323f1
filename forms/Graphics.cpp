// The Qt side of fonts and colours: the designed Windows families and their
// stand-ins, and font colours on the palette.
// SPDX-License-Identifier: MIT
#include <QPalette>
#include <QWidget>

#include "QtBoundary.h"

namespace forms {
namespace {

// The layout was drawn with these Windows families. Liberation Sans and
// Liberation Mono (Debian's fonts-liberation) share the metrics of Arial and
// Courier New, so captions keep about the widths the layout was made for.
void InstallFontSubstitutes() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

}  // namespace

QFont ToQFont(const TFont& font) {
  [[maybe_unused]] static const bool substitutes_installed = (InstallFontSubstitutes(), true);
  QFont result(ToQString(font.Name));
  result.setPixelSize(font.PixelSize);
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  return result;
}

void SetTextColor(QWidget& widget, TColor color) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(group, role, ToQColor(color));
    }
  }
  widget.setPalette(palette);
}

TColor TextColor(const QWidget& widget) {
  return FromQColor(widget.palette().color(QPalette::Active, widget.foregroundRole()));
}

}  // namespace forms
