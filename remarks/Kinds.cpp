// The kinds table: every kind of remark group, one row each, the most
// frequent first, tying its name, code-book form, construction and example
// to its reader and maker, which live in the files of its family.
// SPDX-License-Identifier: MIT
#include <algorithm>

#include "Families.h"
#include "Parts.h"
#include "Remarks.h"
#include "Wording.h"

namespace Remarks {
namespace {

// Code-book forms that are not the one form of a kind: the ice accretion
// kind has three.
constexpr std::array<TPair, 3> kOtherCodeBookForms = {{{"I1nnn", "hourly ice accretion"},
                                                       {"I3nnn", "3 hour ice accretion"},
                                                       {"I6nnn", "6 hour ice accretion"}}};

// A code-book form reads as the name of the kind it is the form of.
TRead CodeBookForm(TWords words) {
  // The table's own rows are searched, the code-book form row included. Rows without a form hold
  // an empty code_book and are skipped, so an empty word never matches them. Only the first word
  // is compared, and the first row in table order whose form equals it wins: "5appp" reads as "3
  // hour pressure tendency", taking one word.
  for (const TKind& kind : Kinds()) {
    if (!kind.code_book.empty() && words[0] == kind.code_book) {
      return TMatch{1, std::string(kind.name), {}};
    }
  }
  // The ice accretion row has no code_book of its own, so its three period forms are tried only
  // after every row's form has failed. "I3nnn" then reads as "3 hour ice accretion" through the
  // pairs above.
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

// The contraction row is the last of kKinds, after the rows whose examples begin with these words,
// such as "TWR VIS 1 1/2" and "SFC VIS".
TRead Contraction(TWords words) { return FirstOf(kContractions, words); }

// The fixed groups of the contraction row. Its maker is null and its share 0, so the table gives
// it no drawn groups, only these codes.
std::vector<std::string> Contractions() { return CodesOf(kContractions); }

// The fixed groups of the movement row, including the two-word "MOV LTL". MakeLocatedPhenomenon
// also draws " MOV " with a point and " STNRY".
std::vector<std::string> Movements() { return {"MOV", "MOVD", "MOV LTL", "STNRY"}; }

// The fixed groups of the location row. MakeLightning and MakeLocatedPhenomenon build longer
// places with DSNT, VC, OHD and ALQDS through Place.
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
     "automated station, then without precipitation discriminator for a 1, with precipitation "
     "discriminator for a 2, AO and A0 alike; a last A adds augmented by an observer",
     "AO2A", StationType, nullptr, 0, StationTypes},
    {"hourly temperature and dew point", "TsnT'T'T'snT'dT'dT'd",
     "hourly temperature, the temperature, dew point and the dew point, then degrees celsius; "
     "without a dew point only the temperature",
     "T00261015", HourlyTemperature, MakeHourlyTemperature, 23.61, nullptr},
    {"sea level pressure", "SLPppp",
     "sea level pressure, the pressure with 10 in front of three digits below 500 and 9 in front "
     "of 500 or more, then hectopascals",
     "SLP982", SeaLevelPressureGroup, MakeSeaLevelPressure, 16.36, nullptr},
    {"3 hour pressure tendency", "5appp",
     "3 hour pressure (the name without tendency, which the characteristic says, so that the "
     "longest fit the answer's label), the characteristic's words, the change, then "
     "hectopascals; the characteristics are the handbook's, with rising and falling for "
     "increasing and decreasing, as PRESRR and PRESFR say it",
     "58003", PressureTendency, MakePressureTendency, 4.77, nullptr},
    {"second sensor status", "",
     "visibility or sky condition, at and the runway or the direction, then not available",
     "VISNO RWY06", SecondSensorStatus, MakeSecondSensorStatus, 0.04, nullptr},
    {"sensor status", "", "what is out, then not available; maintenance check indicator for $",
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
    {"peak wind", "", "peak wind, the direction, at, the speed, occurred, then the time",
     "PK WND 28045/15", PeakWind, MakePeakWind, 1.23, nullptr},
    {"begin and end of weather", "",
     "the weather, then began or ended and the time of each event, in the order coded: a "
     "weather's events alternate and their times run forward; a next weather follows with its own "
     "events",
     "RAB05E30", BeginEnd, MakeBeginEnd, 1.49, nullptr},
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
     "PRESFR", PressureChange, nullptr, 0, PressureChanges},
    {"frontal passage", "", "frontal passage, alone or after a wind shift", "FROPA", FrontalPassage,
     nullptr, 0, FrontalPassages},
    {"report markers", "", "what the marker says of the station's reports", "LAST", ReportMarker,
     nullptr, 0, ReportMarkers},
    {"estimated data", "", "what was estimated, then estimated", "WND DATA ESTMD", EstimatedData,
     nullptr, 0, EstimatedDataCodes},
    {"other remarks", "", "the words the remark stands for", "BINOVC", OtherRemark, nullptr, 0,
     OtherRemarks},
    {"code-book form", "", "the name of the group it is the form of", "5appp", CodeBookForm,
     nullptr, 0, CodeBookForms},
    {"hailstones", "", "largest hailstones, then the size in inches", "GR 1 3/4", Hailstones,
     MakeHailstones, kRare, nullptr},
    {"tornadic activity", "",
     "tornado, funnel cloud or waterspout, began or ended and the time, the distance in "
     "statute miles and the direction, then moving and the direction",
     "TORNADO B13 6 NE", TornadicActivity, MakeTornadicActivity, kRare, nullptr},
    {"obscuration", "",
     "the obscuration, layer, the amount, then at and the height in feet; at the surface a "
     "layer is few, scattered or broken",
     "FU BKN020", Obscuration, MakeObscuration, kRare, nullptr},
    {"cloud or weather and where it is", "",
     "the cloud or weather, its intensity first as the precipitation's (light freezing rain for "
     "-FZRA, thunderstorm with light rain for -TSRA), where it is (a distance in statute miles "
     "before a direction), then its movement, always last",
     "TS 8SE MOV NE", LocatedPhenomenon, MakeLocatedPhenomenon, 0.28, nullptr},
    {"visibility", "",
     "visibility variable between the lowest and the highest, visibility and the sector, or "
     "visibility, the size, at and the runway; sizes in statute miles",
     "VIS 1/2V2", Visibility, MakeVisibility, 0.05, nullptr},
    {"tower or surface visibility", "",
     "tower visibility or surface visibility, then the size in statute miles", "TWR VIS 1 1/2",
     TowerOrSurfaceVisibility, MakeTowerOrSurfaceVisibility, kRare, nullptr},
    {"ice accretion", "",
     "hourly, 3 hour or 6 hour ice accretion, then the amount in inches or trace", "I1001",
     IceAccretion, MakeIceAccretion, 0.04, nullptr},
    {"variable sky condition", "",
     "sky condition variable between the two amounts, then the height when given", "BKN014 V OVC",
     SkyCover, MakeSkyCondition, 0.03, nullptr},
    {"24 hour precipitation", "7RRRR",
     "24 hour precipitation, then the amount in inches, trace or indeterminate", "70125",
     DayPrecipitation, MakeDayPrecipitation, kRare, nullptr},
    {"snow depth", "4/sss", "snow depth, then the depth in inches", "4/021", SnowDepth,
     MakeSnowDepth, kRare, nullptr},
    {"snow increasing rapidly", "",
     "snow increasing rapidly, the inches in the past hour, then the inches on the ground",
     "SNINCR 2/10", SnowIncrease, MakeSnowIncrease, kRare, nullptr},
    {"water equivalent of snow", "933RRR", "water equivalent of snow, then the water in inches",
     "933036", WaterEquivalent, MakeWaterEquivalent, kRare, nullptr},
    {"duration of sunshine", "98mmm", "duration of sunshine, then the minutes", "98096", Sunshine,
     MakeSunshine, kRare, nullptr},
    {"cloud types", "8/CLCMCH",
     "cloud types, then low, middle and high, each with its predominant cloud in a short form, "
     "none for 0 and not seen for / above an overcast; low 1 fair weather cumulus, 2 towering "
     "cumulus, 3 cumulonimbus without anvil, 4 stratocumulus from cumulus, 5 stratocumulus, 6 "
     "stratus, 7 bad weather fractus, 8 cumulus and stratocumulus, 9 cumulonimbus with anvil; "
     "middle 1 thin altostratus, 2 thick altostratus (or nimbostratus), 3 thin altocumulus, 4 "
     "altocumulus patches, 5 altocumulus bands, 6 altocumulus from cumulus, 7 altocumulus "
     "layers, 8 altocumulus castellanus, 9 chaotic altocumulus; high 1 cirrus filaments, 2 "
     "dense cirrus, 3 anvil cirrus (dense, from a cumulonimbus), 4 spreading cirrus, 5 low "
     "cirrostratus (below "
     "45 degrees), 6 high cirrostratus (above 45 degrees), 7 cirrostratus whole sky, 8 "
     "cirrostratus, 9 cirrocumulus",
     "8/903", CloudTypes, MakeCloudTypes, kRare, nullptr},
    {"sky cover", "", "the amount's word", "SCT", Cover, nullptr, 0, Covers},
    {"movement", "", "moving or moved and the direction, moving little, or stationary", "MOV LTL",
     Movement, nullptr, 0, Movements},
    {"location", "", "where, places joined by and", "DSNT NW", Location, nullptr, 0, Locations},
    {"contraction", "", "the word it stands for", "RVR", Contraction, nullptr, 0, Contractions},
};

// Declared above and defined here because the code-book form row of kKinds names this function,
// while the function itself reads kKinds. It gives sixteen codes: the three ice accretion forms,
// then the thirteen forms the rows hold.
std::vector<std::string> CodeBookForms() {
  // The other forms come first, in the order of kOtherCodeBookForms.
  std::vector<std::string> forms = CodesOf(kOtherCodeBookForms);
  // The rows are walked in table order, most frequent first, so the forms keep that order. These
  // are the same two sources CodeBookForm reads from, so a list drawn from here and the reader
  // stay in step as rows are added.
  for (const TKind& kind : kKinds) {
    // A row with an empty code_book has no form of its own, such as the station type or the ice
    // accretion row. Adding it would put an empty group among the fixed groups.
    if (!kind.code_book.empty()) forms.emplace_back(kind.code_book);
  }
  return forms;
}

}  // namespace

// The span covers the whole static array, so callers may keep it, or pointers into it, for the
// life of the program. The rows come in table order, which CodeBookForm also relies on when
// several forms could match.
std::span<const TKind> Kinds() { return kKinds; }

// A linear search over the rows by exact, case-sensitive name. "sky cover" finds its row, while
// "Sky cover" or a code such as "SCT" gives nullptr. When two rows share a name, the first one
// wins.
const TKind* KindNamed(std::string_view name) {
  // The lambda captures the view by value; the rows' names are compared with operator== on string
  // views, so no string is built.
  const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [name](const TKind& k) { return k.name == name; });
  // The end iterator means no row had that name, and the caller gets nullptr and must check for
  // it. Otherwise the pointer is into the static array and never dangles.
  return kind == std::end(kKinds) ? nullptr : &*kind;
}

}  // namespace Remarks
