// Weather and clouds: begin and end of weather, lightning, located clouds
// and weather, obscurations, tornadic activity and hail, read and drawn.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <utility>
#include <vector>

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

// Whether a type stands twice among the letters after LTG: "ICIC".
bool TypeTwice(std::string_view letters) {
  for (std::size_t at = 2; at < letters.size(); at += 2) {
    for (std::size_t before = 0; before < at; before += 2) {
      if (letters.substr(before, 2) == letters.substr(at, 2)) return true;
    }
  }
  return false;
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

// Where a weather's chain of events stands: its last event and that
// event's time, if it had one.
struct TChain {
  char last = 0;
  std::string_view time;
};

// A time of day's minutes since midnight: "2310" is 1390.
int MinutesOfDay(std::string_view hhmm) {
  return ((hhmm[0] - '0') * 10 + (hhmm[1] - '0')) * 60 + (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
}

// Whether a weather's time may follow its time before: minutes alone fall
// in the report's hour, after any earlier hour and never before an earlier
// minute; an earlier hour and minute is out of order unless it lies 12
// hours or more back, across midnight.
bool RunsForward(std::string_view before, std::string_view after) {
  if (before.empty()) return true;
  if (after.size() == 2) return before.size() == 4 || after >= before;
  if (before.size() == 2) return false;
  const int back = MinutesOfDay(before) - MinutesOfDay(after);
  return back <= 0 || back >= 12 * 60;
}

// The begin and end times after a weather or a tornadic activity: "B05E30",
// "E1420", each B or E with its time or without one. Within one weather
// the events alternate and their times run forward; chain holds where the
// weather stood before.
struct TEvents {
  std::string reading;
  std::string why;
  std::size_t timed = 0;
  std::size_t count = 0;
};
std::optional<TEvents> Events(std::string_view letters, TChain& chain) {
  TEvents events;
  if (letters.empty()) return std::nullopt;
  while (!letters.empty()) {
    const char event = letters[0];
    if ((event != 'B' && event != 'E') || event == chain.last) return std::nullopt;
    chain.last = event;
    ++events.count;
    Append(events.reading, event == 'B' ? "began" : "ended");
    letters.remove_prefix(1);
    const std::size_t digits = std::min(letters.find_first_not_of("0123456789"), letters.size());
    if (digits > 0) {
      const std::string_view time_digits = letters.substr(0, digits);
      const auto time = Time(time_digits);
      if (!time || !RunsForward(chain.time, time_digits)) return std::nullopt;
      chain.time = time_digits;
      ++events.timed;
      Append(events.reading, *time);
      AppendRule(events.why, TimeRule(time_digits));
      letters.remove_prefix(digits);
    }
  }
  return events;
}

// Whether every event has its time, or none has: a letter without its time
// after timed ones is a cut chain.
bool AllOrNoneTimed(std::size_t timed, std::size_t count) { return timed == 0 || timed == count; }

constexpr std::string_view kEventRule = "B began, E ended";

// The weathers of real begin and end groups, alone or together, in their
// shares: rain most, then thunderstorms, snow and drizzle.
struct TWeathers {
  std::array<std::string_view, 3> codes;
  double percent;
};
constexpr TWeathers kBeginEndWeathers[] = {{{"RA"}, 68.7},
                                           {{"TS"}, 17.1},
                                           {{"SN"}, 3.6},
                                           {{"DZ", "RA"}, 2.3},
                                           {{"DZ"}, 1.6},
                                           {{"SN", "UP"}, 1.4},
                                           {{"RA", "TS"}, 1.2},
                                           {{"UP"}, 0.8},
                                           {{"SHRA"}, 0.7},
                                           {{"RA", "SN", "UP"}, 0.6},
                                           {{"RA", "SN"}, 0.4},
                                           {{"RA", "UP"}, 0.4},
                                           {{"RA", "SHRA"}, 0.3},
                                           {{"SHSN"}, 0.2},
                                           {{"DZ", "RA", "SHRA"}, 0.1},
                                           {{"DZ", "RA", "UP"}, 0.1},
                                           {{"GR", "RA"}, 0.1},
                                           {{"PL", "RA"}, 0.1}};

// How many events a group of one weather holds, as real groups give them;
// a group of several weathers has one event for each and now and then one
// or two more, so that the events of all groups keep their real shares.
constexpr TShare kEventsOfOneWeather[] = {
    {1, 1, 62.9}, {2, 2, 28.5}, {3, 3, 4.4}, {4, 4, 3.4}, {5, 5, 0.8}};
constexpr TShare kEventsBeyondOnePerWeather[] = {{0, 0, 60}, {1, 1, 25}, {2, 2, 15}};

// The first event of a weather has hours and minutes (it came in an
// earlier hour, since the last report) in a fifth of real groups.
constexpr double kFirstEventWithHourPercent = 18.9;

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
  AppendOptional(lightning, PhenomenonLocation, words);
  if (TypeTwice(words[count].substr(3))) return Refused(lightning.count);
  return lightning;
}

// A cloud or weather, where it is and where it goes: "CB DSNT N MOV E".
TRead LocatedPhenomenon(TWords words) {
  TRead located = Phenomenon(words);
  if (!located) return std::nullopt;
  AppendOptional(*located, PhenomenonLocation, words);
  AppendOptional(*located, Movement, words);
  return located;
}

// Whether a weather code is an obscuration, with a descriptor or without:
// mist, fog, smoke, ash, dust, sand, haze or spray; snow raised by the wind
// hides the sky as they do.
bool IsObscuration(std::string_view code) {
  constexpr std::string_view kObscurations[] = {"BR", "FG", "FU", "VA", "DU", "SA", "HZ", "PY"};
  if (code.size() < 2) return false;
  const std::string_view last = code.substr(code.size() - 2);
  if (std::find(std::begin(kObscurations), std::end(kObscurations), last) !=
      std::end(kObscurations)) {
    return true;
  }
  return code == "BLSN" || code == "DRSN";
}

// FU BKN020, FG SCT000: a layer of an obscuring weather, its amount and
// its height; at the surface a layer is at most broken, since an overcast
// there is the sky's obscuration, not a layer.
TRead Obscuration(TWords words) {
  if (words.size() < 2 || words[1].size() != 6) return std::nullopt;
  const auto weather = WeatherPhrase(words[0]);
  const auto cover = Lookup(kCovers, words[1].substr(0, 3));
  const auto height = LayerHeight(words[1].substr(3));
  if (!weather || !cover || !height || words[0].starts_with('-') || words[0].starts_with('+')) {
    return std::nullopt;
  }
  if (!IsObscuration(words[0]) || words[1] == "OVC000") return Refused(2);
  return TMatch{2, *weather + " layer " + std::string(*cover) + " " + *height,
                LayerHeightRule(words[1].substr(3))};
}

// Begin and end times of weather, chained: "RAB05E30SNB20E55" is rain
// began at 05 past the hour ended at 30 past the hour snow began ... A
// weather's letters come in pairs, so a B or E after a pair starts an event,
// never a code. A weather may end and begin again after another; its chain
// goes on where it stood.
TRead BeginEnd(TWords words) {
  std::string_view word = words[0];
  std::string reading;
  std::string why(kEventRule);
  std::vector<std::pair<std::string_view, TChain>> chains;
  std::size_t timed = 0;
  std::size_t count = 0;
  while (!word.empty()) {
    std::size_t letters = 0;
    while (letters + 2 <= word.size() && word[letters] != 'B' && word[letters] != 'E') {
      letters += 2;
    }
    const std::string_view code = word.substr(0, letters);
    const auto weather = letters == 0 ? std::nullopt : WeatherPhrase(code);
    if (!weather || letters >= word.size()) return std::nullopt;
    word.remove_prefix(letters);
    std::size_t events_end = 0;
    while (events_end < word.size()) {
      const char c = word[events_end];
      if (c != 'B' && c != 'E' && (c < '0' || c > '9')) break;
      ++events_end;
    }
    auto chain = std::find_if(chains.begin(), chains.end(),
                              [code](const auto& held) { return held.first == code; });
    if (chain == chains.end()) chain = chains.insert(chains.end(), {code, TChain{}});
    const auto events = Events(word.substr(0, events_end), chain->second);
    if (!events) return std::nullopt;
    timed += events->timed;
    count += events->count;
    Append(reading, *weather);
    Append(reading, events->reading);
    AppendRule(why, events->why);
    word.remove_prefix(events_end);
  }
  if (!AllOrNoneTimed(timed, count)) return std::nullopt;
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
    TChain chain;
    if (const auto events = Events(words[count], chain);
        events && AllOrNoneTimed(events->timed, events->count)) {
      Append(activity.reading, events->reading);
      activity.why = std::string(kEventRule);
      AppendRule(activity.why, events->why);
      ++activity.count;
    }
  }
  AppendOptional(activity, PhenomenonLocation, words);
  AppendOptional(activity, Movement, words);
  return activity;
}

