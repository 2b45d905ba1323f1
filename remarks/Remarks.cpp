// The kinds of remark group, each a reader of the words at the front of the
// rest of a section, tried in the order of the table at the bottom: the most
// frequent kinds first, and a kind that takes values before the bare word
// that names it.
// SPDX-License-Identifier: MIT
#include "Remarks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "Wording.h"

namespace Remarks {
namespace {

using TWords = std::span<const std::string_view>;

// How many words a kind took from the front of the rest, and their reading.
struct TMatch {
  std::size_t count;
  std::string reading;
};
using TRead = std::optional<TMatch>;
using TReader = TRead (*)(TWords words);

TRead One(std::optional<std::string> reading) {
  if (!reading) return std::nullopt;
  return TMatch{1, std::move(*reading)};
}

// Adds what an optional reader takes after match: a location after a cloud,
// a movement after the location.
void AppendOptional(TMatch& match, TReader reader, TWords words) {
  if (match.count >= words.size()) return;
  if (TRead more = reader(words.subspan(match.count))) {
    match.count += more->count;
    Append(match.reading, more->reading);
  }
}

// Whether word is the fraction that ends a mixed number ("1 1/2").
bool IsFraction(std::string_view word) {
  return word.find('/') != std::string_view::npos && SizeWord(word) && !word.starts_with('M');
}

// A size as the code writes it, in one word or two: "2", "1/2", "1 1/2".
TRead Size(TWords words) {
  if (words.empty()) return std::nullopt;
  auto size = SizeWord(words[0]);
  if (!size) return std::nullopt;
  if (IsDigits(words[0]) && words.size() > 1 && IsFraction(words[1])) {
    return TMatch{2, *size + " " + std::string(words[1])};
  }
  return TMatch{1, std::move(*size)};
}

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

// Points, a range over three words ("E THRU SW") or all quadrants.
TRead Direction(TWords words) {
  if (words.empty()) return std::nullopt;
  if (words[0] == "ALQDS") return TMatch{1, "all quadrants"};
  auto from = Points(words[0]);
  if (!from) return std::nullopt;
  if (words.size() > 2 && words[1] == "THRU") {
    if (auto to = Points(words[2])) return TMatch{3, *from + " through " + *to};
  }
  return TMatch{1, std::move(*from)};
}

// One place: overhead, distant or in the vicinity with an optional
// direction, over the mountains, or a direction alone.
TRead Place(TWords words) {
  if (words.empty()) return std::nullopt;
  if (words[0] == "OHD") return TMatch{1, "overhead"};
  std::optional<TMatch> place;
  if (words[0] == "DSNT") place = TMatch{1, "distant"};
  if (words[0] == "VC") place = TMatch{1, "in the vicinity"};
  if (words.size() > 1 && words[0] == "OVR" && (words[1] == "MT" || words[1] == "MTNS")) {
    place = TMatch{2, "over the mountains"};
  }
  if (!place) return Direction(words);
  AppendOptional(*place, Direction, words);
  return place;
}

// Places joined by AND: "N AND NE", "OHD AND DSNT W".
TRead Location(TWords words) {
  TRead location = Place(words);
  if (!location) return std::nullopt;
  while (location->count + 1 < words.size() && words[location->count] == "AND") {
    TRead next = Place(words.subspan(location->count + 1));
    if (!next) break;
    location->count += 1 + next->count;
    location->reading += " and " + next->reading;
  }
  return location;
}

TRead Movement(TWords words) {
  if (words[0] == "STNRY") return TMatch{1, "stationary"};
  const bool moving = words[0] == "MOV";
  if (!moving && words[0] != "MOVD") return std::nullopt;
  TMatch movement{1, moving ? "moving" : "moved"};
  if (words.size() > 1 && words[1] == "LTL") return TMatch{2, movement.reading + " little"};
  AppendOptional(movement, Direction, words);
  return movement;
}

// AO1, AO2, with A for an observer's help; many stations key the O as a
// zero (A01, A02A), which means the same.
TRead StationType(TWords words) {
  const std::string_view word = words[0];
  if (word.size() < 3 || word.size() > 4 || word[0] != 'A' || (word[1] != 'O' && word[1] != '0') ||
      (word[2] != '1' && word[2] != '2') || (word.size() == 4 && word[3] != 'A')) {
    return std::nullopt;
  }
  std::string reading = word[2] == '1' ? "automated station without precipitation discriminator"
                                       : "automated station with precipitation discriminator";
  if (word.size() == 4) reading += " augmented by observer";
  return TMatch{1, std::move(reading)};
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

// VISNO and CHINO name the second sensor's place when they can.
TRead SecondSensorStatus(TWords words) {
  std::string_view element;
  if (words[0] == "VISNO") element = "visibility";
  if (words[0] == "CHINO") element = "sky condition";
  if (element.empty()) return std::nullopt;
  std::string where = "at secondary location";
  std::size_t count = 1;
  if (words.size() > 1) {
    if (auto runway = Runway(words[1])) {
      where = "at " + *runway;
      count = 2;
    } else if (auto points = Points(words[1])) {
      where = std::move(*points);
      count = 2;
    }
  }
  return TMatch{count, std::string(element) + " " + where + " not available"};
}

TRead SensorStatus(TWords words) {
  if (auto reading = Lookup(kSensorStatus, words[0])) return TMatch{1, std::string(*reading)};
  return SecondSensorStatus(words);
}

// TsnTTTsnTTT, or Tsnttt alone when the dew point is missing.
TRead HourlyTemperature(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 5 && word.size() != 9) return std::nullopt;
  if (word[0] != 'T') return std::nullopt;
  const auto temperature = SignedTenths(word[1], word.substr(2, 3));
  if (!temperature) return std::nullopt;
  std::string reading = "temperature " + *temperature;
  if (word.size() == 9 && word.substr(5) != "////") {
    const auto dew_point = SignedTenths(word[5], word.substr(6, 3));
    if (!dew_point) return std::nullopt;
    reading += " dew point " + *dew_point;
  }
  return TMatch{1, reading + " " + std::string(kCelsius.many)};
}

TRead SeaLevelPressureGroup(TWords words) {
  if (words[0].size() != 6 || !words[0].starts_with("SLP")) return std::nullopt;
  const auto pressure = SeaLevelPressure(words[0].substr(3));
  if (!pressure) return std::nullopt;
  return TMatch{1, "sea level pressure " + *pressure + " " + std::string(kHectopascals.many)};
}

// The characteristic of the 3-hour change, 0 to 8: higher for 0 to 3, the
// same for 4, lower for 5 to 8, in the shortest words that keep each meaning.
// Increasing and decreasing stand alone for 2 and 7, which cover a steady
// and an unsteady change alike.
constexpr std::array<std::string_view, 9> kTendencies = {
    "increasing then decreasing",
    "increasing then steady or increasing more slowly",
    "increasing",
    "decreasing or steady then increasing or increasing faster",
    "steady",
    "decreasing then increasing",
    "decreasing then steady or decreasing more slowly",
    "decreasing",
    "steady or increasing then decreasing or decreasing faster",
};

TRead PressureTendency(TWords words) {
  const std::string_view word = words[0];
  if (!IsDigits(word, 5) || word[0] != '5' || word[1] == '9') return std::nullopt;
  const std::string_view tendency = kTendencies[static_cast<std::size_t>(word[1] - '0')];
  return TMatch{1, "3 hour pressure " + std::string(tendency) + " " + *Decimal(word.substr(2), 1) +
                       " " + std::string(kHectopascals.many)};
}

// 1snTTT and 2snTTT: the highest and lowest temperature of the last 6 hours.
TRead SixHourTemperature(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 5 || (word[0] != '1' && word[0] != '2')) return std::nullopt;
  const auto temperature = SignedTenths(word[1], word.substr(2));
  if (!temperature) return std::nullopt;
  const std::string_view extreme = word[0] == '1' ? "maximum" : "minimum";
  return TMatch{
      1, "6 hour " + std::string(extreme) + " temperature " + WithUnit(*temperature, kCelsius)};
}

// 4snTTTsnTTT: the highest and lowest temperature of the last 24 hours.
TRead DayTemperatures(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 9 || word[0] != '4') return std::nullopt;
  const auto maximum = SignedTenths(word[1], word.substr(2, 3));
  const auto minimum = SignedTenths(word[5], word.substr(6, 3));
  if (!maximum || !minimum) return std::nullopt;
  return TMatch{
      1, "24 hour maximum " + *maximum + " minimum " + *minimum + " " + std::string(kCelsius.many)};
}

