// The wind groups: peak wind, wind shift and frontal passage, read and
// drawn.
// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "Draws.h"
#include "Families.h"
#include "Parts.h"
#include "Wording.h"

namespace Remarks {
namespace {

// dddff(f)/(hh)mm: a direction in tens of degrees from 010 to 360, the
// speed in knots, then the time.
TRead PeakWindValue(std::string_view value) {
  const std::size_t stroke = value.find('/');
  if (stroke != 5 && stroke != 6) return std::nullopt;
  const std::string_view wind = value.substr(0, stroke);
  const std::string_view direction = wind.substr(0, 3);
  const std::string_view time_digits = value.substr(stroke + 1);
  const auto time = Time(time_digits);
  if (!IsDigits(wind) || !time || direction[2] != '0' || direction < "010" || direction > "360") {
    return std::nullopt;
  }
  const std::string_view knots = wind.substr(3);
  // Only a peak above 25 knots is reported; a third digit only from 100.
  const int speed_knots = std::stoi(std::string(knots));
  if (speed_knots < 26 || (knots.size() == 3 && speed_knots < 100)) return Refused(0);
  const std::string speed = *Whole(knots);
  return TMatch{0, std::string(direction) + " at " + speed + " occurred " + *time,
                std::string(direction) + ": degrees true; " + std::string(wind.substr(3)) +
                    ": knots; " + TimeRule(time_digits)};
}

}  // namespace

TRead PeakWind(TWords words) {
  if (words.size() < 2 || words[0] != "PK" || words[1] != "WND") return std::nullopt;
  if (words.size() > 2) {
    if (TRead value = PeakWindValue(words[2])) {
      if (value->reading == kUnread) return Refused(3);
      return TMatch{3, "peak wind " + value->reading, std::move(value->why)};
    }
  }
  return TMatch{2, "peak wind", {}};
}

TRead WindShift(TWords words) {
  if (words[0] != "WSHFT") return std::nullopt;
  TMatch shift{1, "wind shift", {}};
  if (words.size() > 1) {
    if (auto time = Time(words[1])) {
      Append(shift.reading, *time);
      shift.why = TimeRule(words[1]);
      ++shift.count;
    }
  }
  if (shift.count < words.size() && words[shift.count] == "FROPA") {
    Append(shift.reading, "due to frontal passage");
    ++shift.count;
  }
  return shift;
}

std::vector<std::string> FrontalPassages() { return {"FROPA"}; }

TRead FrontalPassage(TWords words) {
  return words[0] == "FROPA" ? TRead(TMatch{1, "frontal passage", {}}) : std::nullopt;
}

namespace {

// The peak winds of real reports: above 25 knots, half of them below 30,
// 50 knots or more about once in a thousand.
constexpr TShare kPeakSpeeds[] = {
    {26, 29, 50.2}, {30, 34, 33.1}, {35, 39, 10.4}, {40, 49, 6.2}, {50, 59, 0.1}};

// The eight points N (0) to NW (7) the peak winds come from, in their shares
// of real reports: mostly from the south and west.
constexpr TShare kPeakPoints[] = {{0, 0, 7.1},  {1, 1, 3.7},  {2, 2, 3.3},  {3, 3, 8.4},
                                  {4, 4, 31.3}, {5, 5, 24.1}, {6, 6, 13.0}, {7, 7, 9.1}};

// The point nearest a direction in degrees: N from 338 to 22, NE from 23
// to 67 and on.
int NearestPoint(int degrees) { return ((degrees + 22) / 45) % 8; }

// A direction in tens of degrees, 010 to 360, nearest the point.
int DirectionNear(TDraw& draw, int point) {
  std::vector<int> directions;
  for (int degrees = 10; degrees <= 360; degrees += 10) {
    if (NearestPoint(degrees) == point) directions.push_back(degrees);
  }
  return directions[static_cast<std::size_t>(
      draw.Between(0, static_cast<int>(directions.size()) - 1))];
}

// The hours and minutes of the peak or the shift, or in a share of the
// groups of real reports minutes alone, when it came in the report's hour.
constexpr double kMinutesOnlyPeakPercent = 8.0;
constexpr double kMinutesOnlyShiftPercent = 7.6;

}  // namespace

std::string MakePeakWind(TDraw& draw) {
  const int speed = FromShares(draw, kPeakSpeeds);
  const std::string direction = Digits(DirectionNear(draw, FromShares(draw, kPeakPoints)), 3);
  return "PK WND " + direction + Digits(speed, 2) + "/" + Time(draw, kMinutesOnlyPeakPercent);
}

// No wind shift of the counted reports was marked as a frontal passage;
// FROPA is asked on its own.
std::string MakeWindShift(TDraw& draw) { return "WSHFT " + Time(draw, kMinutesOnlyShiftPercent); }

}  // namespace Remarks
