// The kinds of remark group: each a reader of the words at the front of the
// rest of a section, with its name, its code-book form and how its readings
// are built, one row each in the table at the bottom.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <utility>

#include "Makers.h"
#include "Remarks.h"
#include "Wording.h"

namespace Remarks {
namespace {

using TRead = std::optional<TMatch>;

TRead One(std::optional<std::string> reading, std::string why = {}) {
  if (!reading) return std::nullopt;
  return TMatch{1, std::move(*reading), std::move(why)};
}

// The rules of two parts of a group, one after the other.
void AppendRule(std::string& why, std::string_view rule) {
  if (rule.empty()) return;
  if (!why.empty()) why += "; ";
  why += rule;
}

// Adds what an optional reader takes after match: a location after a cloud,
// a movement after the location.
void AppendOptional(TMatch& match, TReader reader, TWords words) {
  if (match.count >= words.size()) return;
  if (TRead more = reader(words.subspan(match.count))) {
    match.count += more->count;
    Append(match.reading, more->reading);
    AppendRule(match.why, more->why);
  }
}

// Whether word is the fraction that ends a mixed number ("1 1/2").
bool IsFraction(std::string_view word) {
  return word.find('/') != std::string_view::npos && SizeWord(word) && !word.starts_with('M');
}

// A size as the code writes it, in one word or two: "2", "1/2", "1 1/2";
// the whole number before a fraction has one digit.
TRead Size(TWords words) {
  if (words.empty()) return std::nullopt;
  auto size = SizeWord(words[0]);
  if (!size) return std::nullopt;
  if (IsDigits(words[0], 1) && words.size() > 1 && IsFraction(words[1])) {
    return TMatch{2, *size + " " + std::string(words[1]), {}};
  }
  return TMatch{1, std::move(*size), {}};
}

std::string Miles(const std::string& size) { return WithUnit(size, kStatuteMiles); }

// One point or a range of points in one word: "NE", "NE-SE".
std::optional<std::string> Points(std::string_view word) {
  std::string reading;
  for (std::size_t start = 0;;) {
    const std::size_t dash = word.find('-', start);
    const auto point = CompassWord(word.substr(start, dash - start));
    if (!point) return std::nullopt;
    Append(reading, reading.empty() ? "" : "through");
    Append(reading, *point);
    if (dash == std::string_view::npos) return reading;
    start = dash + 1;
  }
}

// A distance in statute miles written before its points: "8SE".
TRead DistantPoints(std::string_view word) {
  const std::size_t digits = std::min(word.find_first_not_of("0123456789"), word.size());
  if (digits == 0 || digits > 2 || word[0] == '0') return std::nullopt;
  const auto points = Points(word.substr(digits));
  if (!points) return std::nullopt;
  const std::string miles(word.substr(0, digits));
  return TMatch{1, Miles(miles) + " " + *points, miles + ": statute miles from the station"};
}

// Points, a range over three words ("E THRU SW"), points with their
// distance in one word ("8SE") or two ("6 NE"), or all quadrants.
TRead Direction(TWords words) {
  if (words[0] == "ALQDS") return TMatch{1, "all quadrants", {}};
  if (TRead distant = DistantPoints(words[0])) return distant;
  if (words.size() > 1 && IsDigits(words[0]) && words[0].size() <= 2 && words[0][0] != '0') {
    if (auto points = Points(words[1])) {
      const std::string miles(words[0]);
      return TMatch{2, Miles(miles) + " " + *points, miles + ": statute miles from the station"};
    }
  }
  auto from = Points(words[0]);
  if (!from) return std::nullopt;
  if (words.size() > 2 && words[1] == "THRU") {
    if (auto to = Points(words[2])) return TMatch{3, *from + " through " + *to, {}};
  }
  return TMatch{1, std::move(*from), {}};
}

// One place: overhead, distant or in the vicinity with an optional
// direction, over the mountains, or a direction alone.
TRead Place(TWords words) {
  if (words[0] == "OHD") return TMatch{1, "overhead", "OHD: over the station"};
  std::optional<TMatch> place;
  if (words[0] == "DSNT") place = TMatch{1, "distant", "DSNT: beyond 10 statute miles"};
  if (words[0] == "VC") place = TMatch{1, "in the vicinity", "VC: 5 to 10 statute miles"};
  if (words.size() > 1 && words[0] == "OVR" && (words[1] == "MT" || words[1] == "MTNS")) {
    place = TMatch{2, "over the mountains", {}};
  }
  if (!place) return Direction(words);
  AppendOptional(*place, Direction, words);
  return place;
}

// Places one after the other, joined by AND or not: "N AND NE", "OHD AND
// DSNT W", "N NE" all read with "and" between.
TRead Location(TWords words) {
  TRead location = Place(words);
  if (!location) return std::nullopt;
  for (;;) {
    const std::size_t joiner = location->count < words.size() && words[location->count] == "AND";
    if (location->count + joiner >= words.size()) break;
    TRead next = Place(words.subspan(location->count + joiner));
    if (!next) break;
    location->count += joiner + next->count;
    location->reading += " and " + next->reading;
    AppendRule(location->why, next->why);
  }
  return location;
}

TRead Movement(TWords words) {
  if (words[0] == "STNRY") return TMatch{1, "stationary", {}};
  const bool moving = words[0] == "MOV";
  if (!moving && words[0] != "MOVD") return std::nullopt;
  TMatch movement{1, moving ? "moving" : "moved", {}};
  if (words.size() > 1 && words[1] == "LTL") return TMatch{2, movement.reading + " little", {}};
  AppendOptional(movement, Direction, words);
  return movement;
}

// AO1, AO2, with A for an observer's help; many stations key the O as a
// zero (A01, A02A), which means the same.
std::vector<std::string> StationTypes() {
  return {"AO1", "AO2", "A01", "A02", "AO1A", "AO2A", "A01A", "A02A"};
}

TRead StationType(TWords words) {
  const std::string_view word = words[0];
  if (word.size() < 3 || word.size() > 4 || word[0] != 'A' || (word[1] != 'O' && word[1] != '0') ||
      (word[2] != '1' && word[2] != '2') || (word.size() == 4 && word[3] != 'A')) {
    return std::nullopt;
  }
  std::string reading = word[2] == '1' ? "automated station without precipitation discriminator"
                                       : "automated station with precipitation discriminator";
  if (word.size() == 4) reading += " augmented by an observer";
  return TMatch{1, std::move(reading), {}};
}

constexpr std::array<TPair, 7> kSensorStatus = {{
    {"$", "maintenance check indicator"},
    {"TSNO", "thunderstorm information not available"},
    {"PWINO", "precipitation identifier sensor not available"},
    {"PNO", "precipitation amount not available"},
    {"FZRANO", "freezing rain sensor not available"},
    {"SLPNO", "sea level pressure not available"},
    {"RVRNO", "runway visual range system not available"},
}};

// The element whose second sensor VISNO and CHINO report out.
std::optional<std::string_view> SecondSensorElement(std::string_view word) {
  if (word == "VISNO") return "visibility";
  if (word == "CHINO") return "sky condition";
  return std::nullopt;
}

// VISNO and CHINO with the second sensor's runway or direction.
TRead SecondSensorStatus(TWords words) {
  const auto element = SecondSensorElement(words[0]);
  if (!element || words.size() < 2) return std::nullopt;
  std::string where;
  std::string why;
  if (auto runway = Runway(words[1])) {
    where = "at " + *runway;
    why = std::string(words[1]) + ": the runway of the second sensor";
  } else if (auto points = Points(words[1])) {
    where = std::move(*points);
    why = std::string(words[1]) + ": where the second sensor stands";
  } else {
    return std::nullopt;
  }
  return TMatch{2, std::string(*element) + " " + where + " not available", std::move(why)};
}

TRead SensorStatus(TWords words) {
  if (auto reading = Lookup(kSensorStatus, words[0])) return TMatch{1, std::string(*reading), {}};
  if (const auto element = SecondSensorElement(words[0])) {
    return TMatch{1, std::string(*element) + " at secondary location not available", {}};
  }
  return std::nullopt;
}

std::vector<std::string> SensorStatuses() {
  std::vector<std::string> groups = {"VISNO", "CHINO"};
  for (const auto& [code, reading] : kSensorStatus) groups.emplace_back(code);
  return groups;
}

constexpr std::string_view kSignRule = "sign digit 0 is zero or above, 1 below zero";

// The rule of a temperature's digits: "1015 is minus 1.5".
std::string TemperatureRule(std::string_view digits, const std::string& value) {
  return std::string(digits) + " is " + value;
}

// TsnTTTsnTTT, or Tsnttt alone when the dew point is missing.
TRead HourlyTemperature(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 5 && word.size() != 9) return std::nullopt;
  if (word[0] != 'T') return std::nullopt;
  const auto temperature = SignedTenths(word[1], word.substr(2, 3));
  if (!temperature) return std::nullopt;
  std::string reading = "hourly temperature " + *temperature;
  std::string why = std::string(kSignRule) + ", then tenths of a degree: " +
                    TemperatureRule(word.substr(1, 4), *temperature);
  if (word.size() == 9 && word.substr(5) != "////") {
    const auto dew_point = SignedTenths(word[5], word.substr(6, 3));
    if (!dew_point) return std::nullopt;
    reading += " dew point " + *dew_point;
    why += ", " + TemperatureRule(word.substr(5), *dew_point);
  }
  if (word.size() == 9 && word.substr(5) == "////") why += "; //// is a missing dew point";
  return TMatch{1, reading + " " + std::string(kCelsius.many), std::move(why)};
}

TRead SeaLevelPressureGroup(TWords words) {
  if (words[0].size() != 6 || !words[0].starts_with("SLP")) return std::nullopt;
  const std::string_view ppp = words[0].substr(3);
  const auto pressure = SeaLevelPressure(ppp);
  if (!pressure) return std::nullopt;
  const std::string why = std::string(ppp) +
                          (ppp[0] < '5' ? " is below 500, so 10 goes before it"
                                        : " is 500 or more, so 9 goes before it") +
                          "; the last digit is tenths";
  return TMatch{1, "sea level pressure " + *pressure + " " + std::string(kHectopascals.many), why};
}

// The characteristic of the 3-hour change, 0 to 8, in the handbook's words
// with rising and falling for increasing and decreasing, as the pressure
// remarks PRESRR and PRESFR say it, and each repeated word said once.
struct TTendency {
  std::string_view words;
  std::string_view net;  // where the pressure ends, against 3 hours before
};
constexpr std::array<TTendency, 9> kTendencies = {{
    {"rising then falling", "the same as or higher than 3 hours before"},
    {"rising then steady or rising more slowly", "higher than 3 hours before"},
    {"rising", "higher than 3 hours before"},
    {"falling or steady then rising or rising more rapidly", "higher than 3 hours before"},
    {"steady", "the same as 3 hours before"},
    {"falling then rising", "the same as or lower than 3 hours before"},
    {"falling then steady or falling more slowly", "lower than 3 hours before"},
    {"falling", "lower than 3 hours before"},
    {"steady or rising then falling or falling more rapidly", "lower than 3 hours before"},
}};

// The name "3 hour pressure tendency" gives way to "3 hour pressure" before
// the characteristic, which says that it is a tendency: the full name and
// the longest characteristic would not fit the answer label.
TRead PressureTendency(TWords words) {
  const std::string_view word = words[0];
  if (!IsDigits(word, 5) || word[0] != '5' || word[1] == '9') return std::nullopt;
  const TTendency& tendency = kTendencies[static_cast<std::size_t>(word[1] - '0')];
  const std::string change = *Decimal(word.substr(2), 1);
  const std::string why = "characteristic " + std::string(1, word[1]) + ": " +
                          std::string(tendency.words) + ", so " + std::string(tendency.net) + "; " +
                          std::string(word.substr(2)) + ": the change in tenths, " + change +
                          " hectopascals";
  return TMatch{
      1, "3 hour pressure " + std::string(tendency.words) + " " + WithUnit(change, kHectopascals),
      why};
}

// 1snTTT and 2snTTT: the highest and lowest temperature of the last 6 hours.
TRead SixHourTemperature(TWords words, char lead, std::string_view extreme) {
  const std::string_view word = words[0];
  if (word.size() != 5 || word[0] != lead) return std::nullopt;
  const auto temperature = SignedTenths(word[1], word.substr(2));
  if (!temperature) return std::nullopt;
  return TMatch{
      1, "6 hour " + std::string(extreme) + " temperature " + WithUnit(*temperature, kCelsius),
      std::string(1, lead) + ": the 6 hour " + std::string(extreme) + "; " +
          std::string(kSignRule) +
          ", then tenths of a degree: " + TemperatureRule(word.substr(1), *temperature)};
}

TRead SixHourMaximum(TWords words) { return SixHourTemperature(words, '1', "maximum"); }

TRead SixHourMinimum(TWords words) { return SixHourTemperature(words, '2', "minimum"); }

// 4snTTTsnTTT: the highest and lowest temperature of the last 24 hours. The
// minimum is named by its own word, after the maximum temperature as the
// dew point is after the temperature: with both values below zero, a
// second "temperature" would not fit the answer label.
TRead DayTemperatures(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 9 || word[0] != '4') return std::nullopt;
  const auto maximum = SignedTenths(word[1], word.substr(2, 3));
  const auto minimum = SignedTenths(word[5], word.substr(6, 3));
  if (!maximum || !minimum) return std::nullopt;
  return TMatch{1,
                "24 hour maximum temperature " + *maximum + " minimum " + *minimum + " " +
                    std::string(kCelsius.many),
                "4: the 24 hour maximum, then the minimum; " + std::string(kSignRule) +
                    ", then tenths of a degree: " + TemperatureRule(word.substr(1, 4), *maximum) +
                    ", " + TemperatureRule(word.substr(5), *minimum)};
}