// The largest hailstones on record are about 8 inches across.
constexpr double kLargestHail = 8;

// Whether a size is a hailstone's: 1/4 inch steps, up to the largest on
// record.
bool IsHailSize(const std::string& size) {
  const double quarters = SizeValue(size) * 4;
  return size.find("less") == std::string::npos && quarters >= 1 &&
         quarters == static_cast<int>(quarters) && SizeValue(size) <= kLargestHail;
}

// GR with a size: the largest hailstones, in inches.
TRead Hailstones(TWords words) {
  if (words[0] != "GR") return std::nullopt;
  TRead size = words.size() > 1 ? Size(words.subspan(1)) : std::nullopt;
  if (!size) return std::nullopt;
  if (!IsHailSize(size->reading)) return Refused(1 + size->count);
  return TMatch{1 + size->count, "largest hailstones " + WithUnit(size->reading, kInches),
                size->reading + ": inches"};
}

namespace {

// A begin and end group of these weathers, the events shared among them.
std::string BeginEndOf(TDraw& draw, const TWeathers& weathers) {
  const auto count =
      static_cast<int>(std::count_if(weathers.codes.begin(), weathers.codes.end(),
                                     [](std::string_view code) { return !code.empty(); }));
  std::array<int, 3> events = {1, 1, 1};
  if (count == 1) {
    events[0] = FromShares(draw, kEventsOfOneWeather);
  } else {
    for (int more = FromShares(draw, kEventsBeyondOnePerWeather); more > 0; --more) {
      ++events[static_cast<std::size_t>(draw.Between(0, count - 1))];
    }
  }
  // Either weather may be coded first.
  std::array<int, 3> order = {0, 1, 2};
  if (count > 1 && draw.Chance(50)) std::swap(order[0], order[1]);
  std::string code;
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
    code += weathers.codes[at];
    code += EventChain(draw, events[at], kFirstEventWithHourPercent);
  }
  return code;
}

