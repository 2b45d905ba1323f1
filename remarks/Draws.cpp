// The draws the makers share. Each draw is a statement of its own or the
// condition of a choice: the operands of one expression are evaluated in an
// order each compiler chooses, and the same seed must give the same groups
// whatever built the tool.
// SPDX-License-Identifier: MIT
#include "Draws.h"

#include <algorithm>

namespace Remarks {
namespace {

constexpr std::string_view kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

}  // namespace

int TDraw::Between(int low, int high) {
  const auto span = static_cast<std::uint64_t>(high - low) + 1;
  // The engine's range is a multiple of no span but a power of two; the
  // bias of the remainder is below one in 10^15 for the spans drawn here.
  return low + static_cast<int>(engine_() % span);
}

bool TDraw::Chance(double percent) {
  return static_cast<double>(engine_() % 1000000) < percent * 10000.0;
}

// value with leading zeros to width digits.
std::string Digits(int value, int width) {
  std::string digits = std::to_string(value);
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))),
                     '0') +
         digits;
}

// head, then tail. A one-letter literal before a string made on the spot
// trips a false alarm of GCC 12's -Wrestrict; appending to a string does
// not.
std::string Led(std::string_view head, const std::string& tail) {
  std::string text(head);
  text += tail;
  return text;
}

// A time: hours and minutes, or in a share of groups minutes alone.
std::string Time(TDraw& draw, double minutes_only_percent) {
  const std::string minutes = Digits(draw.Between(0, 59), 2);
  if (draw.Chance(minutes_only_percent)) return minutes;
  return Digits(draw.Between(0, 23), 2) + minutes;
}

std::string Point(TDraw& draw) { return std::string(draw.OneOf(kPoints)); }

// Two to four points clockwise in one word: "NE-SE".
std::string PointRange(TDraw& draw) {
  const int from = draw.Between(0, 7);
  const int to = (from + draw.Between(1, 3)) % 8;
  return std::string(kPoints[from]) + "-" + std::string(kPoints[to]);
}

// Where a cloud, a storm or lightning is, in the forms real reports use
// most: a point, several or a range, all quadrants; distant, in the
// vicinity or overhead.
std::string Place(TDraw& draw) {
  std::string points;
  if (draw.Chance(45)) {
    points = Point(draw);
  } else if (draw.Chance(40)) {
    const int first = draw.Between(0, 7);
    points = std::string(kPoints[first]) + " AND " +
             std::string(kPoints[(first + draw.Between(1, 3)) % 8]);
  } else if (draw.Chance(70)) {
    points = PointRange(draw);
  } else {
    points = "ALQDS";
  }
  if (draw.Chance(10)) return "OHD";
  if (draw.Chance(10)) return "VC " + points;
  if (draw.Chance(70)) return "DSNT " + points;
  return points;
}

std::string Runway(TDraw& draw) {
  constexpr std::string_view kSides[] = {"", "", "L", "R", "C"};
  const std::string number = Digits(draw.Between(1, 36), 2);
  return "RWY" + number + std::string(draw.OneOf(kSides));
}

}  // namespace Remarks
