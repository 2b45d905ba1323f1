// The shares of real US reports, kind by kind: for each feature of a kind's
// groups (a value's range, a form), the share of the real groups in each of
// its classes, and how to tell the class of a code. Counted in about 20,000
// real US METAR and SPECI reports, for the kinds with 150 groups or more
// there; the temperatures and dew points themselves are left out, as a set
// for the whole year widens them past the warm season the reports hold.
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace real_shares {

// A class of a code's feature, as a name; nothing when the code has no
// such feature (a temperature group without its dew point has no spread).
using TClassOf = std::optional<std::string> (*)(const std::string& code);

struct TFeature {
  const char* name;
  TClassOf class_of;
  std::vector<std::pair<std::string, double>> percents;
};

struct TKindShares {
  const char* kind;  // the reader's name of the kind
  int real_groups;   // how many groups of the kind the reports held
  std::vector<TFeature> features;
};

// The class of value in ranges: the name of the first whose upper end it
// does not pass.
inline std::string RangeOf(double value,
                           const std::vector<std::pair<double, const char*>>& upper_ends) {
  for (const auto& [upper, name] : upper_ends) {
    if (value <= upper + 1e-9) return name;
  }
  return upper_ends.back().second;
}

inline int SignedTenths(const std::string& digits) {
  const int tenths = std::stoi(digits.substr(1, 3));
  return digits[0] == '1' ? -tenths : tenths;
}

inline std::optional<std::string> Spread(const std::string& code) {
  if (code.size() != 9 || code.substr(5) == "////") return std::nullopt;
  const double spread = (SignedTenths(code.substr(1, 4)) - SignedTenths(code.substr(5))) / 10.0;
  return RangeOf(spread, {{0, "0"},
                          {1, "0.1-1"},
                          {2, "1.1-2"},
                          {3, "2.1-3"},
                          {5, "3.1-5"},
                          {8, "5.1-8"},
                          {12, "8.1-12"},
                          {18, "12.1-18"},
                          {1e9, "> 18"}});
}

inline std::optional<std::string> Pressure(const std::string& code) {
  const int ppp = std::stoi(code.substr(3));
  const double hectopascals = (ppp < 500 ? 1000 : 900) + ppp / 10.0;
  return RangeOf(hectopascals, {{989.95, "< 990"},
                                {999.95, "990-999.9"},
                                {1004.95, "1000-1004.9"},
                                {1009.95, "1005-1009.9"},
                                {1014.95, "1010-1014.9"},
                                {1019.95, "1015-1019.9"},
                                {1024.95, "1020-1024.9"},
                                {1029.95, "1025-1029.9"},
                                {1034.95, "1030-1034.9"},
                                {1039.95, "1035-1039.9"},
                                {1e9, ">= 1040"}});
}

inline std::optional<std::string> Characteristic(const std::string& code) {
  return code.substr(1, 1);
}

inline std::optional<std::string> Change(const std::string& code) {
  return RangeOf(std::stoi(code.substr(2)) / 10.0, {{0, "0.0"},
                                                    {0.5, "0.1-0.5"},
                                                    {1.0, "0.6-1.0"},
                                                    {2.0, "1.1-2.0"},
                                                    {3.0, "2.1-3.0"},
                                                    {5.0, "3.1-5.0"},
                                                    {1e9, "> 5.0"}});
}

inline std::optional<std::string> Amount(const std::string& code) {
  const std::string digits = code.substr(1);
  if (digits == "////") return "indeterminate";
  if (digits == "0000") return "trace";
  return RangeOf(std::stoi(digits) / 100.0, {{0.01, "0.01"},
                                             {0.05, "0.02-0.05"},
                                             {0.10, "0.06-0.10"},
                                             {0.25, "0.11-0.25"},
                                             {0.50, "0.26-0.50"},
                                             {1.00, "0.51-1.00"},
                                             {1e9, "> 1.00"}});
}

inline std::optional<std::string> LightningForm(const std::string& code) {
  if (std::regex_match(code, std::regex("LTG DSNT (N|NE|E|SE|S|SW|W|NW)"))) return "one point";
  if (code.starts_with("LTG DSNT ")) return "several points";
  if (code.find(' ', code.find("LTG")) != std::string::npos) return "described, located";
  return "described";
}

// The begin and end events of a chain: its B and E letters.
inline int EventCount(const std::string& code) {
  int events = 0;
  for (const char c : code) events += c == 'B' || c == 'E';
  return events;
}

inline std::optional<std::string> Events(const std::string& code) {
  const int events = EventCount(code);
  return events >= 4 ? "4+" : std::to_string(events);
}

// The different weathers of a chain, in the order of the alphabet, joined
// by +: "DZ+RA".
inline std::string WeathersOf(const std::string& code) {
  static const std::regex kWeather("([A-Z]+?)(?:[BE]\\d+)+");
  std::vector<std::string> weathers;
  for (auto piece = std::sregex_iterator(code.begin(), code.end(), kWeather);
       piece != std::sregex_iterator(); ++piece) {
    const std::string weather = (*piece)[1];
    if (std::find(weathers.begin(), weathers.end(), weather) == weathers.end()) {
      weathers.push_back(weather);
    }
  }
  std::sort(weathers.begin(), weathers.end());
  std::string joined;
  for (const std::string& weather : weathers) joined += (joined.empty() ? "" : "+") + weather;
  return joined;
}

inline std::optional<std::string> Weathers(const std::string& code) { return WeathersOf(code); }

inline std::optional<std::string> WeatherCount(const std::string& code) {
  const std::string weathers = WeathersOf(code);
  return std::to_string(std::count(weathers.begin(), weathers.end(), '+') + 1);
}

inline std::optional<std::string> FirstTime(const std::string& code) {
  const std::size_t event = code.find_first_of("BE", 2);
  const std::size_t end = code.find_first_not_of("0123456789", event + 1);
  const std::size_t digits = (end == std::string::npos ? code.size() : end) - event - 1;
  return digits == 4 ? "hour and minutes" : "minutes";
}

inline std::optional<std::string> PeakSpeed(const std::string& code) {
  const int speed = std::stoi(code.substr(10, code.find('/') - 10));
  return RangeOf(speed, {{29, "26-29"}, {34, "30-34"}, {39, "35-39"}, {49, "40-49"}, {1e9, "50+"}});
}

inline std::optional<std::string> PeakPoint(const std::string& code) {
  static const char* const kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  return kPoints[((std::stoi(code.substr(7, 3)) + 22) / 45) % 8];
}

// The time of a peak wind or a wind shift: what follows the stroke, or the
// word after WSHFT.
inline std::optional<std::string> TimeForm(const std::string& code) {
  const std::size_t stroke = code.find('/');
  const std::string time = stroke != std::string::npos ? code.substr(stroke + 1) : code.substr(6);
  return time.size() == 4 ? "hour and minutes" : "minutes";
}

inline const std::vector<TKindShares>& Kinds() {
  static const std::vector<TKindShares> kKinds = {
      {"hourly temperature and dew point",
       14008,
       {{"spread",
         Spread,
         {{"0", 1.2},
          {"0.1-1", 3.5},
          {"1.1-2", 6.9},
          {"2.1-3", 6.4},
          {"3.1-5", 12.5},
          {"5.1-8", 15.7},
          {"8.1-12", 19.8},
          {"12.1-18", 19.9},
          {"> 18", 14.2}}}}},
      {"sea level pressure",
       9743,
       {{"pressure",
         Pressure,
         {{"< 990", 0.2},
          {"990-999.9", 2.7},
          {"1000-1004.9", 4.7},
          {"1005-1009.9", 15.5},
          {"1010-1014.9", 31.3},
          {"1015-1019.9", 31.9},
          {"1020-1024.9", 11.1},
          {"1025-1029.9", 2.3},
          {"1030-1034.9", 0.2},
          {"1035-1039.9", 0.0},
          {">= 1040", 0.0}}}}},
      {"3 hour pressure tendency",
       2844,
       {{"characteristic",
         Characteristic,
         {{"0", 4.6},
          {"1", 5.9},
          {"2", 1.9},
          {"3", 19.7},
          {"4", 0.2},
          {"5", 7.9},
          {"6", 24.8},
          {"7", 5.6},
          {"8", 29.4}}},
        {"change",
         Change,
         {{"0.0", 3.1},
          {"0.1-0.5", 27.7},
          {"0.6-1.0", 23.2},
          {"1.1-2.0", 36.3},
          {"2.1-3.0", 9.2},
          {"3.1-5.0", 0.5},
          {"> 5.0", 0.1}}}}},
      {"6 hour maximum temperature", 1737, {}},
      {"6 hour minimum temperature", 1737, {}},
      {"hourly precipitation",
       1262,
       {{"amount",
         Amount,
         {{"trace", 46.5},
          {"0.01", 18.7},
          {"0.02-0.05", 18.4},
          {"0.06-0.10", 7.9},
          {"0.11-0.25", 5.2},
          {"0.26-0.50", 2.3},
          {"0.51-1.00", 0.6},
          {"> 1.00", 0.2},
          {"indeterminate", 0.1}}}}},
      {"lightning",
       981,
       {{"form",
         LightningForm,
         {{"one point", 43.0},
          {"several points", 53.2},
          {"described, located", 3.6},
          {"described", 0.2}}}}},
      {"begin and end of weather",
       899,
       {{"events", Events, {{"1", 58.3}, {"2", 30.8}, {"3", 5.9}, {"4+", 5.0}}},
        {"weathers", WeatherCount, {{"1", 92.7}, {"2", 6.5}, {"3", 0.9}}},
        {"first time", FirstTime, {{"hour and minutes", 18.9}, {"minutes", 81.1}}},
        {"weather",
         Weathers,
         {{"DZ", 1.6},
          {"DZ+RA", 2.3},
          {"DZ+RA+SHRA", 0.1},
          {"DZ+RA+UP", 0.1},
          {"FZDZ+FZRA+SN+UP", 0.1},
          {"GR+RA", 0.1},
          {"PL+RA", 0.1},
          {"RA", 68.7},
          {"RA+SHRA", 0.3},
          {"RA+SN", 0.4},
          {"RA+SN+UP", 0.6},
          {"RA+TS", 1.2},
          {"RA+UP", 0.4},
          {"SHRA", 0.7},
          {"SHSN", 0.2},
          {"SN", 3.6},
          {"SN+UP", 1.4},
          {"TS", 17.1},
          {"UP", 0.8}}}}},
      {"peak wind",
       723,
       {{"speed",
         PeakSpeed,
         {{"26-29", 50.2}, {"30-34", 33.1}, {"35-39", 10.4}, {"40-49", 6.2}, {"50+", 0.1}}},
        {"direction",
         PeakPoint,
         {{"N", 7.1},
          {"NE", 3.7},
          {"E", 3.3},
          {"SE", 8.4},
          {"S", 31.3},
          {"SW", 24.1},
          {"W", 13.0},
          {"NW", 9.1}}},
        {"time", TimeForm, {{"hour and minutes", 92.0}, {"minutes", 8.0}}}}},
      {"3 or 6 hour precipitation",
       429,
       {{"amount",
         Amount,
         {{"trace", 41.7},
          {"0.01", 13.5},
          {"0.02-0.05", 10.3},
          {"0.06-0.10", 4.0},
          {"0.11-0.25", 7.9},
          {"0.26-0.50", 3.3},
          {"0.51-1.00", 1.9},
          {"> 1.00", 0.2},
          {"indeterminate", 17.2}}}}},
  };
  return kKinds;
}

// The total-variation distance between the shares of counts over classes
// and the real percents: half the sum of the differences, 0 to 1. A class
// the real groups never showed counts in full.
inline double Distance(const std::map<std::string, int>& counts, const TFeature& feature) {
  int total = 0;
  for (const auto& [name, count] : counts) total += count;
  std::map<std::string, double> real;
  double real_total = 0;
  for (const auto& [name, percent] : feature.percents) {
    real[name] = percent;
    real_total += percent;
  }
  std::map<std::string, double> difference;
  for (const auto& [name, percent] : real) difference[name] = percent / real_total;
  for (const auto& [name, count] : counts) {
    difference[name] -= static_cast<double>(count) / total;
  }
  double sum = 0;
  for (const auto& [name, d] : difference) sum += d < 0 ? -d : d;
  return sum / 2;
}

}  // namespace real_shares