// The rule of an amount in hundredths of an inch.
std::string AmountRule(std::string_view digits) {
  if (digits.find_first_not_of('/') == std::string_view::npos) {
    return std::string(digits) + ": an amount that could not be measured";
  }
  if (digits.find_first_not_of('0') == std::string_view::npos) {
    return std::string(digits) + ": less than a hundredth of an inch, a trace";
  }
  return std::string(digits) + ": hundredths of an inch";
}

// A letter or digit, then an amount in hundredths of an inch.
TRead Amount(std::string_view word, char lead, std::size_t digits, std::string_view name,
             std::string_view period) {
  if (word.size() != 1 + digits || word[0] != lead) return std::nullopt;
  const auto amount = Hundredths(word.substr(1));
  if (!amount) return std::nullopt;
  return TMatch{1, std::string(name) + " " + *amount,
                std::string(period) + "; " + AmountRule(word.substr(1))};
}

TRead HourlyPrecipitation(TWords words) {
  return Amount(words[0], 'P', 4, "hourly precipitation", "P: the past hour");
}

// 3 hours in the reports of 03, 09, 15 and 21 UTC, 6 in those of 00, 06,
// 12 and 18; the group itself does not say which.
TRead ThreeOrSixHourPrecipitation(TWords words) {
  return Amount(words[0], '6', 4, "3 or 6 hour precipitation",
                "6: the past 3 hours in the 03, 09, 15 and 21 UTC reports, 6 in the others");
}

