// The draws the kinds' makers share: digits, times, points and places,
// runways. Each takes its numbers from the one TDraw, so the same seed gives
// the same groups.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "Remarks.h"

namespace Remarks {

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

// Two to four points clockwise in one word: "NE-SE".
std::string PointRange(TDraw& draw);

// Where a cloud, a storm or lightning is.
std::string Place(TDraw& draw);

// A runway, with its side now and then: "RWY24L".
std::string Runway(TDraw& draw);

}  // namespace Remarks
