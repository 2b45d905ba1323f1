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
// The stand-in is asked for by its own name rather than through Qt's
// substitution table: for a family it does not have, Qt first has fontconfig
// sort its fallback fonts, a seventh of the window's start-up for the
// designed fonts, before it tries the substitute.
QString InstalledFamily(const std::string& family) {
  if (family == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  if (family == "Courier New") return QStringLiteral("Liberation Mono");
  return ToQString(family);
}

}  // namespace

QFont ToQFont(const TFont& font) {
  QFont result(InstalledFamily(font.Name));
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