// The lightning of real reports: distant at one point in two of five
// groups, at several points, a range or all quadrants in half, with a
// frequency or the types now and then.
constexpr TShare kLightningForms[] = {{0, 0, 43.0}, {1, 1, 53.2}, {2, 2, 3.6}, {3, 3, 0.2}};

// Several points: two joined by AND, a range, or all quadrants.
std::string SeveralPoints(TDraw& draw) {
  if (draw.Chance(40)) {
    const int first = draw.Between(0, 7);
    return PointAt(first) + " AND " + PointAt((first + draw.Between(1, 2)) % 8);
  }
  if (draw.Chance(75)) return PointRange(draw);
  return "ALQDS";
}

// A frequency, lightning and its types.
std::string DescribedLightning(TDraw& draw) {
  constexpr std::string_view kFrequencies[] = {"OCNL ", "FRQ ", "CONS "};
  constexpr std::string_view kTypes[] = {"", "IC", "CG", "ICCG", "CCCG", "ICCC", "CA"};
  const std::string frequency(draw.OneOf(kFrequencies));
  return frequency + "LTG" + std::string(draw.OneOf(kTypes));
}

// Where a described lightning is: distant, overhead or in the vicinity.
std::string LightningPlace(TDraw& draw) {
  if (draw.Chance(60)) return "DSNT " + Point(draw);
  return draw.Chance(60) ? "OHD" : "VC";
}