// A letter or digit, then an amount in hundredths of an inch.
TRead Amount(std::string_view word, char lead, std::size_t digits, std::string_view name) {
  if (word.size() != 1 + digits || word[0] != lead) return std::nullopt;
  const auto amount = Hundredths(word.substr(1));
  if (!amount) return std::nullopt;
  return TMatch{1, std::string(name) + " " + *amount};
}

TRead HourlyPrecipitation(TWords words) { return Amount(words[0], 'P', 4, "1 hour precipitation"); }

// 3 hours in the reports of 03, 09, 15 and 21 UTC, 6 in those of 00, 06,
// 12 and 18; the group itself does not say which.
TRead ThreeOrSixHourPrecipitation(TWords words) {
  return Amount(words[0], '6', 4, "3 or 6 hour precipitation");
}

TRead DayPrecipitation(TWords words) { return Amount(words[0], '7', 4, "24 hour precipitation"); }

// I1nnn, I3nnn, I6nnn: ice on a flat surface in the last 1, 3 or 6 hours.
TRead IceAccretion(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 5 || word[0] != 'I' || (word[1] != '1' && word[1] != '3' && word[1] != '6')) {
    return std::nullopt;
  }
  return Amount(word.substr(1), word[1], 3, std::string(1, word[1]) + " hour ice accretion");
}

