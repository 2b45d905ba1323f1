// The draws the kinds' makers share: values in given shares, digits, times,
// points, runways, chains of begin and end events. Each takes its numbers
// from the one TDraw, so the same seed gives the same groups.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "Remarks.h"

namespace Remarks {

// The longest code the quiz's question label shows: no maker draws a longer
// one, as no question could ask it.
inline constexpr std::size_t kLongestCode = 18;

// A range of whole numbers, both ends included, and the share in percent
// of the draws that fall in it.
struct TShare {
  int low;
  int high;
  double percent;
};

// A number of one of the ranges, each chosen in its share, evenly within it.
int FromShares(TDraw& draw, std::span<const TShare> shares);

// value with leading zeros to width digits.
std::string Digits(int value, int width);

// head, then tail. A one-letter literal before a string made on the spot
// trips a false alarm of GCC 12's -Wrestrict; appending to a string does
// not.
std::string Led(std::string_view head, const std::string& tail);

// A time: hours and minutes, or in a share of groups minutes alone.
std::string Time(TDraw& draw, double minutes_only_percent);

// One of the eight points: "NE".
std::string Point(TDraw& draw);

// The point of index 0 (N) to 7 (NW), clockwise.
std::string PointAt(int index);

// Two to four points clockwise in one word: "NE-SE".
std::string PointRange(TDraw& draw);

// A runway, with its side now and then: "RWY24L".
std::string Runway(TDraw& draw);

// count begin and end events of one weather, as a chain holds them: B and
// E alternate from either; the first time has hours and minutes in
// first_with_hour_percent of the chains, or minutes past the report's hour;
// after hours and minutes, a later time of that hour or minutes of the
// report's hour; minutes alone rise, and never come before hours and
// minutes. "B0155E05B20".
std::string EventChain(TDraw& draw, int count, double first_with_hour_percent);

}  // namespace Remarks