std::string LightningOfForm(TDraw& draw, int form) {
  switch (form) {
    case 0:
      return "LTG DSNT " + Point(draw);
    case 1:
      return "LTG DSNT " + SeveralPoints(draw);
    case 2: {
      const std::string lightning = DescribedLightning(draw);
      return lightning + " " + LightningPlace(draw);
    }
    default:
      return DescribedLightning(draw);
  }
}

// Where a cloud or weather is: at a point, distant or not, at several
// points, overhead; a cloud or storm at a distance now and then.
std::string PhenomenonPlace(TDraw& draw, bool in_vicinity) {
  // In the vicinity already says how far: only the direction follows.
  if (in_vicinity) return draw.Chance(50) ? Point(draw) : PointRange(draw);
  if (draw.Chance(5)) {
    const std::string miles = std::to_string(draw.Between(2, 25));
    return miles + Point(draw);
  }
  if (draw.Chance(8)) return "OHD";
  const std::string points = draw.Chance(50) ? Point(draw) : SeveralPoints(draw);
  return draw.Chance(60) ? "DSNT " + points : points;
}

}  // namespace

std::string MakeBeginEnd(TDraw& draw) {
  std::vector<TShare> shares;
  for (std::size_t i = 0; i < std::size(kBeginEndWeathers); ++i) {
    shares.push_back({static_cast<int>(i), static_cast<int>(i), kBeginEndWeathers[i].percent});
  }
  const TWeathers& weathers = kBeginEndWeathers[static_cast<std::size_t>(FromShares(draw, shares))];
  // A chain too long for the label is drawn again with the same weathers.
  std::string code = BeginEndOf(draw, weathers);
  while (code.size() > kLongestCode) code = BeginEndOf(draw, weathers);
  return code;
}

std::string MakeLightning(TDraw& draw) {
  const int form = FromShares(draw, kLightningForms);
  std::string code = LightningOfForm(draw, form);
  while (code.size() > kLongestCode) code = LightningOfForm(draw, form);
  return code;
}

// In quarters of an inch, mostly below two inches.
std::string MakeHailstones(TDraw& draw) {
  constexpr std::string_view kHail[] = {"1/4",   "1/2",   "3/4", "1",     "1 1/4",
                                        "1 1/2", "1 3/4", "2",   "2 1/2", "3"};
  return "GR " + std::string(draw.OneOf(kHail));
}

// A tornado, funnel cloud or waterspout, when it began or ended, where it
// is and where it goes; what the label cannot show is left out, the
// movement first.
std::string MakeTornadicActivity(TDraw& draw) {
  constexpr std::string_view kActivities[] = {"TORNADO", "FUNNEL CLOUD", "WATERSPOUT"};
  const std::string activity(draw.OneOf(kActivities));
  const std::string events = Led(" ", EventChain(draw, draw.Chance(80) ? 1 : 2, 20));
  const std::string distance = draw.Chance(70) ? Led(" ", std::to_string(draw.Between(1, 15))) : "";
  const std::string place = Led(" ", Point(draw));
  const std::string movement = draw.Chance(50) ? " MOV " + Point(draw) : "";
  for (const std::string& code :
       {activity + events + distance + place + movement, activity + events + distance + place,
        activity + events + place, activity + events}) {
    if (code.size() <= kLongestCode) return code;
  }
  return activity;
}

