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

// Temperatures in tenths of a degree as real US reports of the warm season
// give them, each kind its own shape; the cold season's in the share below.
constexpr TShare kHourlyTemperatures[] = {{-200, -101, 0.4}, {-100, -51, 0.6}, {-50, -1, 2.2},
                                          {0, 49, 4.3},      {50, 99, 5.9},    {100, 149, 9.3},
                                          {150, 199, 11.6},  {200, 249, 18.1}, {250, 299, 24.0},
                                          {300, 349, 18.6},  {350, 420, 5.0}};
constexpr TShare kSixHourMaximums[] = {
    {-100, -51, 0.1}, {-50, -1, 0.5},   {0, 49, 2.2},     {50, 99, 3.9},    {100, 149, 5.7},
    {150, 199, 13.6}, {200, 249, 19.4}, {250, 299, 30.4}, {300, 349, 20.1}, {350, 430, 4.1}};
constexpr TShare kSixHourMinimums[] = {
    {-200, -101, 0.1}, {-100, -51, 0.6}, {-50, -1, 1.9},   {0, 49, 3.2},     {50, 99, 6.3},
    {100, 149, 18.7},  {150, 199, 23.4}, {200, 249, 28.6}, {250, 299, 15.1}, {300, 349, 2.1}};
constexpr TShare kDayMaximums[] = {{-100, -51, 2.5}, {0, 49, 12.3},    {50, 99, 19.8},
                                   {100, 149, 28.4}, {150, 199, 21.0}, {200, 249, 1.2},
                                   {250, 299, 4.9},  {300, 349, 7.4},  {350, 420, 2.5}};

// The counted reports are mostly of the warm season; a set for the whole
// year takes a fifth of its temperatures from a winter of the northern
// states, from a cold night to a thaw.
constexpr double kColdSeasonPercent = 20;
constexpr TShare kColdSeason[] = {{-250, -201, 2}, {-200, -151, 4}, {-150, -101, 7},
                                  {-100, -51, 13}, {-50, -1, 22},   {0, 49, 24},
                                  {50, 99, 16},    {100, 149, 8},   {150, 199, 4}};

// A temperature of a kind's warm-season shape, or of the cold season's.
int Temperature(TDraw& draw, std::span<const TShare> warm_season) {
  if (draw.Chance(kColdSeasonPercent)) return FromShares(draw, kColdSeason);
  return FromShares(draw, warm_season);
}

// How far the dew point is below the temperature, in tenths.
constexpr TShare kSpreads[] = {{0, 0, 1.2},     {1, 10, 3.5},     {11, 20, 6.9},
                               {21, 30, 6.4},   {31, 50, 12.5},   {51, 80, 15.7},
                               {81, 120, 19.8}, {121, 180, 19.9}, {181, 300, 14.2}};

// A hot day is a dry one: three real dew points in a hundred are 25 degrees
// or more, and hardly any above 26, so a spread that would leave the dew
// point above 26 degrees is drawn again. Without it a warm day's small
// spreads gave a dew point of 25 or more three times as often as real
// reports, beside temperatures of 40.
constexpr int kHighestDewPoint = 260;

// The 24 hours' maximum less the minimum, in tenths.
constexpr TShare kDayRanges[] = {
    {0, 49, 25.9}, {50, 99, 55.6}, {100, 149, 13.6}, {150, 199, 3.7}, {200, 260, 1.2}};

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

// Sign digit 1 below zero; the dew point never above the temperature, by
// the spreads of real reports; the dew point missing now and then.
std::string MakeHourlyTemperature(TDraw& draw) {
  const int temperature = Temperature(draw, kHourlyTemperatures);
  const std::string code = Led("T", SignedTenthsCode(temperature));
  if (draw.Chance(0.3)) return code + (draw.Chance(50) ? "////" : "");
  int dew_point = temperature - FromShares(draw, kSpreads);
  while (dew_point > kHighestDewPoint) dew_point = temperature - FromShares(draw, kSpreads);
  return code + SignedTenthsCode(dew_point);
}

std::string MakeSixHourMaximum(TDraw& draw) {
  return Led("1", SignedTenthsCode(Temperature(draw, kSixHourMaximums)));
}

std::string MakeSixHourMinimum(TDraw& draw) {
  return Led("2", SignedTenthsCode(Temperature(draw, kSixHourMinimums)));
}

// The maximum never below the minimum: the minimum is the maximum less the
// day's range.
std::string MakeDayTemperatures(TDraw& draw) {
  const int maximum = Temperature(draw, kDayMaximums);
  const int minimum = maximum - FromShares(draw, kDayRanges);
  return Led("4", SignedTenthsCode(maximum)) + SignedTenthsCode(minimum);
}

}  // namespace Remarks
