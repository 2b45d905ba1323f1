// The quiz window's first picture as text, and Qt's own widgets drawing it:
// how the bare windows of the start-up benchmarks draw what the quiz draws.
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ktw52bench {

// The environment variable that hands the quiz window's picture, as
// PrintPicture prints it, to the bare windows.
inline constexpr const char* kPictureVariable = "KTW52_BENCH_PICTURE";

// Prints what window shows on standard output, one line for the window and
// one per child widget.
void PrintPicture(const QWidget& window);

// The quiz window's picture as PrintPicture gives it.
struct TWidgetPicture {
  char kind;
  QRect place;
  bool hidden, enabled, focused;
  Qt::Alignment alignment;
  std::optional<QFont> font;
  std::optional<QColor> colour;
  QPalette::ColorRole role;
  QString text;
};
struct TWindowPicture {
  QSize size;
  QFont font;
  QPalette::ColorRole background;
  std::vector<TWidgetPicture> widgets;
};
TWindowPicture ReadPicture(const std::string& printed);

// Qt's own widgets rebuilding picture: the quiz window's widgets of the same
// kinds in the same places, fonts, colours and states, with the same texts.
std::unique_ptr<QWidget> MakeBareWindow(const TWindowPicture& picture);

}  // namespace ktw52bench