// Fog at the surface, where a layer is never overcast, or low; smoke, haze
// and mist aloft.
std::string MakeObscuration(TDraw& draw) {
  constexpr std::string_view kCovers[] = {"FEW", "SCT", "BKN", "OVC"};
  constexpr std::string_view kSurfaceCovers[] = {"FEW", "SCT", "BKN"};
  constexpr std::string_view kAloft[] = {"FU", "HZ", "FU", "BR"};
  if (draw.Chance(50)) {
    if (draw.Chance(80)) return "FG " + std::string(draw.OneOf(kSurfaceCovers)) + "000";
    const std::string cover(draw.OneOf(kCovers));
    return "FG " + cover + Digits(draw.Between(1, 5), 3);
  }
  const std::string weather(draw.OneOf(kAloft));
  const std::string cover(draw.OneOf(kCovers));
  return weather + " " + cover + Digits(draw.Between(1, 80), 3);
}

// Cumulonimbus and towering cumulus most, then storms and showers; where
// they are, and now and then where they go, as far as the label shows it.
std::string MakeLocatedPhenomenon(TDraw& draw) {
  constexpr std::string_view kPhenomena[] = {"CB",  "CB", "CB",   "TCU",  "TCU",   "TCU",
                                             "TS",  "TS", "VCSH", "SHRA", "VIRGA", "CBMAM",
                                             "ACC", "SH", "ACSL", "VCTS"};
  const std::string phenomenon(draw.OneOf(kPhenomena));
  std::string code = phenomenon + " " + PhenomenonPlace(draw, phenomenon.starts_with("VC"));
  while (code.size() > kLongestCode) {
    code = phenomenon + " " + PhenomenonPlace(draw, phenomenon.starts_with("VC"));
  }
  if (draw.Chance(30)) {
    const std::string movement = draw.Chance(90) ? " MOV " + Point(draw) : " STNRY";
    if (code.size() + movement.size() <= kLongestCode) code += movement;
  }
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

namespace {

// A cloud type's figure in the international tables: its short form, for
// the reading to fit the answer's label, and its full description.
struct TCloudType {
  std::string_view short_form;
  std::string_view description;
};
using TCloudTable = std::array<TCloudType, 10>;

constexpr TCloudTable kLowClouds = {{
    {"none", "no low clouds"},
    {"fair weather cumulus", "cumulus of fair weather (humilis or fractus)"},
    {"towering cumulus", "towering cumulus (mediocris or congestus)"},
    {"cumulonimbus without anvil", "cumulonimbus without anvil (calvus)"},
    {"stratocumulus from cumulus", "stratocumulus from spreading cumulus"},
    {"stratocumulus", "stratocumulus not from cumulus"},
    {"stratus", "stratus (nebulosus or fractus)"},
    {"bad weather fractus", "ragged stratus or cumulus of bad weather (fractus)"},
    {"cumulus and stratocumulus", "cumulus and stratocumulus at different levels"},
    {"cumulonimbus with anvil", "cumulonimbus with anvil (capillatus)"},
}};

constexpr TCloudTable kMiddleClouds = {{
    {"none", "no middle clouds"},
    {"thin altostratus", "thin altostratus (translucidus)"},
    {"thick altostratus", "thick altostratus or nimbostratus"},
    {"thin altocumulus", "thin altocumulus at one level"},
    {"altocumulus patches", "patches of thin altocumulus, changing"},
    {"altocumulus bands", "thin altocumulus in bands, spreading"},
    {"altocumulus from cumulus", "altocumulus from spreading cumulus"},
    {"altocumulus layers", "altocumulus in layers, or with altostratus or nimbostratus"},
    {"altocumulus castellanus", "altocumulus with turrets or tufts (castellanus or floccus)"},
    {"chaotic altocumulus", "altocumulus of a chaotic sky"},
}};

constexpr TCloudTable kHighClouds = {{
    {"none", "no high clouds"},
    {"cirrus filaments", "cirrus filaments (fibratus or uncinus), not spreading"},
    {"dense cirrus", "dense cirrus in patches, or tufted (spissatus, castellanus, floccus)"},
    {"anvil cirrus", "dense cirrus from a cumulonimbus (spissatus cumulonimbogenitus)"},
    {"spreading cirrus", "cirrus hooks or filaments spreading over the sky"},
    {"low cirrostratus", "cirrus and cirrostratus spreading, below 45 degrees"},
    {"high cirrostratus", "cirrus and cirrostratus spreading, above 45 degrees"},
    {"cirrostratus whole sky", "cirrostratus covering the whole sky"},
    {"cirrostratus", "cirrostratus not spreading, not covering the sky"},
    {"cirrocumulus", "cirrocumulus alone or predominant"},
}};

constexpr std::string_view kNotSeen = "not seen";

}  // namespace

// 8/CLCMCH: the predominant low, middle and high cloud, each a figure of
// its table; / a class hidden above an overcast, so every class above it
// is hidden too.
TRead CloudTypes(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 5 || !word.starts_with("8/")) return std::nullopt;
  const std::string_view figures = word.substr(2);
  if (figures.find_first_not_of("0123456789/") != std::string_view::npos) return std::nullopt;
  const std::size_t hidden = figures.find('/');
  if (hidden != std::string_view::npos && figures.find_first_not_of('/', hidden) != figures.npos) {
    return Refused(1);
  }
  constexpr std::array<std::pair<std::string_view, const TCloudTable*>, 3> kClasses = {
      {{"low", &kLowClouds}, {"middle", &kMiddleClouds}, {"high", &kHighClouds}}};
  std::string reading = "cloud types";
  std::string why = "8/ then the low, middle and high cloud figures: ";
  for (std::size_t at = 0; at < kClasses.size(); ++at) {
    const auto& [name, table] = kClasses[at];
    const char figure = figures[at];
    Append(reading, name);
    if (at > 0) why += ", ";
    why += figure;
    if (figure == '/') {
      Append(reading, kNotSeen);
      why += " " + std::string(name) + " clouds not seen" +
             (at == 0 ? ", the sky hidden" : " above an overcast");
      continue;
    }
    const TCloudType& type = (*table)[static_cast<std::size_t>(figure - '0')];
    Append(reading, type.short_form);
    why += " " + std::string(type.description);
  }
  return TMatch{1, std::move(reading), std::move(why)};
}