TRead SnowDepth(TWords words) {
  if (words[0].size() != 5 || !words[0].starts_with("4/")) return std::nullopt;
  const auto depth = Whole(words[0].substr(2));
  if (!depth) return std::nullopt;
  return TMatch{1, "snow depth on the ground " + WithUnit(*depth, kInches)};
}

// 933RRR: tenths of an inch of water in the snow on the ground.
TRead WaterEquivalent(TWords words) {
  if (words[0].size() != 6 || !words[0].starts_with("933")) return std::nullopt;
  const auto water = Decimal(words[0].substr(3), 1);
  if (!water) return std::nullopt;
  return TMatch{1, "water equivalent of snow on the ground " + WithUnit(*water, kInches)};
}

TRead Sunshine(TWords words) {
  if (words[0].size() != 5 || !words[0].starts_with("98")) return std::nullopt;
  const auto minutes = Whole(words[0].substr(2));
  if (!minutes) return std::nullopt;
  return TMatch{1, "duration of sunshine " + WithUnit(*minutes, kMinutes)};
}

// dddff(f)/(hh)mm: direction and speed as spoken, then the time.
std::optional<std::string> PeakWindValue(std::string_view value) {
  const std::size_t stroke = value.find('/');
  if (stroke != 5 && stroke != 6) return std::nullopt;
  const std::string_view wind = value.substr(0, stroke);
  const auto time = Time(value.substr(stroke + 1));
  if (!IsDigits(wind) || !time) return std::nullopt;
  return std::string(wind.substr(0, 3)) + " at " + *Whole(wind.substr(3)) + " occurred " + *time;
}

TRead PeakWind(TWords words) {
  if (words.size() < 2 || words[0] != "PK" || words[1] != "WND") return std::nullopt;
  if (words.size() > 2) {
    if (auto value = PeakWindValue(words[2])) return TMatch{3, "peak wind " + *value};
  }
  return TMatch{2, "peak wind"};
}

TRead WindShift(TWords words) {
  if (words[0] != "WSHFT") return std::nullopt;
  TMatch shift{1, "wind shift"};
  if (words.size() > 1) {
    if (auto time = Time(words[1])) {
      Append(shift.reading, *time);
      ++shift.count;
    }
  }
  if (shift.count < words.size() && words[shift.count] == "FROPA") {
    Append(shift.reading, "due to frontal passage");
    ++shift.count;
  }
  return shift;
}

std::string Miles(const std::string& size) { return WithUnit(size, kStatuteMiles); }

