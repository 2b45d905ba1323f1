// The temperature groups: hourly temperature and dew point, the 6-hour
// and 24-hour extremes, read and drawn.
// SPDX-License-Identifier: MIT
#include <cstdlib>

#include "Draws.h"
#include "Families.h"
#include "Parts.h"
#include "Wording.h"

namespace Remarks {
namespace {

constexpr std::string_view kSignRule = "sign digit 0 is zero or above, 1 below zero";

// The rule of a temperature's digits: "1015 is minus 1.5".
std::string TemperatureRule(std::string_view digits, const std::string& value) {
  return std::string(digits) + " is " + value;
}

// A sign digit and tenths of a degree as a number: "1015" is -15.
int Tenths(std::string_view code) {
  const int tenths = std::stoi(std::string(code.substr(1)));
  return code[0] == '1' ? -tenths : tenths;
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

}  // namespace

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
    // Air holds no more water than saturates it: the dew point is never
    // above the temperature.
    if (Tenths(word.substr(5)) > Tenths(word.substr(1, 4))) return Refused(1);
    reading += " dew point " + *dew_point;
    why += ", " + TemperatureRule(word.substr(5), *dew_point);
  }
  if (word.size() == 9 && word.substr(5) == "////") why += "; //// is a missing dew point";
  return TMatch{1, reading + " " + std::string(kCelsius.many), std::move(why)};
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
  if (Tenths(word.substr(1, 4)) < Tenths(word.substr(5))) return Refused(1);
  return TMatch{1,
                "24 hour maximum temperature " + *maximum + " minimum " + *minimum + " " +
                    std::string(kCelsius.many),
                "4: the 24 hour maximum, then the minimum; " + std::string(kSignRule) +
                    ", then tenths of a degree: " + TemperatureRule(word.substr(1, 4), *maximum) +
                    ", " + TemperatureRule(word.substr(5), *minimum)};
}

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

std::string MakeSixHourMaximum(TDraw& draw) {
  return Led("1", SignedTenthsCode(Temperature(draw)));
}

std::string MakeSixHourMinimum(TDraw& draw) {
  return Led("2", SignedTenthsCode(Temperature(draw)));
}

// The maximum never below the minimum.
std::string MakeDayTemperatures(TDraw& draw) {
  const int minimum = Temperature(draw);
  const int maximum = std::min(minimum + draw.Between(0, 200), 450);
  return Led("4", SignedTenthsCode(maximum)) + SignedTenthsCode(minimum);
}

}  // namespace Remarks
