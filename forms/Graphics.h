// Fonts and colours as the window layer describes them, free of Qt types.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// A colour by its red, green and blue parts.
struct TColor {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;

  friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor kBlack{0, 0, 0};
inline constexpr TColor kBlue{0, 0, 255};

// A font asked for by family name. Families that this system lacks ("MS Sans
// Serif", "Courier New") are replaced by installed ones of the same kind and
// metrics when the font reaches Qt.
struct TFont {
  std::string Name;
  int PixelSize = 11;
  bool Bold = false;
  bool Italic = false;
};

// The window font that every form starts with and its controls inherit.
inline const TFont kWindowFont{"MS Sans Serif", 11, false, false};

}  // namespace forms