TRead TowerOrSurfaceVisibility(TWords words) {
  if (words.size() < 2 || words[1] != "VIS") return std::nullopt;
  std::string_view where;
  if (words[0] == "TWR") where = "tower visibility";
  if (words[0] == "SFC") where = "surface visibility";
  if (where.empty()) return std::nullopt;
  if (TRead size = Size(words.subspan(2)))
    return TMatch{2 + size->count, std::string(where) + " " + Miles(size->reading)};
  return TMatch{2, std::string(where)};
}

// "1/2V2", "1 1/2V2", "3/4V1 1/2": a lowest and a highest size with a V
// between, over one to three words.
TRead VariableSize(TWords words) {
  std::size_t count = 0;
  std::string lowest;
  if (words.size() > 1 && IsDigits(words[0]) && words[1].find('V') != std::string_view::npos) {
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
  if (IsDigits(high) && count < words.size() && IsFraction(words[count])) {
    Append(highest, words[count++]);
  }
  return TMatch{count, "variable between " + lowest + " and " + Miles(highest)};
}

// VIS with a variable, sector or second-location value, or alone.
TRead Visibility(TWords words) {
  if (words[0] != "VIS") return std::nullopt;
  const TWords rest = words.subspan(1);
  if (!rest.empty()) {
    if (TRead variable = VariableSize(rest)) {
      return TMatch{1 + variable->count, "visibility " + variable->reading};
    }
    if (auto points = Points(rest[0])) {
      if (TRead size = Size(rest.subspan(1))) {
        return TMatch{2 + size->count, "visibility " + *points + " " + Miles(size->reading)};
      }
    }
    if (TRead size = Size(rest); size && size->count < rest.size()) {
      if (auto runway = Runway(rest[size->count])) {
        return TMatch{2 + size->count, "visibility " + Miles(size->reading) + " at " + *runway};
      }
    }
  }
  return TMatch{1, "visibility"};
}

TRead Ceiling(TWords words) {
  if (words[0] != "CIG") return std::nullopt;
  if (words.size() > 1) {
    const std::string_view value = words[1];
    if (value.size() == 7 && value[3] == 'V') {
      const auto low = HundredsOfFeet(value.substr(0, 3));
      const auto high = HundredsOfFeet(value.substr(4));
      if (low && high) {
        return TMatch{2, "ceiling variable between " + *low + " and " + WithUnit(*high, kFeet)};
      }
    }
    const auto height = HundredsOfFeet(value);
    if (height && words.size() > 2) {
      if (auto runway = Runway(words[2])) {
        return TMatch{3, "ceiling " + WithUnit(*height, kFeet) + " at " + *runway};
      }
    }
  }
  return TMatch{1, "ceiling"};
}

constexpr std::array<TPair, 4> kCovers = {
    {{"FEW", "few"}, {"SCT", "scattered"}, {"BKN", "broken"}, {"OVC", "overcast"}}};

// A layer's amount, with its height when it has one: "BKN014".
std::optional<std::string> Layer(std::string_view word) {
  const auto cover = Lookup(kCovers, word.substr(0, 3));
  if (!cover) return std::nullopt;
  if (word.size() == 3) return std::string(*cover);
  const auto height = HundredsOfFeet(word.substr(3));
  if (!height) return std::nullopt;
  return std::string(*cover) + " at " + WithUnit(*height, kFeet);
}

// BKN V OVC: a layer whose amount varies; a layer's amount alone.
TRead SkyCover(TWords words) {
  const auto first = Layer(words[0]);
  if (!first) return std::nullopt;
  if (words.size() > 2 && words[1] == "V") {
    if (auto second = Layer(words[2])) return TMatch{3, *first + " variable " + *second};
  }
  if (words[0].size() != 3) return std::nullopt;
  return TMatch{1, *first};
}

constexpr std::array<TPair, 3> kFrequencies = {
    {{"OCNL", "occasional"}, {"FRQ", "frequent"}, {"CONS", "continuous"}}};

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

TRead Lightning(TWords words) {
  std::size_t count = 0;
  std::string reading;
  if (auto frequency = Lookup(kFrequencies, words[0])) {
    reading = *frequency;
    count = 1;
  }
  if (count >= words.size() || !words[count].starts_with("LTG")) return std::nullopt;
  const auto types = LightningTypes(words[count].substr(3));
  if (!types) return std::nullopt;
  Append(reading, *types);
  Append(reading, "lightning");
  TMatch lightning{count + 1, std::move(reading)};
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
  if (auto cloud = Lookup(kClouds, words[0])) return TMatch{1, std::string(*cloud)};
  const bool apparent = words[0] == "APRNT";
  const std::size_t rotor = apparent ? 1 : 0;
  if (words.size() > rotor + 1 && words[rotor] == "ROTOR" && words[rotor + 1] == "CLD") {
    return TMatch{rotor + 2, apparent ? "apparent rotor cloud" : "rotor cloud"};
  }
  if (words.size() > 1 && (words[0] == "MTNS" || words[0] == "MT") && words[1] == "OBSC") {
    return TMatch{2, "mountains obscured"};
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

// Begin and end times of weather, chained: "RAB05E30SNB20E55" is rain
// began at 05 ended at 30 snow began at 20 ended at 55. A weather's letters
// come in pairs, so a B or E after a pair starts an event, never a code.
std::optional<std::string> BeginEndChain(std::string_view word) {
  std::string reading;
  bool any_event = false;
  while (!word.empty()) {
    std::size_t letters = 0;
    while (letters + 2 <= word.size() && word[letters] != 'B' && word[letters] != 'E') {
      letters += 2;
    }
    const auto weather = letters == 0 ? std::nullopt : WeatherPhrase(word.substr(0, letters));
    if (!weather || letters >= word.size()) return std::nullopt;
    Append(reading, *weather);
    word.remove_prefix(letters);
    while (!word.empty() && (word[0] == 'B' || word[0] == 'E')) {
      Append(reading, word[0] == 'B' ? "began" : "ended");
      word.remove_prefix(1);
      const std::size_t digits = std::min(word.find_first_not_of("0123456789"), word.size());
      if (digits > 0) {
        const auto time = Time(word.substr(0, digits));
        if (!time) return std::nullopt;
        Append(reading, *time);
        word.remove_prefix(digits);
      }
      any_event = true;
    }
  }
  if (!any_event) return std::nullopt;
  return reading;
}

TRead BeginEnd(TWords words) { return One(BeginEndChain(words[0])); }

// GR with a size: the largest hailstones, in inches.
TRead Hailstones(TWords words) {
  if (words[0] != "GR") return std::nullopt;
  TRead size = Size(words.subspan(1));
  if (!size) return std::nullopt;
  return TMatch{1 + size->count, "largest hailstones " + WithUnit(size->reading, kInches)};
}

// SNINCR 2/10: 2 inches in the past hour, 10 on the ground.
TRead SnowIncrease(TWords words) {
  if (words[0] != "SNINCR") return std::nullopt;
  TMatch increase{1, "snow increasing rapidly"};
  if (words.size() > 1) {
    const std::size_t stroke = words[1].find('/');
    if (stroke != std::string_view::npos) {
      const auto hour = Whole(words[1].substr(0, stroke));
      const auto depth = Whole(words[1].substr(stroke + 1));
      if (hour && depth) {
        increase = {2, increase.reading + " " + WithUnit(*hour, kInches) + " in past hour " +
                           WithUnit(*depth, kInches) + " on ground"};
      }
    }
  }
  return increase;
}

// Remarks of fixed words, and the code-book forms of the coded groups, read
// as the group's name.
constexpr std::array<TPair, 28> kFixedRemarks = {{
    {"PRESRR", "pressure rising rapidly"},
    {"PRESFR", "pressure falling rapidly"},
    {"FROPA", "frontal passage"},
    {"NOSPECI", "no speci reports are taken at the station"},
    {"FIRST", "first observation after a break in coverage at manual station"},
    {"LAST", "last observation before a break in coverage at manual station"},
    {"WND DATA ESTMD", "wind data estimated"},
    {"ALSTG/SLP ESTMD", "altimeter setting and sea level pressure estimated"},
    {"ALSTG ESTMD", "altimeter setting estimated"},
    {"SLP ESTMD", "sea level pressure estimated"},
    {"ACFT MSHP", "aircraft mishap"},
    {"BINOVC", "breaks in overcast"},
    {"SLPppp", "sea level pressure"},
    {"Prrrr", "1 hour precipitation"},
    {"6RRRR", "3 or 6 hour precipitation"},
    {"7RRRR", "24 hour precipitation"},
    {"TsnT'T'T'snT'dT'dT'd", "hourly temperature and dew point"},
    {"1snTxTxTx", "6 hour maximum temperature"},
    {"2snTnTnTn", "6 hour minimum temperature"},
    {"4snTxTxTxsnTnTnTn", "24 hour maximum and minimum temperature"},
    {"5appp", "3 hour pressure tendency"},
    {"4/sss", "snow depth on the ground"},
    {"933RRR", "water equivalent of snow on the ground"},
    {"98mmm", "duration of sunshine"},
    {"8/CLCMCH", "cloud types"},
    {"I1nnn", "1 hour ice accretion"},
    {"I3nnn", "3 hour ice accretion"},
    {"I6nnn", "6 hour ice accretion"},
}};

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

template <std::size_t N>
TRead FirstOf(const std::array<TPair, N>& table, TWords words) {
  for (const auto& [remark, reading] : table) {
    if (auto count = WordsMatch(remark, words)) return TMatch{*count, std::string(reading)};
  }
  return std::nullopt;
}

TRead FixedRemark(TWords words) { return FirstOf(kFixedRemarks, words); }

TRead Contraction(TWords words) { return FirstOf(kContractions, words); }

// The kinds, the most frequent in real reports first. A kind whose first
// word could also be read alone (VIS, CIG, GR, PK WND) comes before the
// kind that reads it alone.
constexpr TReader kKinds[] = {
    StationType,
    HourlyTemperature,
    SeaLevelPressureGroup,
    PressureTendency,
    SensorStatus,
    SixHourTemperature,
    HourlyPrecipitation,
    PeakWind,
    BeginEnd,
    Lightning,
    ThreeOrSixHourPrecipitation,
    Ceiling,
    DayTemperatures,
    WindShift,
    FixedRemark,
    Hailstones,
    LocatedPhenomenon,
    Visibility,
    TowerOrSurfaceVisibility,
    IceAccretion,
    SkyCover,
    DayPrecipitation,
    SnowDepth,
    SnowIncrease,
    WaterEquivalent,
    Sunshine,
    Movement,
    Location,
    Contraction,
};

TMatch ReadOne(TWords words) {
  if (words[0].size() > kMaxWordLength) return TMatch{1, std::string(kUnread)};
  for (const TReader reader : kKinds) {
    if (TRead match = reader(words)) return std::move(*match);
  }
  return TMatch{1, std::string(kUnread)};
}

std::string Joined(TWords words) {
  std::string text;
  for (const std::string_view word : words) Append(text, word.substr(0, kMaxWordLength));
  return text;
}

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// The words of a text one at a time, so no more of them are held than a
// group can take.
class TWordCursor {
 public:
  explicit TWordCursor(std::string_view text) : text_(text) {}

  // The next word; empty at the end.
  std::string_view Next() {
    while (position_ < text_.size() && IsSeparator(text_[position_])) ++position_;
    const std::size_t start = position_;
    while (position_ < text_.size() && !IsSeparator(text_[position_])) ++position_;
    return text_.substr(start, position_ - start);
  }

  // Where the remark section starts: after the first RMK, or at the start.
  void SkipToRemarks() {
    for (std::string_view word = Next(); !word.empty(); word = Next()) {
      if (word == "RMK") return;
    }
    position_ = 0;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  TWordCursor cursor(text);
  for (std::string_view word = cursor.Next(); !word.empty(); word = cursor.Next()) {
    words.push_back(word);
  }
  return words;
}

void ReadEach(std::string_view text, const std::function<void(const TGroup&)>& on_group) {
  TWordCursor cursor(text);
  cursor.SkipToRemarks();
  std::vector<std::string_view> window;
  for (;;) {
    while (window.size() < kMaxGroupWords) {
      const std::string_view word = cursor.Next();
      if (word.empty()) break;
      window.push_back(word);
    }
    if (window.empty()) return;
    TMatch match = ReadOne(window);
    on_group({Joined(TWords(window).first(match.count)), std::move(match.reading)});
    window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(match.count));
  }
}

std::vector<TGroup> Read(std::string_view text) {
  std::vector<TGroup> groups;
  ReadEach(text, [&groups](const TGroup& group) { groups.push_back(group); });
  return groups;
}

}  // namespace Remarks
