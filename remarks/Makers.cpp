// The makers of groups with values, and the draws they share. Each draw is
// a statement of its own or the condition of a choice: the operands of one
// expression are evaluated in an order each compiler chooses, and the same
// seed must give the same groups whatever built the tool.
// SPDX-License-Identifier: MIT
#include "Makers.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace Remarks {

int TDraw::Between(int low, int high) {
  const auto span = static_cast<std::uint64_t>(high - low) + 1;
  // The engine's range is a multiple of no span but a power of two; the
  // bias of the remainder is below one in 10^15 for the spans drawn here.
  return low + static_cast<int>(engine_() % span);
}

bool TDraw::Chance(double percent) {
  return static_cast<double>(engine_() % 1000000) < percent * 10000.0;
}

namespace {

constexpr std::string_view kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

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

// A sign digit and three digits of tenths: -15 is "1015"; zero is "0000",
// never minus zero.
std::string SignedTenthsCode(int tenths) {
  return Led(tenths < 0 ? "1" : "0", Digits(std::abs(tenths), 3));
}

// A temperature in tenths of a degree, as US stations report them through
// the year: mostly between minus 3 and 32 degrees, down to minus 30 and up
// to 40 now and then, below zero in about one report in eight.
int Temperature(TDraw& draw) {
  return draw.Chance(85) ? draw.Between(-30, 320) : draw.Between(-300, 400);
}

// A time: hours and minutes, or in a share of groups minutes alone.
std::string Time(TDraw& draw, double minutes_only_percent) {
  const std::string minutes = Digits(draw.Between(0, 59), 2);
  if (draw.Chance(minutes_only_percent)) return minutes;
  return Digits(draw.Between(0, 23), 2) + minutes;
}

std::string Point(TDraw& draw) { return std::string(draw.OneOf(kPoints)); }

// Two to four points clockwise in one word: "NE-SE".
std::string PointRange(TDraw& draw) {
  const int from = draw.Between(0, 7);
  const int to = (from + draw.Between(1, 3)) % 8;
  return std::string(kPoints[from]) + "-" + std::string(kPoints[to]);
}

// Where a cloud, a storm or lightning is, in the forms real reports use
// most: a point, several or a range, all quadrants; distant, in the
// vicinity or overhead.
std::string Place(TDraw& draw) {
  std::string points;
  if (draw.Chance(45)) {
    points = Point(draw);
  } else if (draw.Chance(40)) {
    const int first = draw.Between(0, 7);
    points = std::string(kPoints[first]) + " AND " +
             std::string(kPoints[(first + draw.Between(1, 3)) % 8]);
  } else if (draw.Chance(70)) {
    points = PointRange(draw);
  } else {
    points = "ALQDS";
  }
  if (draw.Chance(10)) return "OHD";
  if (draw.Chance(10)) return "VC " + points;
  if (draw.Chance(70)) return "DSNT " + points;
  return points;
}

// An amount in hundredths of an inch: a trace in trace_percent of all the
// groups, strokes in indeterminate_percent of them, else mostly small
// amounts.
std::string Amount(TDraw& draw, int trace_percent, int indeterminate_percent, int most,
                   int digits) {
  const int roll = draw.Between(0, 99);
  if (roll < trace_percent) return std::string(static_cast<std::size_t>(digits), '0');
  if (roll < trace_percent + indeterminate_percent) {
    return std::string(static_cast<std::size_t>(digits), '/');
  }
  const int amount = draw.Chance(80) ? draw.Between(1, most / 5) : draw.Between(1, most);
  return Digits(amount, digits);
}

// A visibility in statute miles, as the handbook's reportable values run.
constexpr std::string_view kSizes[] = {"1/4", "1/2",   "3/4", "1", "1 1/4", "1 1/2", "1 3/4",
                                       "2",   "2 1/2", "3",   "4", "5",     "6",     "7"};

// The index of a size of kSizes; a smaller one first.
std::string Size(std::size_t index) { return std::string(kSizes[index]); }

std::string Runway(TDraw& draw) {
  constexpr std::string_view kSides[] = {"", "", "L", "R", "C"};
  const std::string number = Digits(draw.Between(1, 36), 2);
  return "RWY" + number + std::string(draw.OneOf(kSides));
}

// Began or ended, or both in either order, each with its time.
std::string Events(TDraw& draw) {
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

// Sign digit 1 below zero; the dew point never above the temperature, most
// often a few degrees below it; the dew point missing now and then.
std::string MakeHourlyTemperature(TDraw& draw) {
  const int temperature = Temperature(draw);
  const std::string code = Led("T", SignedTenthsCode(temperature));
  if (draw.Chance(0.3)) return code + (draw.Chance(50) ? "////" : "");
  const int spread = draw.Chance(70) ? draw.Between(0, 80) : draw.Between(0, 250);
  // US dew points stay below about 28 degrees, however hot the day.
  constexpr int kHighestDewPoint = 280;
  return code + SignedTenthsCode(std::clamp(temperature - spread, -400, kHighestDewPoint));
}

// From 960.0 to 1049.9 hectopascals, mostly within 20 of the mean. 1050.0
// would be coded 500, which reads 950.0, so the range stops short of it.
std::string MakeSeaLevelPressure(TDraw& draw) {
  const int tenths = draw.Chance(75) ? draw.Between(10030, 10330) : draw.Between(9600, 10499);
  return "SLP" + Digits(tenths % 1000, 3);
}

// The characteristic in about its share of real reports; the change, in
// tenths, 0 only where the pressure may end where it began, mostly small.
std::string MakePressureTendency(TDraw& draw) {
  constexpr int kCharacteristics[] = {0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 5,
                                      6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8};
  const int characteristic = draw.OneOf(kCharacteristics);
  int change = draw.Chance(85) ? draw.Between(1, 25) : draw.Between(1, 80);
  if (characteristic == 4) change = 0;
  if ((characteristic == 0 || characteristic == 5) && draw.Chance(30)) change = 0;
  return Led("5", std::to_string(characteristic)) + Digits(change, 3);
}

std::string MakeSecondSensorStatus(TDraw& draw) {
  const std::string sensor = draw.Chance(50) ? "VISNO " : "CHINO ";
  return sensor + (draw.Chance(90) ? Runway(draw) : Point(draw));
}

std::string MakeSixHourMaximum(TDraw& draw) {
  return Led("1", SignedTenthsCode(Temperature(draw)));
}

std::string MakeSixHourMinimum(TDraw& draw) {
  return Led("2", SignedTenthsCode(Temperature(draw)));
}

// A trace in nearly half of the groups, as real reports give it.
std::string MakeHourlyPrecipitation(TDraw& draw) { return Led("P", Amount(draw, 46, 0, 150, 4)); }

// From a direction in tens of degrees, above 25 knots, at hours and minutes
// in nine groups of ten, at minutes alone in the rest.
std::string MakePeakWind(TDraw& draw) {
  const int speed = draw.Chance(90) ? draw.Between(26, 45) : draw.Between(46, 110);
  const std::string direction = Digits(draw.Between(1, 36) * 10, 3);
  return "PK WND " + direction + Digits(speed, 2) + "/" + Time(draw, 8);
}

// Rain most, then thunderstorms and snow; now and then two weathers.
std::string MakeBeginEnd(TDraw& draw) {
  constexpr std::string_view kWeathers[] = {"RA", "RA", "RA", "RA",   "RA",   "TS",   "TS",
                                            "SN", "DZ", "UP", "FZRA", "SHRA", "SHSN", "PL"};
  std::string code;
  const int weathers = draw.Chance(10) ? 2 : 1;
  for (int i = 0; i < weathers; ++i) {
    code += draw.OneOf(kWeathers);
    code += Events(draw);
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

// A trace in nearly half of the groups and strokes in one of six, as real
// reports give them.
std::string MakeThreeOrSixHourPrecipitation(TDraw& draw) {
  return Led("6", Amount(draw, 45, 18, 300, 4));
}

// A ceiling varying between two heights in hundreds of feet, the higher
// above the lower; now and then the ceiling at a second sensor's runway.
std::string MakeCeiling(TDraw& draw) {
  const int low = draw.Between(1, 30);
  if (draw.Chance(5)) return "CIG " + Digits(low, 3) + " " + Runway(draw);
  return "CIG " + Digits(low, 3) + "V" + Digits(low + draw.Between(2, 10), 3);
}

// The maximum never below the minimum.
std::string MakeDayTemperatures(TDraw& draw) {
  const int minimum = Temperature(draw);
  const int maximum = std::min(minimum + draw.Between(0, 200), 450);
  return Led("4", SignedTenthsCode(maximum)) + SignedTenthsCode(minimum);
}

std::string MakeWindShift(TDraw& draw) {
  const std::string time = Time(draw, 20);
  return "WSHFT " + time + (draw.Chance(15) ? " FROPA" : "");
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
  code += Led(" ", Events(draw));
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

// Variable most, a sector or a second location sometimes.
std::string MakeVisibility(TDraw& draw) {
  const std::size_t low = static_cast<std::size_t>(draw.Between(0, 10));
  if (draw.Chance(15)) return "VIS " + Point(draw) + " " + Size(low);
  if (draw.Chance(10)) return "VIS " + Size(low) + " " + Runway(draw);
  const std::size_t high =
      std::min(low + static_cast<std::size_t>(draw.Between(1, 5)), std::size(kSizes) - 1);
  return "VIS " + Size(low) + "V" + Size(high);
}

std::string MakeTowerOrSurfaceVisibility(TDraw& draw) {
  const std::string where = draw.Chance(50) ? "TWR" : "SFC";
  return where + " VIS " + Size(static_cast<std::size_t>(draw.Between(0, 9)));
}

std::string MakeIceAccretion(TDraw& draw) {
  constexpr std::string_view kPeriods[] = {"I1", "I3", "I6"};
  const std::string period(draw.OneOf(kPeriods));
  return period + Amount(draw, 45, 0, 50, 3);
}

// The amounts next to each other, and now and then the layer's height.
std::string MakeSkyCondition(TDraw& draw) {
  constexpr std::string_view kCovers[] = {"FEW", "SCT", "BKN", "OVC"};
  const int first = draw.Between(0, 3);
  const int second = first == 0 ? 1 : first == 3 ? 2 : first + (draw.Chance(50) ? 1 : -1);
  const std::string height = draw.Chance(30) ? Digits(draw.Between(5, 250), 3) : "";
  return std::string(kCovers[first]) + height + " V " + std::string(kCovers[second]);
}

std::string MakeDayPrecipitation(TDraw& draw) { return Led("7", Amount(draw, 30, 3, 400, 4)); }

std::string MakeSnowDepth(TDraw& draw) { return "4/" + Digits(draw.Between(1, 40), 3); }

// The hour's increase never more than the depth.
std::string MakeSnowIncrease(TDraw& draw) {
  const int hour = draw.Between(1, 5);
  return "SNINCR " + std::to_string(hour) + "/" + std::to_string(hour + draw.Between(0, 30));
}

std::string MakeWaterEquivalent(TDraw& draw) { return "933" + Digits(draw.Between(1, 60), 3); }

// Up to 15 hours of sunshine, in minutes.
std::string MakeSunshine(TDraw& draw) { return "98" + Digits(draw.Between(0, 900), 3); }

}  // namespace Remarks
