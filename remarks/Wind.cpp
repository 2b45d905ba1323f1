// The wind groups: peak wind, wind shift and frontal passage, read and
// drawn.
// SPDX-License-Identifier: MIT
#include <string>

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

// From a direction in tens of degrees, above 25 knots, at hours and minutes
// in nine groups of ten, at minutes alone in the rest.
std::string MakePeakWind(TDraw& draw) {
  const int speed = draw.Chance(90) ? draw.Between(26, 45) : draw.Between(46, 110);
  const std::string direction = Digits(draw.Between(1, 36) * 10, 3);
  return "PK WND " + direction + Digits(speed, 2) + "/" + Time(draw, 8);
}

std::string MakeWindShift(TDraw& draw) {
  const std::string time = Time(draw, 20);
  return "WSHFT " + time + (draw.Chance(15) ? " FROPA" : "");
}

}  // namespace Remarks
