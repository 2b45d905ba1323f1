// Visibility and the sky: the visibility remarks, the ceiling, a variable
// sky, the sky cover words and the duration of sunshine, read and drawn.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <iterator>

#include "Draws.h"
#include "Families.h"
#include "Parts.h"
#include "Wording.h"

namespace Remarks {
namespace {

// Whether a size is a visibility that a report can hold: the automated
// and the manual stations' reportable values, in statute miles.
bool IsReportable(std::string_view size) {
  constexpr std::string_view kBelowFour[] = {
      "less than 1/4", "0",     "1/16", "1/8",   "3/16",  "1/4",   "5/16",  "3/8",   "1/2",
      "5/8",           "3/4",   "7/8",  "1",     "1 1/8", "1 1/4", "1 3/8", "1 1/2", "1 5/8",
      "1 3/4",         "1 7/8", "2",    "2 1/4", "2 1/2", "2 3/4", "3"};
  if (std::find(std::begin(kBelowFour), std::end(kBelowFour), size) != std::end(kBelowFour)) {
    return true;
  }
  if (!IsDigits(size)) return false;
  // Every whole mile from 4 to 15, then steps of 5.
  const int miles = std::stoi(std::string(size));
  return (miles >= 4 && miles <= 15) || (miles > 15 && miles % 5 == 0);
}

// "1/2V2", "1 1/2V2", "3/4V1 1/2": a lowest and a highest size with a V
// between, over one to three words; the highest above the lowest.
TRead VariableSize(TWords words) {
  std::size_t count = 0;
  std::string lowest;
  if (words.size() > 1 && IsDigits(words[0], 1) && words[1].find('V') != std::string_view::npos) {
    lowest = words[0];
    count = 1;
  }
  if (count >= words.size()) return std::nullopt;
  const std::string_view word = words[count++];
  const std::size_t v = word.find('V');
  if (v == std::string_view::npos) return std::nullopt;
  const std::string_view low = word.substr(0, v);
  const std::string_view high = word.substr(v + 1);
  const auto low_size = SizeWord(low);
  const auto high_size = SizeWord(high);
  if (!low_size || !high_size || (!lowest.empty() && !IsFraction(low))) return std::nullopt;
  Append(lowest, *low_size);
  std::string highest = *high_size;
  if (IsDigits(high, 1) && count < words.size() && IsFraction(words[count])) {
    Append(highest, words[count++]);
  }
  if (SizeValue(highest) <= SizeValue(lowest)) return std::nullopt;
  if (!IsReportable(lowest) || !IsReportable(highest)) return Refused(count);
  return TMatch{count, "variable between " + lowest + " and " + Miles(highest),
                "statute miles, V between the lowest and the highest"};
}

// A visibility in statute miles, as the handbook's reportable values run.
constexpr std::string_view kSizes[] = {"1/4", "1/2",   "3/4", "1", "1 1/4", "1 1/2", "1 3/4",
                                       "2",   "2 1/2", "3",   "4", "5",     "6",     "7"};

// The index of a size of kSizes; a smaller one first.
std::string SizeAt(std::size_t index) { return std::string(kSizes[index]); }

}  // namespace

TRead TowerOrSurfaceVisibility(TWords words) {
  if (words.size() < 2 || words[1] != "VIS") return std::nullopt;
  std::string_view where;
  if (words[0] == "TWR") where = "tower visibility";
  if (words[0] == "SFC") where = "surface visibility";
  if (where.empty()) return std::nullopt;
  if (TRead size = Size(words.subspan(2))) {
    if (!IsReportable(size->reading)) return Refused(2 + size->count);
    return TMatch{2 + size->count, std::string(where) + " " + Miles(size->reading),
                  size->reading + ": statute miles"};
  }
  return TMatch{2, std::string(where), {}};
}

// VIS with a variable, sector or second-location value, or alone.
TRead Visibility(TWords words) {
  if (words[0] != "VIS") return std::nullopt;
  const TWords rest = words.subspan(1);
  if (!rest.empty()) {
    if (TRead variable = VariableSize(rest)) {
      if (variable->reading == kUnread) return Refused(1 + variable->count);
      return TMatch{1 + variable->count, "visibility " + variable->reading, variable->why};
    }
    if (auto points = Points(rest[0])) {
      if (TRead size = Size(rest.subspan(1))) {
        if (!IsReportable(size->reading)) return Refused(2 + size->count);
        return TMatch{2 + size->count, "visibility " + *points + " " + Miles(size->reading),
                      std::string(rest[0]) + ": the sector; " + size->reading + ": statute miles"};
      }
    }
    if (TRead size = Size(rest); size && size->count < rest.size()) {
      if (auto runway = Runway(rest[size->count])) {
        if (!IsReportable(size->reading)) return Refused(2 + size->count);
        return TMatch{2 + size->count, "visibility " + Miles(size->reading) + " at " + *runway,
                      size->reading + ": statute miles; " + std::string(rest[size->count]) +
                          ": the runway of the second sensor"};
      }
    }
  }
  return TMatch{1, "visibility", {}};
}

TRead Ceiling(TWords words) {
  if (words[0] != "CIG") return std::nullopt;
  if (words.size() > 1) {
    const std::string_view value = words[1];
    if (value.size() == 7 && value[3] == 'V' && value.substr(0, 3) > "000" &&
        value.substr(4) > value.substr(0, 3)) {
      const auto low = HundredsOfFeet(value.substr(0, 3));
      const auto high = HundredsOfFeet(value.substr(4));
      if (low && high) {
        return TMatch{2, "ceiling variable between " + *low + " and " + WithUnit(*high, kFeet),
                      "hundreds of feet, V between the lowest and the highest"};
      }
    }
    const auto height = HundredsOfFeet(value);
    if (height && value != "000" && words.size() > 2) {
      if (auto runway = Runway(words[2])) {
        return TMatch{
            3, "ceiling " + WithUnit(*height, kFeet) + " at " + *runway,
            HeightRule(value) + "; " + std::string(words[2]) + ": the runway of the second sensor"};
      }
    }
  }
  return TMatch{1, "ceiling", {}};
}

// BKN V OVC, BKN014 V OVC: a layer whose amount varies between two, the
// height, when given, after both.
TRead SkyCover(TWords words) {
  if (words.size() < 3 || words[1] != "V" || words[2].size() != 3) return std::nullopt;
  if (words[0].size() != 3 && words[0].size() != 6) return std::nullopt;
  const auto first = Lookup(kCovers, words[0].substr(0, 3));
  const auto second = Lookup(kCovers, words[2]);
  const std::string_view hhh = words[0].substr(3);
  const auto height = hhh.empty() ? std::optional<std::string>("") : LayerHeight(hhh);
  if (!first || !second || !height) return std::nullopt;
  // A sky that varies varies between two amounts.
  if (*first == *second) return Refused(3);
  std::string reading =
      "sky condition variable between " + std::string(*first) + " and " + std::string(*second);
  std::string why = "V: the layer's amount varies between the two";
  if (!hhh.empty()) {
    Append(reading, *height);
    AppendRule(why, LayerHeightRule(hhh));
  }
  return TMatch{3, std::move(reading), std::move(why)};
}

// A cover on its own: "SCT".
TRead Cover(TWords words) {
  if (auto cover = Lookup(kCovers, words[0])) return TMatch{1, std::string(*cover), {}};
  return std::nullopt;
}

std::vector<std::string> Covers() { return CodesOf(kCovers); }

TRead Sunshine(TWords words) {
  if (words[0].size() != 5 || !words[0].starts_with("98")) return std::nullopt;
  const auto minutes = Whole(words[0].substr(2));
  if (!minutes) return std::nullopt;
  return TMatch{1, "duration of sunshine " + WithUnit(*minutes, kMinutes),
                std::string(words[0].substr(2)) + ": minutes"};
}

// The variable ceilings of real reports in hundreds of feet: the lowest
// mostly 300 to 900 feet, the highest mostly 500 to 700 feet above it. Now
// and then the ceiling at a second sensor's runway.
constexpr TShare kLowestCeilings[] = {{1, 2, 7.0},   {3, 5, 44.7},  {6, 9, 33.3},
                                      {10, 14, 2.6}, {15, 19, 3.5}, {20, 29, 8.8}};
constexpr TShare kCeilingDifferences[] = {
    {1, 2, 1.8}, {3, 4, 24.6}, {5, 7, 53.5}, {8, 11, 9.6}, {12, 20, 10.5}};

std::string MakeCeiling(TDraw& draw) {
  const int low = FromShares(draw, kLowestCeilings);
  if (draw.Chance(5)) return "CIG " + Digits(low, 3) + " " + Runway(draw);
  return "CIG " + Digits(low, 3) + "V" + Digits(low + FromShares(draw, kCeilingDifferences), 3);
}

// Variable most, a sector or a second location sometimes.
std::string MakeVisibility(TDraw& draw) {
  const std::size_t low = static_cast<std::size_t>(draw.Between(0, 10));
  if (draw.Chance(15)) return "VIS " + Point(draw) + " " + SizeAt(low);
  if (draw.Chance(10)) return "VIS " + SizeAt(low) + " " + Runway(draw);
  const std::size_t high =
      std::min(low + static_cast<std::size_t>(draw.Between(1, 5)), std::size(kSizes) - 1);
  return "VIS " + SizeAt(low) + "V" + SizeAt(high);
}

std::string MakeTowerOrSurfaceVisibility(TDraw& draw) {
  const std::string where = draw.Chance(50) ? "TWR" : "SFC";
  return where + " VIS " + SizeAt(static_cast<std::size_t>(draw.Between(0, 9)));
}

// The amounts next to each other, and now and then the layer's height.
std::string MakeSkyCondition(TDraw& draw) {
  constexpr std::string_view kCovers[] = {"FEW", "SCT", "BKN", "OVC"};
  const int first = draw.Between(0, 3);
  const int second = first == 0 ? 1 : first == 3 ? 2 : first + (draw.Chance(50) ? 1 : -1);
  const std::string height = draw.Chance(30) ? Digits(draw.Between(5, 250), 3) : "";
  return std::string(kCovers[first]) + height + " V " + std::string(kCovers[second]);
}

// Up to 15 hours of sunshine, in minutes.
std::string MakeSunshine(TDraw& draw) { return "98" + Digits(draw.Between(0, 900), 3); }

}  // namespace Remarks
