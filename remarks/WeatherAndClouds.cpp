// Weather and clouds: begin and end of weather, lightning, located clouds
// and weather, obscurations, tornadic activity and hail, read and drawn.
// SPDX-License-Identifier: MIT
#include "Draws.h"
#include "Families.h"
#include "Parts.h"
#include "Wording.h"

namespace Remarks {
namespace {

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

// Began or ended, or both in either order, each with its time.
std::string DrawnEvents(TDraw& draw) {
  const double minutes_only = 75;
  if (draw.Chance(70)) {
    const std::string event = draw.Chance(50) ? "B" : "E";
    return event + Time(draw, minutes_only);
  }
  const bool began_first = draw.Chance(70);
  const std::string first = Time(draw, minutes_only);
  const std::string second = Digits(draw.Between(0, 59), 2);
  return (began_first ? "B" : "E") + first + (began_first ? "E" : "B") + second;
}

}  // namespace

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

// Rain most, then thunderstorms and snow; now and then two weathers.
std::string MakeBeginEnd(TDraw& draw) {
  constexpr std::string_view kWeathers[] = {"RA", "RA", "RA", "RA",   "RA",   "TS",   "TS",
                                            "SN", "DZ", "UP", "FZRA", "SHRA", "SHSN", "PL"};
  std::string code;
  const int weathers = draw.Chance(10) ? 2 : 1;
  for (int i = 0; i < weathers; ++i) {
    code += draw.OneOf(kWeathers);
    code += DrawnEvents(draw);
  }
  return code;
}

std::string MakeLightning(TDraw& draw) {
  constexpr std::string_view kFrequencies[] = {"OCNL ", "FRQ ", "CONS "};
  constexpr std::string_view kTypes[] = {"IC", "CG", "ICCG", "CCCG", "ICCC", "ICCCCG", "CA"};
  std::string code;
  const bool described = draw.Chance(10);
  if (described) code = std::string(draw.OneOf(kFrequencies));
  code += "LTG";
  if (described) code += std::string(draw.OneOf(kTypes));
  return code + " " + Place(draw);
}

// In quarters of an inch, mostly below two inches.
std::string MakeHailstones(TDraw& draw) {
  constexpr std::string_view kHail[] = {"1/4",   "1/2",   "3/4", "1",     "1 1/4",
                                        "1 1/2", "1 3/4", "2",   "2 1/2", "3"};
  return "GR " + std::string(draw.OneOf(kHail));
}

std::string MakeTornadicActivity(TDraw& draw) {
  constexpr std::string_view kActivities[] = {"TORNADO", "FUNNEL CLOUD", "WATERSPOUT"};
  std::string code(draw.OneOf(kActivities));
  code += Led(" ", DrawnEvents(draw));
  if (draw.Chance(70)) code += " " + std::to_string(draw.Between(1, 15));
  code += Led(" ", Point(draw));
  if (draw.Chance(50)) code += " MOV " + Point(draw);
  return code;
}

// Smoke and haze aloft, fog at the surface.
std::string MakeObscuration(TDraw& draw) {
  constexpr std::string_view kCovers[] = {"FEW", "SCT", "BKN", "OVC"};
  const bool fog = draw.Chance(50);
  const int height = fog ? (draw.Chance(80) ? 0 : draw.Between(1, 5)) : draw.Between(1, 80);
  constexpr std::string_view kAloft[] = {"FU", "HZ", "FU", "BR"};
  const std::string weather(fog ? "FG" : draw.OneOf(kAloft));
  return weather + " " + std::string(draw.OneOf(kCovers)) + Digits(height, 3);
}

// Cumulonimbus and towering cumulus most, then storms and showers; where
// they are, and now and then where they go.
std::string MakeLocatedPhenomenon(TDraw& draw) {
  constexpr std::string_view kPhenomena[] = {"CB",  "CB", "CB",   "TCU",  "TCU",   "TCU",
                                             "TS",  "TS", "VCSH", "SHRA", "VIRGA", "CBMAM",
                                             "ACC", "SH", "ACSL", "VCTS"};
  const std::string_view phenomenon = draw.OneOf(kPhenomena);
  std::string code = std::string(phenomenon) + " ";
  // In the vicinity already says how far: only the direction follows.
  if (phenomenon.starts_with("VC")) {
    code += draw.Chance(50) ? Point(draw) : PointRange(draw);
  } else {
    if (draw.Chance(5)) {
      code += std::to_string(draw.Between(2, 25));
      code += Point(draw);
    } else {
      code += Place(draw);
    }
  }
  if (draw.Chance(30)) code += draw.Chance(90) ? " MOV " + Point(draw) : " STNRY";
  return code;
}

std::vector<TTableEntry> Clouds() { return TableEntries(kClouds); }

// Each frequency noted with its rule, which names the code first.
std::vector<TTableEntry> LightningFrequencies() {
  std::vector<TTableEntry> entries;
  for (const auto& [code, words] : kFrequencies) {
    const std::string_view rule = *Lookup(kFrequencyRules, code);
    entries.push_back(
        {std::string(code), std::string(words), std::string(rule.substr(rule.find(": ") + 2))});
  }
  return entries;
}

std::vector<TTableEntry> LightningTypes() { return TableEntries(kLightningTypes); }

}  // namespace Remarks
