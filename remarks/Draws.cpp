// The draws the makers share. Each draw is a statement of its own or the
// condition of a choice: the operands of one expression are evaluated in an
// order each compiler chooses, and the same seed must give the same groups
// whatever built the tool.
// SPDX-License-Identifier: MIT
#include "Draws.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Remarks {
namespace {

constexpr std::string_view kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// count different minutes of an hour, rising.
std::vector<int> RisingMinutes(TDraw& draw, int count) {
  std::vector<int> minutes;
  while (static_cast<int>(minutes.size()) < count) {
    const int minute = draw.Between(0, 59);
    if (std::find(minutes.begin(), minutes.end(), minute) == minutes.end()) {
      minutes.push_back(minute);
    }
  }
  std::sort(minutes.begin(), minutes.end());
  return minutes;
}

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

int FromShares(TDraw& draw, std::span<const TShare> shares) {
  const double total = std::accumulate(shares.begin(), shares.end(), 0.0,
                                       [](double sum, const TShare& s) { return sum + s.percent; });
  const double roll = static_cast<double>(draw.Between(0, 999999)) / 1000000.0 * total;
  double below = 0;
  for (const TShare& share : shares) {
    below += share.percent;
    if (roll < below) return draw.Between(share.low, share.high);
  }
  return draw.Between(shares.back().low, shares.back().high);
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

std::string PointAt(int index) { return std::string(kPoints[index]); }

// Two to four points clockwise in one word: "NE-SE".
std::string PointRange(TDraw& draw) {
  const int from = draw.Between(0, 7);
  const int to = (from + draw.Between(1, 3)) % 8;
  return std::string(kPoints[from]) + "-" + std::string(kPoints[to]);
}

std::string Runway(TDraw& draw) {
  constexpr std::string_view kSides[] = {"", "", "L", "R", "C"};
  const std::string number = Digits(draw.Between(1, 36), 2);
  return "RWY" + number + std::string(draw.OneOf(kSides));
}

std::string EventChain(TDraw& draw, int count, double first_with_hour_percent) {
  bool began = draw.Chance(50);
  std::string chain;
  const auto add = [&](const std::string& time) {
    chain += began ? 'B' : 'E';
    chain += time;
    began = !began;
    --count;
  };
  if (draw.Chance(first_with_hour_percent)) {
    const std::string hour = Digits(draw.Between(0, 23), 2);
    int minute = draw.Between(0, 59);
    add(hour + Digits(minute, 2));
    // Now and then a second event of that earlier hour.
    while (count > 0 && minute < 59 && draw.Chance(20)) {
      minute = draw.Between(minute + 1, 59);
      add(hour + Digits(minute, 2));
    }
  }
  for (const int minute : RisingMinutes(draw, count)) add(Digits(minute, 2));
  return chain;
}

}  // namespace Remarks