TRead DayPrecipitation(TWords words) {
  return Amount(words[0], '7', 4, "24 hour precipitation", "7: the past 24 hours");
}

// I1nnn, I3nnn, I6nnn: ice on a flat surface in the last 1, 3 or 6 hours.
TRead IceAccretion(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 5 || word[0] != 'I' || (word[1] != '1' && word[1] != '3' && word[1] != '6')) {
    return std::nullopt;
  }
  const std::string hours(1, word[1]);
  return Amount(word.substr(1), word[1], 3, hours + " hour ice accretion",
                "I" + hours + ": the past " + (hours == "1" ? "hour" : hours + " hours"));
}

TRead SnowDepth(TWords words) {
  if (words[0].size() != 5 || !words[0].starts_with("4/")) return std::nullopt;
  const auto depth = Whole(words[0].substr(2));
  if (!depth) return std::nullopt;
  return TMatch{1, "snow depth on the ground " + WithUnit(*depth, kInches),
                std::string(words[0].substr(2)) + ": whole inches"};
}

// 933RRR: tenths of an inch of water in the snow on the ground.
TRead WaterEquivalent(TWords words) {
  if (words[0].size() != 6 || !words[0].starts_with("933")) return std::nullopt;
  const auto water = Decimal(words[0].substr(3), 1);
  if (!water) return std::nullopt;
  return TMatch{1, "water equivalent of snow on the ground " + WithUnit(*water, kInches),
                std::string(words[0].substr(3)) + ": tenths of an inch"};
}

