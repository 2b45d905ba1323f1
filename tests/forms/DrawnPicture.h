// Looking at what is really drawn: a widget's picture as the screen gets it and
// the pixels of one colour in a part of it. Every test of something visible
// looks at the drawn picture or at real geometry, never only at the value the
// code set.
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdlib>

// The widget drawn as it stands, its children included.
inline QImage DrawnPicture(QWidget& widget) { return widget.grab().toImage(); }

// Text is antialiased, so a glyph's edge pixels are blends with the
// background. A pixel counts for a colour when each channel lies within this
// distance of it: the glyphs' cores count, blends that are mostly background
// do not.
inline constexpr int kInkTolerance = 64;

// The number of pixels of image within rect (clipped to the image) that match
// colour within tolerance in each channel.
inline int CountPixels(const QImage& image, const QRect& rect, const QColor& colour,
                       int tolerance = kInkTolerance) {
  const QRect area = rect.intersected(image.rect());
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) <= tolerance &&
          std::abs(pixel.green() - colour.green()) <= tolerance &&
          std::abs(pixel.blue() - colour.blue()) <= tolerance) {
        ++count;
      }
    }
  }
  return count;
}