namespace {

// A figure of a table, drawn by weights that favour the common clouds.
char DrawnFigure(TDraw& draw, const int (&weights)[10]) {
  int total = 0;
  for (const int weight : weights) total += weight;
  int roll = draw.Between(0, total - 1);
  for (int figure = 0; figure < 10; ++figure) {
    roll -= weights[figure];
    if (roll < 0) return static_cast<char>('0' + figure);
  }
  return '0';
}

}  // namespace

// Low, middle and high as the sky gives them: an overcast of stratus,
// stratocumulus, fractus or thick altostratus hides what is above it; a
// cumulonimbus with an anvil often leaves its dense cirrus above.
std::string MakeCloudTypes(TDraw& draw) {
  constexpr int kLowWeights[10] = {20, 10, 5, 2, 6, 12, 10, 6, 8, 4};
  constexpr int kMiddleWeights[10] = {30, 8, 8, 10, 3, 3, 3, 10, 4, 1};
  constexpr int kHighWeights[10] = {35, 15, 10, 2, 5, 2, 2, 4, 4, 2};
  const char low = DrawnFigure(draw, kLowWeights);
  const bool low_overcast = (low == '5' || low == '6' || low == '7') && draw.Chance(40);
  if (low_overcast) return Led("8/", std::string(1, low) + "//");
  const char middle = DrawnFigure(draw, kMiddleWeights);
  if (middle == '2' && draw.Chance(60)) return Led("8/", std::string{low, middle, '/'});
  const char high = low == '9' && draw.Chance(50) ? '3' : DrawnFigure(draw, kHighWeights);
  return Led("8/", std::string{low, middle, high});
}

}  // namespace Remarks