TRead Sunshine(TWords words) {
  if (words[0].size() != 5 || !words[0].starts_with("98")) return std::nullopt;
  const auto minutes = Whole(words[0].substr(2));
  if (!minutes) return std::nullopt;
  return TMatch{1, "duration of sunshine " + WithUnit(*minutes, kMinutes),
                std::string(words[0].substr(2)) + ": minutes"};
}

// dddff(f)/(hh)mm: a direction in tens of degrees from 010 to 360, the
// speed, then the time.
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
  const std::string speed = *Whole(wind.substr(3));
  return TMatch{0, std::string(direction) + " at " + speed + " occurred " + *time,
                std::string(direction) + ": degrees true; " + std::string(wind.substr(3)) +
                    ": knots; " + TimeRule(time_digits)};
}

TRead PeakWind(TWords words) {
  if (words.size() < 2 || words[0] != "PK" || words[1] != "WND") return std::nullopt;
  if (words.size() > 2) {
    if (TRead value = PeakWindValue(words[2])) {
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

TRead TowerOrSurfaceVisibility(TWords words) {
  if (words.size() < 2 || words[1] != "VIS") return std::nullopt;
  std::string_view where;
  if (words[0] == "TWR") where = "tower visibility";
  if (words[0] == "SFC") where = "surface visibility";
  if (where.empty()) return std::nullopt;
  if (TRead size = Size(words.subspan(2))) {
    return TMatch{2 + size->count, std::string(where) + " " + Miles(size->reading),
                  size->reading + ": statute miles"};
  }
  return TMatch{2, std::string(where), {}};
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
  return TMatch{count, "variable between " + lowest + " and " + Miles(highest),
                "statute miles, V between the lowest and the highest"};
}

// VIS with a variable, sector or second-location value, or alone.
TRead Visibility(TWords words) {
  if (words[0] != "VIS") return std::nullopt;
  const TWords rest = words.subspan(1);
  if (!rest.empty()) {
    if (TRead variable = VariableSize(rest)) {
      return TMatch{1 + variable->count, "visibility " + variable->reading, variable->why};
    }
    if (auto points = Points(rest[0])) {
      if (TRead size = Size(rest.subspan(1))) {
        return TMatch{2 + size->count, "visibility " + *points + " " + Miles(size->reading),
                      std::string(rest[0]) + ": the sector; " + size->reading + ": statute miles"};
      }
    }
    if (TRead size = Size(rest); size && size->count < rest.size()) {
      if (auto runway = Runway(rest[size->count])) {
        return TMatch{2 + size->count, "visibility " + Miles(size->reading) + " at " + *runway,
                      size->reading + ": statute miles; " + std::string(rest[size->count]) +
                          ": the runway of the second sensor"};
      }
    }
  }
  return TMatch{1, "visibility", {}};
}

// The rule of a height in hundreds of feet: "005: hundreds of feet".
std::string HeightRule(std::string_view hhh) { return std::string(hhh) + ": hundreds of feet"; }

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

constexpr std::array<TPair, 4> kCovers = {
    {{"FEW", "few"}, {"SCT", "scattered"}, {"BKN", "broken"}, {"OVC", "overcast"}}};

// The rule of a layer's height.
std::string LayerHeightRule(std::string_view hhh) {
  return hhh == "000" ? std::string(hhh) + ": the surface" : HeightRule(hhh);
}

// A layer's height after its amount: "014" is "at 1400 feet", "000" "at the
// surface".
std::optional<std::string> LayerHeight(std::string_view hhh) {
  if (hhh == "000") return "at the surface";
  const auto height = HundredsOfFeet(hhh);
  if (!height) return std::nullopt;
  return "at " + WithUnit(*height, kFeet);
}

// BKN V OVC, BKN014 V OVC: a layer whose amount varies between two, the
// height, when given, after both.
TRead SkyCover(TWords words) {
  if (words.size() < 3 || words[1] != "V" || words[2].size() != 3) return std::nullopt;
  const auto first = Lookup(kCovers, words[0].substr(0, 3));
  const auto second = Lookup(kCovers, words[2]);
  if (!first || !second || *first == *second) return std::nullopt;
  std::string reading =
      "sky condition variable between " + std::string(*first) + " and " + std::string(*second);
  std::string why = "V: the layer's amount varies between the two";
  if (words[0].size() > 3) {
    const auto height = LayerHeight(words[0].substr(3));
    if (!height || words[0].size() != 6) return std::nullopt;
    Append(reading, *height);
    AppendRule(why, LayerHeightRule(words[0].substr(3)));
  }
  return TMatch{3, std::move(reading), std::move(why)};
}

// A cover on its own: "SCT".
TRead Cover(TWords words) {
  if (auto cover = Lookup(kCovers, words[0])) return TMatch{1, std::string(*cover), {}};
  return std::nullopt;
}

constexpr std::array<TPair, 3> kFrequencies = {
    {{"OCNL", "occasional"}, {"FRQ", "frequent"}, {"CONS", "continuous"}}};

constexpr std::array<TPair, 3> kFrequencyRules = {{{"OCNL", "OCNL: less than 1 flash a minute"},
                                                   {"FRQ", "FRQ: about 1 to 6 flashes a minute"},
                                                   {"CONS", "CONS: more than 6 flashes a minute"}}};

constexpr std::array<TPair, 4> kLightningTypes = {{{"IC", "in cloud"},
                                                   {"CC", "cloud to cloud"},
                                                   {"CG", "cloud to ground"},
                                                   {"CA", "cloud to air"}}};

// The letters after LTG, two for each type: "ICCG" is in cloud and cloud
// to ground.
std::optional<std::string> LightningTypes(std::string_view letters) {
  std::string reading;
  for (; !letters.empty(); letters.remove_prefix(2)) {
    const auto type = Lookup(kLightningTypes, letters.substr(0, 2));
    if (!type) return std::nullopt;
    Append(reading, reading.empty() ? "" : "and");
    Append(reading, *type);
  }
  return reading;
}

// "ICCG: IC in cloud, CG cloud to ground"; nothing without types.
std::string LightningTypesRule(std::string_view letters) {
  if (letters.empty()) return {};
  std::string rule = std::string(letters) + ":";
  for (std::size_t at = 0; at < letters.size(); at += 2) {
    const std::string_view type = letters.substr(at, 2);
    rule += (at == 0 ? " " : ", ") + std::string(type) + " " +
            std::string(*Lookup(kLightningTypes, type));
  }
  return rule;
}

TRead Lightning(TWords words) {
  std::size_t count = 0;
  TMatch lightning{0, {}, {}};
  if (auto frequency = Lookup(kFrequencies, words[0])) {
    lightning.reading = *frequency;
    lightning.why = *Lookup(kFrequencyRules, words[0]);
    count = 1;
  }
  if (count >= words.size() || !words[count].starts_with("LTG")) return std::nullopt;
  const auto types = LightningTypes(words[count].substr(3));
  if (!types) return std::nullopt;
  Append(lightning.reading, *types);
  Append(lightning.reading, "lightning");
  AppendRule(lightning.why, LightningTypesRule(words[count].substr(3)));
  lightning.count = count + 1;
  AppendOptional(lightning, Location, words);
  return lightning;
}

constexpr std::array<TPair, 8> kClouds = {{
    {"CB", "cumulonimbus"},
    {"CBMAM", "cumulonimbus mammatus"},
    {"TCU", "towering cumulus"},
    {"ACC", "altocumulus castellanus"},
    {"ACSL", "altocumulus standing lenticular"},
    {"SCSL", "stratocumulus standing lenticular"},
    {"CCSL", "cirrocumulus standing lenticular"},
    {"VIRGA", "virga"},
}};

// What a located remark is about: a cloud, virga, the mountains, a weather.
TRead Phenomenon(TWords words) {
  if (auto cloud = Lookup(kClouds, words[0])) return TMatch{1, std::string(*cloud), {}};
  const bool apparent = words[0] == "APRNT";
  const std::size_t rotor = apparent ? 1 : 0;
  if (words.size() > rotor + 1 && words[rotor] == "ROTOR" && words[rotor + 1] == "CLD") {
    return TMatch{rotor + 2, apparent ? "apparent rotor cloud" : "rotor cloud", {}};
  }
  if (words.size() > 1 && (words[0] == "MTNS" || words[0] == "MT") && words[1] == "OBSC") {
    return TMatch{2, "mountains obscured", {}};
  }
  return One(WeatherPhrase(words[0]));
}

// A cloud or weather, where it is and where it goes: "CB DSNT N MOV E".
TRead LocatedPhenomenon(TWords words) {
  TRead located = Phenomenon(words);
  if (!located) return std::nullopt;
  AppendOptional(*located, Location, words);
  AppendOptional(*located, Movement, words);
  return located;
}

// FU BKN020, FG SCT000: a layer of an obscuring weather, its amount and
// its height.
TRead Obscuration(TWords words) {
  if (words.size() < 2 || words[1].size() != 6) return std::nullopt;
  const auto weather = WeatherPhrase(words[0]);
  const auto cover = Lookup(kCovers, words[1].substr(0, 3));
  const auto height = LayerHeight(words[1].substr(3));
  if (!weather || !cover || !height || words[0].starts_with('-') || words[0].starts_with('+')) {
    return std::nullopt;
  }
  return TMatch{2, *weather + " layer " + std::string(*cover) + " " + *height,
                LayerHeightRule(words[1].substr(3))};
}

// The begin and end times after a weather or a tornadic activity: "B05E30",
// "E1420", each B or E with its time or without one.
struct TEvents {
  std::string reading;
  std::string why;
};
std::optional<TEvents> Events(std::string_view letters) {
  TEvents events;
  if (letters.empty()) return std::nullopt;
  while (!letters.empty()) {
    if (letters[0] != 'B' && letters[0] != 'E') return std::nullopt;
    Append(events.reading, letters[0] == 'B' ? "began" : "ended");
    letters.remove_prefix(1);
    const std::size_t digits = std::min(letters.find_first_not_of("0123456789"), letters.size());
    if (digits > 0) {
      const std::string_view time_digits = letters.substr(0, digits);
      const auto time = Time(time_digits);
      if (!time) return std::nullopt;
      Append(events.reading, *time);
      AppendRule(events.why, TimeRule(time_digits));
      letters.remove_prefix(digits);
    }
  }
  return events;
}

constexpr std::string_view kEventRule = "B began, E ended";

// Begin and end times of weather, chained: "RAB05E30SNB20E55" is rain
// began at 05 past the hour ended at 30 past the hour snow began ... A
// weather's letters come in pairs, so a B or E after a pair starts an event,
// never a code.
TRead BeginEnd(TWords words) {
  std::string_view word = words[0];
  std::string reading;
  std::string why(kEventRule);
  while (!word.empty()) {
    std::size_t letters = 0;
    while (letters + 2 <= word.size() && word[letters] != 'B' && word[letters] != 'E') {
      letters += 2;
    }
    const auto weather = letters == 0 ? std::nullopt : WeatherPhrase(word.substr(0, letters));
    if (!weather || letters >= word.size()) return std::nullopt;
    word.remove_prefix(letters);
    std::size_t events_end = 0;
    while (events_end < word.size()) {
      const char c = word[events_end];
      if (c != 'B' && c != 'E' && (c < '0' || c > '9')) break;
      ++events_end;
    }
    const auto events = Events(word.substr(0, events_end));
    if (!events) return std::nullopt;
    Append(reading, *weather);
    Append(reading, events->reading);
    AppendRule(why, events->why);
    word.remove_prefix(events_end);
  }
  return TMatch{1, std::move(reading), std::move(why)};
}

// TORNADO B13 6 NE, FUNNEL CLOUD B1315 E MOV NE, WATERSPOUT E10 3 S: the
// activity, when it began or ended, where it is and where it goes.
TRead TornadicActivity(TWords words) {
  std::size_t count = 1;
  std::string_view name;
  if (words[0] == "TORNADO") name = "tornado";
  if (words[0] == "WATERSPOUT") name = "waterspout";
  if (words.size() > 1 && words[0] == "FUNNEL" && words[1] == "CLOUD") {
    name = "funnel cloud";
    count = 2;
  }
  if (name.empty()) return std::nullopt;
  TMatch activity{count, std::string(name), {}};
  if (count < words.size()) {
    if (const auto events = Events(words[count])) {
      Append(activity.reading, events->reading);
      activity.why = std::string(kEventRule);
      AppendRule(activity.why, events->why);
      ++activity.count;
    }
  }
  AppendOptional(activity, Location, words);
  AppendOptional(activity, Movement, words);
  return activity;
}

// GR with a size: the largest hailstones, in inches.
TRead Hailstones(TWords words) {
  if (words[0] != "GR") return std::nullopt;
  TRead size = words.size() > 1 ? Size(words.subspan(1)) : std::nullopt;
  if (!size) return std::nullopt;
  return TMatch{1 + size->count, "largest hailstones " + WithUnit(size->reading, kInches),
                size->reading + ": inches"};
}

// SNINCR 2/10: 2 inches in the past hour, 10 on the ground.
TRead SnowIncrease(TWords words) {
  if (words[0] != "SNINCR") return std::nullopt;
  TMatch increase{1, "snow increasing rapidly", {}};
  if (words.size() > 1) {
    const std::size_t stroke = words[1].find('/');
    if (stroke != std::string_view::npos) {
      const auto hour = Whole(words[1].substr(0, stroke));
      const auto depth = Whole(words[1].substr(stroke + 1));
      if (hour && depth) {
        increase = {2,
                    increase.reading + " " + WithUnit(*hour, kInches) + " in the past hour " +
                        WithUnit(*depth, kInches) + " on the ground",
                    "before the stroke the inches of the past hour, after it the depth on the "
                    "ground"};
      }
    }
  }
  return increase;
}

// Whether the remark's words, split at single spaces, start words.
std::optional<std::size_t> WordsMatch(std::string_view remark, TWords words) {
  std::size_t count = 0;
  for (std::size_t start = 0; start <= remark.size(); ++count) {
    const std::size_t end = std::min(remark.find(' ', start), remark.size());
    if (count >= words.size() || words[count] != remark.substr(start, end - start)) {
      return std::nullopt;
    }
    start = end + 1;
  }
  return count;
}

// The codes of a table: the groups of a kind that never change.
template <std::size_t N>
std::vector<std::string> CodesOf(const std::array<TPair, N>& table) {
  std::vector<std::string> codes;
  for (const auto& [code, reading] : table) codes.emplace_back(code);
  return codes;
}

template <std::size_t N>
TRead FirstOf(const std::array<TPair, N>& table, TWords words) {
  for (const auto& [remark, reading] : table) {
    if (auto count = WordsMatch(remark, words)) return TMatch{*count, std::string(reading), {}};
  }
  return std::nullopt;
}

constexpr std::array<TPair, 2> kPressureChanges = {
    {{"PRESRR", "pressure rising rapidly"}, {"PRESFR", "pressure falling rapidly"}}};

std::vector<std::string> FrontalPassages() { return {"FROPA"}; }

TRead FrontalPassage(TWords words) {
  return words[0] == "FROPA" ? TRead(TMatch{1, "frontal passage", {}}) : std::nullopt;
}

constexpr std::array<TPair, 3> kReportMarkers = {{
    {"NOSPECI", "no speci reports are taken at the station"},
    {"FIRST", "first observation after a break in coverage at a manual station"},
    {"LAST", "last observation before a break in coverage at a manual station"},
}};

constexpr std::array<TPair, 4> kEstimatedData = {{
    {"WND DATA ESTMD", "wind data estimated"},
    {"ALSTG/SLP ESTMD", "altimeter setting and sea level pressure estimated"},
    {"ALSTG ESTMD", "altimeter setting estimated"},
    {"SLP ESTMD", "sea level pressure estimated"},
}};

constexpr std::array<TPair, 2> kOtherRemarks = {
    {{"ACFT MSHP", "aircraft mishap"}, {"BINOVC", "breaks in overcast"}}};

// Code-book forms that are not the one form of a kind: the ice accretion
// kind has three, and no kind reads cloud types, which need the
// international tables.
constexpr std::array<TPair, 4> kOtherCodeBookForms = {{{"I1nnn", "1 hour ice accretion"},
                                                       {"I3nnn", "3 hour ice accretion"},
                                                       {"I6nnn", "6 hour ice accretion"},
                                                       {"8/CLCMCH", "cloud types"}}};

// A code-book form reads as the name of the kind it is the form of.
TRead CodeBookForm(TWords words) {
  for (const TKind& kind : Kinds()) {
    if (!kind.code_book.empty() && words[0] == kind.code_book) {
      return TMatch{1, std::string(kind.name), {}};
    }
  }
  return FirstOf(kOtherCodeBookForms, words);
}

// Contractions met on their own; last, as each also begins longer remarks.
constexpr std::array<TPair, 15> kContractions = {{
    {"TWR", "tower"},
    {"SFC", "surface"},
    {"V", "variable"},
    {"RWY", "runway"},
    {"RVR", "runway visual range"},
    {"OCNL", "occasional"},
    {"FRQ", "frequent"},
    {"CONS", "continuous"},
    {"PCPN", "precipitation"},
    {"CLD", "cloud"},
    {"MT", "mountains"},
    {"OVR", "over"},
    {"APRNT", "apparent"},
    {"INTMT", "intermittent"},
    {"FT", "feet"},
}};

// The reader and the groups of a kind that is one table of fixed remarks.
template <const auto& table>
TRead ReadTable(TWords words) {
  return FirstOf(table, words);
}

template <const auto& table>
std::vector<std::string> TableCodes() {
  return CodesOf(table);
}

std::vector<std::string> Movements() { return {"MOV", "MOVD", "MOV LTL", "STNRY"}; }

std::vector<std::string> Locations() { return {"DSNT", "OHD", "VC", "ALQDS"}; }

// The codes of every kind's code-book form, and the other forms.
std::vector<std::string> CodeBookForms();

// The share of a kind too rare to be counted in real reports, a few in a
// hundred thousand groups, so that a large set still asks it.
constexpr double kRare = 0.005;

// The kinds, the most frequent in real reports first. A kind whose first
// word could also be read alone (VIS, CIG, GR, PK WND, FU) comes before the
// kind that reads it alone.
constexpr TKind kKinds[] = {
    {"station type", "",
     "automated station without precipitation discriminator for AO1, with precipitation "
     "discriminator for AO2, A01 and A02 alike; a last A adds: augmented by an observer",
     "AO2A", StationType, nullptr, 0, StationTypes},
    {"hourly temperature and dew point", "TsnT'T'T'snT'dT'dT'd",
     "hourly temperature, the temperature, dew point and the dew point, then degrees celsius; "
     "without a dew point only the temperature",
     "T00261015", HourlyTemperature, MakeHourlyTemperature, 23.61, nullptr},
    {"sea level pressure", "SLPppp",
     "sea level pressure, the pressure with its 9 or 10 in front, then hectopascals", "SLP982",
     SeaLevelPressureGroup, MakeSeaLevelPressure, 16.36, nullptr},
    {"3 hour pressure tendency", "5appp",
     "3 hour pressure (the name without tendency, which the characteristic says, so that the "
     "longest fit the answer's label), the characteristic, the change, then hectopascals; the "
     "characteristic is "
     "0 rising then falling, 1 rising then steady or rising more slowly, 2 rising, 3 falling or "
     "steady then rising or rising more rapidly, 4 steady, 5 falling then rising, 6 falling then "
     "steady or falling more slowly, 7 falling, 8 steady or rising then falling or falling more "
     "rapidly: the handbook's table with rising and falling for increasing and decreasing, as "
     "PRESRR and PRESFR say it",
     "58003", PressureTendency, MakePressureTendency, 4.77, nullptr},
    {"second sensor status", "",
     "visibility or sky condition, at and the runway or the direction, then not available",
     "VISNO RWY06", SecondSensorStatus, MakeSecondSensorStatus, 0.04, nullptr},
    {"sensor status", "",
     "what is out, then not available: TSNO thunderstorm information not available; the "
     "maintenance check indicator for $",
     "VISNO", SensorStatus, nullptr, 0, SensorStatuses},
    {"6 hour maximum temperature", "1snTxTxTx",
     "6 hour maximum temperature, the temperature, then degrees celsius", "10142", SixHourMaximum,
     MakeSixHourMaximum, 2.91, nullptr},
    {"6 hour minimum temperature", "2snTnTnTn",
     "6 hour minimum temperature, the temperature, then degrees celsius", "21001", SixHourMinimum,
     MakeSixHourMinimum, 2.91, nullptr},
    {"hourly precipitation", "Prrrr",
     "hourly precipitation, then the amount in inches, trace or indeterminate", "P0009",
     HourlyPrecipitation, MakeHourlyPrecipitation, 2.07, nullptr},
    {"peak wind", "",
     "peak wind, the direction, at, the speed, occurred and the time: a two-digit time is at "
     "mm past the hour, a four-digit one at hhmm",
     "PK WND 28045/15", PeakWind, MakePeakWind, 1.23, nullptr},
    {"begin and end of weather", "",
     "the weather, then began or ended and the time of each event, in the order coded", "RAB05E30",
     BeginEnd, MakeBeginEnd, 1.49, nullptr},
    {"lightning", "", "the frequency, the types, lightning, then where it is, places joined by and",
     "FRQ LTGICCG DSNT N NE", Lightning, MakeLightning, 1.63, nullptr},
    {"3 or 6 hour precipitation", "6RRRR",
     "3 or 6 hour precipitation, then the amount in inches, trace or indeterminate", "60217",
     ThreeOrSixHourPrecipitation, MakeThreeOrSixHourPrecipitation, 0.73, nullptr},
    {"ceiling", "",
     "ceiling variable between the lowest and the highest height in feet, or ceiling, the "
     "height in feet, at and the runway",
     "CIG 005V010", Ceiling, MakeCeiling, 0.20, nullptr},
    {"24 hour maximum and minimum temperature", "4snTxTxTxsnTnTnTn",
     "24 hour maximum temperature, the maximum, minimum, the minimum, then degrees celsius; the "
     "minimum is named by its word alone, as the dew point is, so that two values below zero "
     "fit the answer's label",
     "401120084", DayTemperatures, MakeDayTemperatures, 0.14, nullptr},
    {"wind shift", "", "wind shift, the time, then due to frontal passage for FROPA",
     "WSHFT 30 FROPA", WindShift, MakeWindShift, 0.12, nullptr},
    {"pressure rising or falling rapidly", "", "pressure rising rapidly or falling rapidly",
     "PRESFR", ReadTable<kPressureChanges>, nullptr, 0, TableCodes<kPressureChanges>},
    {"frontal passage", "", "frontal passage, alone or after a wind shift", "FROPA", FrontalPassage,
     nullptr, 0, FrontalPassages},
    {"report markers", "",
     "for FIRST and LAST: first observation after, or last observation before, a break in "
     "coverage at a manual station; for NOSPECI: no speci reports are taken at the station",
     "LAST", ReadTable<kReportMarkers>, nullptr, 0, TableCodes<kReportMarkers>},
    {"estimated data", "", "what was estimated, then estimated", "WND DATA ESTMD",
     ReadTable<kEstimatedData>, nullptr, 0, TableCodes<kEstimatedData>},
    {"other remarks", "", "aircraft mishap for ACFT MSHP, breaks in overcast for BINOVC", "BINOVC",
     ReadTable<kOtherRemarks>, nullptr, 0, TableCodes<kOtherRemarks>},
    {"code-book form", "", "the name of the group it is the form of", "5appp", CodeBookForm,
     nullptr, 0, CodeBookForms},
    {"hailstones", "", "largest hailstones, then the size in inches", "GR 1 3/4", Hailstones,
     MakeHailstones, kRare, nullptr},
    {"tornadic activity", "",
     "tornado, funnel cloud or waterspout, began or ended and the time, the distance in "
     "statute miles and the direction, then moving and the direction",
     "TORNADO B13 6 NE", TornadicActivity, MakeTornadicActivity, kRare, nullptr},
    {"obscuration", "", "the weather, layer, the amount, then at and the height in feet",
     "FU BKN020", Obscuration, MakeObscuration, kRare, nullptr},
    {"cloud or weather and where it is", "",
     "the cloud or weather, where it is (a distance in statute miles before a direction), then "
     "moving and the direction",
     "TS 8SE MOV NE", LocatedPhenomenon, MakeLocatedPhenomenon, 0.28, nullptr},
    {"visibility", "",
     "visibility variable between the lowest and the highest, visibility and the sector, or "
     "visibility, the size, at and the runway; sizes in statute miles",
     "VIS 1/2V2", Visibility, MakeVisibility, 0.05, nullptr},
    {"tower or surface visibility", "",
     "tower visibility or surface visibility, then the size in statute miles", "TWR VIS 1 1/2",
     TowerOrSurfaceVisibility, MakeTowerOrSurfaceVisibility, kRare, nullptr},
    {"ice accretion", "", "1, 3 or 6 hour ice accretion, then the amount in inches or trace",
     "I1001", IceAccretion, MakeIceAccretion, 0.04, nullptr},
    {"variable sky condition", "",
     "sky condition variable between the two amounts, then the height when given", "BKN014 V OVC",
     SkyCover, MakeSkyCondition, 0.03, nullptr},
    {"24 hour precipitation", "7RRRR",
     "24 hour precipitation, then the amount in inches, trace or indeterminate", "70125",
     DayPrecipitation, MakeDayPrecipitation, kRare, nullptr},
    {"snow depth", "4/sss", "snow depth on the ground, then the depth in inches", "4/021",
     SnowDepth, MakeSnowDepth, kRare, nullptr},
    {"snow increasing rapidly", "",
     "snow increasing rapidly, the inches in the past hour, then the inches on the ground",
     "SNINCR 2/10", SnowIncrease, MakeSnowIncrease, kRare, nullptr},
    {"water equivalent of snow", "933RRR",
     "water equivalent of snow on the ground, then the water in inches", "933036", WaterEquivalent,
     MakeWaterEquivalent, kRare, nullptr},
    {"duration of sunshine", "98mmm", "duration of sunshine, then the minutes", "98096", Sunshine,
     MakeSunshine, kRare, nullptr},
    {"sky cover", "", "few, scattered, broken or overcast", "SCT", Cover, nullptr, 0,
     TableCodes<kCovers>},
    {"movement", "", "moving or moved and the direction, moving little, or stationary", "MOV LTL",
     Movement, nullptr, 0, Movements},
    {"location", "", "where, places joined by and", "DSNT NW", Location, nullptr, 0, Locations},
    {"contraction", "", "the word it stands for: TWR tower, SFC surface, V variable", "RVR",
     ReadTable<kContractions>, nullptr, 0, TableCodes<kContractions>},
};

std::vector<std::string> CodeBookForms() {
  std::vector<std::string> forms = CodesOf(kOtherCodeBookForms);
  for (const TKind& kind : kKinds) {
    if (!kind.code_book.empty()) forms.emplace_back(kind.code_book);
  }
  return forms;
}

}  // namespace

std::span<const TKind> Kinds() { return kKinds; }

const TKind* KindNamed(std::string_view name) {
  const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [name](const TKind& k) { return k.name == name; });
  return kind == std::end(kKinds) ? nullptr : &*kind;
}

}  // namespace Remarks
