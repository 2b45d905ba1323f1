// Reports for the remark reader's benchmark: a METAR body, RMK and remark
// groups drawn with the shares that each kind has among the groups of real
// US remark sections, with values varied as real ones vary.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string_view>

#include "Benchmarks.h"

namespace ktw52bench {
namespace {

using TRandom = std::mt19937;

// Real remark sections hold 119,349 groups in 39,973 reports.
constexpr double kGroupsPerReport = 119'349.0 / 39'973.0;
constexpr unsigned kSeed = 52;

int Uniform(TRandom& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

bool Chance(TRandom& random, double probability) {
  return std::bernoulli_distribution(probability)(random);
}

template <std::size_t N>
std::string OneOf(TRandom& random, const std::array<std::string_view, N>& choices) {
  return std::string(choices[static_cast<std::size_t>(Uniform(random, 0, N - 1))]);
}

// Small values are the common ones: 1 to high, most of them near 1.
int Small(TRandom& random, int high) { return Uniform(random, 1, Uniform(random, 1, high)); }

// The parts one after another. Unlike +, a braced list makes the random
// draws inside it in the order written, whatever the compiler, and a short
// literal before a made string draws no false overlap warning from GCC 12.
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// ---- Values ----------------------------------------------------------------

constexpr std::array<std::string_view, 8> kPoints = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

std::string Point(TRandom& random) { return OneOf(random, kPoints); }

// A point and one a few steps clockwise from it.
std::string PointAfter(std::size_t point, int steps) {
  return std::string(kPoints[(point + static_cast<std::size_t>(steps)) % kPoints.size()]);
}

// Several points, a range or all quadrants: "E AND SE", "NE-SE", "ALQDS".
std::string Points(TRandom& random) {
  const auto first = static_cast<std::size_t>(Uniform(random, 0, 7));
  const int kind = Uniform(random, 0, 9);
  if (kind < 3) return "ALQDS";
  if (kind < 7) return Cat({kPoints[first], " AND ", PointAfter(first, 1)});
  return Cat({kPoints[first], "-", PointAfter(first, Uniform(random, 1, 3))});
}

// A direction as wind groups write it: 010 to 360 in tens.
std::string WindDirection(TRandom& random) { return Digits(Uniform(random, 1, 36) * 10, 3); }

// A time of two digits (minutes) or four (hour and minutes).
std::string Time(TRandom& random, bool with_hour) {
  const std::string minutes = Digits(Uniform(random, 0, 59), 2);
  return with_hour ? Cat({Digits(Uniform(random, 0, 23), 2), minutes}) : minutes;
}

// A temperature in tenths of a degree; 12 % are below zero.
int Temperature(TRandom& random) {
  return Chance(random, 0.12) ? -Uniform(random, 1, 250) : Uniform(random, 0, 380);
}

// A sign digit and three digits of tenths: "1015" is minus 1.5.
std::string SignedTenths(int tenths) {
  return Cat({tenths < 0 ? "1" : "0", Digits(std::abs(tenths), 3)});
}

std::string Runway(TRandom& random) {
  std::string runway = Cat({"RWY", Digits(Uniform(random, 1, 36), 2)});
  if (Chance(random, 0.25)) runway += OneOf(random, std::array<std::string_view, 3>{"L", "C", "R"});
  return runway;
}

// Hundredths of an inch of rain: all zeros (a trace) with the given share.
std::string Amount(TRandom& random, double trace_share, int high) {
  return Digits(Chance(random, trace_share) ? 0 : Small(random, high), 4);
}

// A visibility as the code writes it, from the smallest.
constexpr std::array<std::string_view, 9> kSizes = {"1/4",   "1/2", "3/4", "1", "1 1/4",
                                                    "1 1/2", "2",   "3",   "5"};

// Begin and end times of the weathers, chained: "DZE01RAB01", "TSB0159E30".
// Each weather's times go forward, the first of them now and then with its
// hour.
std::string Chain(TRandom& random, std::initializer_list<std::string_view> weathers) {
  std::string chain;
  for (const std::string_view weather : weathers) {
    chain += weather;
    bool begins = Chance(random, 0.5);
    const int events = Chance(random, 0.75) ? 1 : Uniform(random, 2, 3);
    int minute = Uniform(random, 0, 59 - 8 * events);
    for (int event = 0; event < events; ++event, begins = !begins) {
      chain += begins ? 'B' : 'E';
      if (event == 0 && Chance(random, 0.15)) chain += Digits(Uniform(random, 0, 23), 2);
      chain += Digits(minute, 2);
      minute += Uniform(random, 1, 8);
    }
  }
  return chain;
}

// ---- The kinds of remark group ------------------------------------------

std::string StationTypeAugmented(TRandom& random) {
  return OneOf(random, std::array<std::string_view, 3>{"AO2A", "A02A", "AO1A"});
}

std::string PeakWind(TRandom& random, bool with_hour) {
  const int speed = Chance(random, 0.01) ? Uniform(random, 100, 120) : Uniform(random, 25, 60);
  return Cat({"PK WND ", WindDirection(random), Digits(speed, 2), "/", Time(random, with_hour)});
}

std::string WindShift(TRandom& random) {
  return Cat({"WSHFT ", Time(random, Chance(random, 0.5)), Chance(random, 0.2) ? " FROPA" : ""});
}

std::string VariableVisibility(TRandom& random) {
  const int low = Uniform(random, 0, 6);
  return Cat({"VIS ", kSizes[static_cast<std::size_t>(low)], "V",
              kSizes[static_cast<std::size_t>(Uniform(random, low + 1, 8))]});
}

std::string DistantLightning(TRandom& random, bool several) {
  return Cat({"LTG DSNT ", several ? Points(random) : Point(random)});
}

std::string LightningWithType(TRandom& random) {
  const std::string frequency =
      OneOf(random, std::array<std::string_view, 3>{"OCNL", "FRQ", "CONS"});
  const std::string lightning =
      Cat({frequency, " ",
           OneOf(random, std::array<std::string_view, 6>{"LTG", "LTGIC", "LTGCG", "LTGICCG",
                                                         "LTGCCCG", "LTGICCCCG"})});
  switch (Uniform(random, 0, 3)) {
    case 0:
      return Cat({lightning, " OHD"});
    case 1:
      return Cat({lightning, " VC ", Point(random)});
    default:
      return Cat({lightning, " DSNT ", Point(random)});
  }
}

std::string Thunderstorm(TRandom& random, bool several) {
  const std::string where = several ? Points(random) : Chance(random, 0.4) ? "OHD" : Point(random);
  return Cat({"TS ", where, " MOV ", Point(random)});
}

std::string Cloud(TRandom& random, bool several) {
  std::string cloud = OneOf(random, std::array<std::string_view, 2>{"CB", "TCU"});
  if (Chance(random, 0.6)) cloud += " DSNT";
  cloud += ' ';
  cloud += several ? Points(random) : Point(random);
  if (Chance(random, 0.2)) cloud += Cat({" MOV ", Point(random)});
  return cloud;
}

std::string Virga(TRandom& random, bool located) {
  if (!located) return "VIRGA";
  return Cat({Chance(random, 0.5) ? "VIRGA DSNT " : "VIRGA ", Points(random)});
}

std::string LocatedWeather(TRandom& random) {
  return Cat(
      {OneOf(random, std::array<std::string_view, 4>{"SHRA DSNT", "SH DSNT", "VCSH", "VCSH"}), " ",
       Chance(random, 0.5) ? Point(random) : Points(random)});
}

std::string VariableCeiling(TRandom& random) {
  const int low = Uniform(random, 3, 15);
  return Cat({"CIG ", Digits(low, 3), "V", Digits(low + Uniform(random, 2, 8), 3)});
}

std::string SecondLocationCeiling(TRandom& random) {
  return Cat({"CIG ", Digits(Uniform(random, 4, 30), 3), " ", Runway(random)});
}

std::string VariableSkyCover(TRandom& random) {
  constexpr std::array<std::string_view, 4> kCovers = {"FEW", "SCT", "BKN", "OVC"};
  const int first = Uniform(random, 0, 3);
  const int second = (first + Uniform(random, 1, 3)) % 4;
  std::string cover(kCovers[static_cast<std::size_t>(first)]);
  if (Chance(random, 0.3)) cover += Digits(Uniform(random, 5, 40), 3);
  return Cat({cover, " V ", kCovers[static_cast<std::size_t>(second)]});
}

std::string SecondSensor(TRandom& random, std::string_view sensor) {
  return Cat({sensor, " ", Chance(random, 0.8) ? Runway(random) : Point(random)});
}

// Sea level pressure 960 to 1050 hectopascals, most near 1015; below 1000
// the group leaves out the 9, from 1000 up the 10.
std::string SeaLevelPressure(TRandom& random) {
  const double pressure = std::normal_distribution<double>(10150, 100)(random);
  const int tenths = std::clamp(static_cast<int>(pressure), 9600, 10500);
  return Cat({"SLP", Digits(tenths % 1000, 3)});
}

std::string PressureTendency(TRandom& random) {
  return Cat({"5", Digits(Uniform(random, 0, 8), 1), Digits(Small(random, 45), 3)});
}

std::string HourlyTemperature(TRandom& random) {
  const int temperature = Temperature(random);
  const int dew_point = temperature - Uniform(random, 0, 150);
  return Cat({"T", SignedTenths(temperature), SignedTenths(dew_point)});
}

std::string TemperatureOnly(TRandom& random) {
  return Cat({"T", SignedTenths(Temperature(random)), Chance(random, 0.3) ? "////" : ""});
}

std::string DayTemperatures(TRandom& random) {
  const int maximum = Temperature(random);
  return Cat({"4", SignedTenths(maximum), SignedTenths(maximum - Uniform(random, 30, 200))});
}

std::string IceAccretion(TRandom& random) {
  return Cat({"I", OneOf(random, std::array<std::string_view, 3>{"1", "3", "6"}),
              Digits(Uniform(random, 0, Uniform(random, 0, 20)), 3)});
}

// A kind of remark group: its share of all groups in real remark sections,
// in per cent, and how to make one. Rows of the same family exclude each
// other (a report has one station type, one hourly temperature); rows
// without one are drawn each on its own.
struct TKind {
  std::string_view family;
  double share;
  std::string (*make)(TRandom& random);
};

// The kinds in the order a remark section holds them.
const TKind kKinds[] = {
    {"station", 29.70, [](TRandom&) { return std::string("AO2"); }},
    {"station", 1.50, [](TRandom&) { return std::string("A01"); }},
    {"station", 1.39, [](TRandom&) { return std::string("AO1"); }},
    {"station", 0.37, StationTypeAugmented},
    {"station", 0.28, [](TRandom&) { return std::string("A02"); }},
    {"peak", 1.13, [](TRandom& random) { return PeakWind(random, true); }},
    {"peak", 0.10, [](TRandom& random) { return PeakWind(random, false); }},
    {"", 0.12, WindShift},
    {"", 0.05, VariableVisibility},
    {"lightning", 0.86, [](TRandom& random) { return DistantLightning(random, true); }},
    {"lightning", 0.71, [](TRandom& random) { return DistantLightning(random, false); }},
    {"lightning", 0.06, LightningWithType},
    {"", 1.02, [](TRandom& random) { return Chain(random, {"RA"}); }},
    {"", 0.27, [](TRandom& random) { return Chain(random, {"TS"}); }},
    {"", 0.06, [](TRandom& random) { return Chain(random, {"SN"}); }},
    {"", 0.04,
     [](TRandom& random) {
       return Chain(random, {"DZ", "RA"});
     }},
    {"", 0.02, [](TRandom& random) { return Chain(random, {"DZ"}); }},
    {"", 0.02,
     [](TRandom& random) {
       return Chain(random, {"UP", "SN"});
     }},
    {"", 0.02,
     [](TRandom& random) {
       return Chain(random, {"TS", "RA"});
     }},
    {"", 0.01, [](TRandom& random) { return Chain(random, {"UP"}); }},
    {"", 0.01,
     [](TRandom& random) {
       return Chain(random, {"RA", "UP"});
     }},
    {"", 0.01, [](TRandom& random) { return Chain(random, {"SHRA"}); }},
    {"", 0.01,
     [](TRandom& random) {
       return Chain(random, {"RA", "UP", "SN"});
     }},
    {"thunderstorm", 0.02, [](TRandom& random) { return Thunderstorm(random, false); }},
    {"thunderstorm", 0.01, [](TRandom& random) { return Thunderstorm(random, true); }},
    {"cloud", 0.10, [](TRandom& random) { return Cloud(random, true); }},
    {"cloud", 0.08, [](TRandom& random) { return Cloud(random, false); }},
    {"virga", 0.01, [](TRandom& random) { return Virga(random, false); }},
    {"virga", 0.01, [](TRandom& random) { return Virga(random, true); }},
    {"", 0.04, LocatedWeather},
    {"", 0.03,
     [](TRandom& random) {
       return OneOf(random, std::array<std::string_view, 5>{"FU", "FG", "HZ", "BLSN", "BR"});
     }},
    {"ceiling", 0.19, VariableCeiling},
    {"ceiling", 0.01, SecondLocationCeiling},
    {"", 0.03, VariableSkyCover},
    {"pressure change", 0.05, [](TRandom&) { return std::string("PRESFR"); }},
    {"pressure change", 0.04, [](TRandom&) { return std::string("PRESRR"); }},
    {"sea level pressure", 16.36, SeaLevelPressure},
    {"sea level pressure", 0.31, [](TRandom&) { return std::string("SLPNO"); }},
    {"", 0.11,
     [](TRandom& random) {
       return OneOf(random, std::array<std::string_view, 4>{"WND DATA ESTMD", "ALSTG/SLP ESTMD",
                                                            "ALSTG ESTMD", "SLP ESTMD"});
     }},
    {"", 0.02, [](TRandom&) { return std::string("NOSPECI"); }},
    {"", 0.03, [](TRandom&) { return std::string("LAST"); }},
    {"", 2.07,
     [](TRandom& random) {
       return Cat({"P", Amount(random, 0.46, 80)});
     }},
    {"3 or 6 hours", 0.60,
     [](TRandom& random) {
       return Cat({"6", Amount(random, 0.52, 150)});
     }},
    {"3 or 6 hours", 0.13, [](TRandom&) { return std::string("6////"); }},
    {"", 0.14, DayTemperatures},
    {"", 0.04, IceAccretion},
    {"hourly temperature", 23.54, HourlyTemperature},
    {"hourly temperature", 0.07, TemperatureOnly},
    {"", 2.91,
     [](TRandom& random) {
       return Cat({"1", SignedTenths(Temperature(random))});
     }},
    {"", 2.91,
     [](TRandom& random) {
       return Cat({"2", SignedTenths(Temperature(random))});
     }},
    {"", 4.77, PressureTendency},
    {"", 0.05, [](TRandom&) { return std::string("RVRNO"); }},
    {"", 0.62, [](TRandom&) { return std::string("PWINO"); }},
    {"", 0.45, [](TRandom&) { return std::string("PNO"); }},
    {"", 0.34, [](TRandom&) { return std::string("FZRANO"); }},
    {"", 1.10, [](TRandom&) { return std::string("TSNO"); }},
    {"", 0.02, [](TRandom& random) { return SecondSensor(random, "VISNO"); }},
    {"", 0.02, [](TRandom& random) { return SecondSensor(random, "CHINO"); }},
    {"", 0.34,
     [](TRandom& random) {
       return OneOf(random,
                    std::array<std::string_view, 4>{"ALQS", "T2 SET", "VIA AUTODIAL", "T1 SET"});
     }},
    {"", 4.57, [](TRandom&) { return std::string("$"); }},
};

// ---- The report --------------------------------------------------------

std::string Wind(TRandom& random) {
  if (Chance(random, 0.1)) return "00000KT";
  const int speed = Uniform(random, 3, 25);
  if (Chance(random, 0.08)) return Cat({"VRB", Digits(speed % 6 + 1, 2), "KT"});
  const int direction = Uniform(random, 1, 36) * 10;
  std::string wind = Cat({Digits(direction, 3), Digits(speed, 2)});
  if (Chance(random, 0.2)) wind += Cat({"G", Digits(speed + Uniform(random, 5, 20), 2)});
  wind += "KT";
  if (Chance(random, 0.1)) {
    wind +=
        Cat({" ", Digits((direction + 320) % 360 + 10, 3), "V", Digits(direction % 360 + 30, 3)});
  }
  return wind;
}

std::string Sky(TRandom& random) {
  if (Chance(random, 0.15)) return "CLR";
  constexpr std::array<std::string_view, 4> kCovers = {"FEW", "SCT", "BKN", "OVC"};
  std::string sky;
  int height = 0;
  int cover = 0;
  // Higher layers are higher and cover no less of the sky than lower ones;
  // none is above an overcast.
  for (int layer = Uniform(random, 1, 3); layer > 0 && cover < 3; --layer) {
    height += Small(random, 60) * (height < 50 ? 1 : 5);
    cover = Uniform(random, cover, 3);
    if (!sky.empty()) sky += ' ';
    sky += Cat({kCovers[static_cast<std::size_t>(cover)], Digits(std::min(height, 250), 3)});
    if (Chance(random, 0.03)) sky += OneOf(random, std::array<std::string_view, 2>{"CB", "TCU"});
  }
  return sky;
}

// A whole degree as the body writes it: "M05" below zero.
std::string BodyDegrees(int degrees) {
  return Cat({degrees < 0 ? "M" : "", Digits(std::abs(degrees), 2)});
}

// Station, time, wind, visibility, weather, sky, temperature and dew point,
// altimeter setting.
std::string Body(TRandom& random) {
  std::string body = "K";
  for (int letter = 0; letter < 3; ++letter) {
    body += static_cast<char>('A' + Uniform(random, 0, 25));
  }
  body += Cat({" ", Digits(Uniform(random, 1, 28), 2), Time(random, true), "Z"});
  if (Chance(random, 0.4)) body += " AUTO";
  body += Cat({" ", Wind(random), " "});
  body += Chance(random, 0.75) ? "10SM" : Cat({OneOf(random, kSizes), "SM"});
  if (Chance(random, 0.2)) {
    body += Cat({" ", OneOf(random, std::array<std::string_view, 12>{
                                        "-RA", "RA", "+RA", "-SN", "BR", "HZ", "-TSRA", "TSRA",
                                        "+TSRA", "-DZ", "FG", "VCTS"})});
  }
  const int temperature = Uniform(random, -20, 38);
  body += Cat({" ", Sky(random), " ", BodyDegrees(temperature), "/",
               BodyDegrees(temperature - Uniform(random, 0, 15))});
  body += Cat({" A", Digits(Uniform(random, 2950, 3060), 4)});
  return body;
}

// The remark groups of one report, each kind drawn with the chance that
// gives it its share of all groups; appended to line, with their count.
std::size_t AddRemarks(TRandom& random, std::string& line) {
  std::size_t groups = 0;
  std::string_view family;
  double draw = 0;
  double below = 0;
  for (const TKind& kind : kKinds) {
    if (kind.family.empty() || kind.family != family) {
      family = kind.family;
      draw = std::uniform_real_distribution<double>(0, 1)(random);
      below = 0;
    }
    const double chance = kind.share / 100 * kGroupsPerReport;
    if (draw >= below && draw < below + chance) {
      line += ' ';
      line += kind.make(random);
      ++groups;
    }
    below += chance;
  }
  return groups;
}

}  // namespace

TReports MakeReports(std::size_t count) {
  TRandom random(kSeed);
  TReports reports{{}, count, 0};
  std::string line;
  for (std::size_t report = 0; report < count; ++report) {
    line = Body(random);
    line += " RMK";
    reports.groups += AddRemarks(random, line);
    reports.text += line;
    reports.text += '\n';
  }
  return reports;
}

}  // namespace ktw52bench
