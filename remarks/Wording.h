// The answer style in one place: the words the readings use, and the small
// helpers that turn a coded value into them. Every helper takes the digits
// as the code writes them and returns nothing when they are not digits.
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tables.h"

namespace Remarks {

// A code and its words, as the tables of codes hold them.
using TPair = std::pair<std::string_view, std::string_view>;

template <std::size_t N>
std::optional<std::string_view> Lookup(const std::array<TPair, N>& table, std::string_view code) {
  const auto row =
      std::find_if(table.begin(), table.end(), [code](const TPair& p) { return p.first == code; });
  if (row == table.end()) return std::nullopt;
  return row->second;
}

// A table's rows as the guide lists them.
template <std::size_t N>
std::vector<TTableEntry> TableEntries(const std::array<TPair, N>& table) {
  std::vector<TTableEntry> entries;
  for (const auto& [code, words] : table)
    entries.push_back({std::string(code), std::string(words), {}});
  return entries;
}

// A unit in words, spoken after the value it belongs to.
struct TUnit {
  std::string_view one;   // after a value of exactly 1
  std::string_view many;  // after any other, decimals such as 1.0 included
};
inline constexpr TUnit kHectopascals = {"hectopascal", "hectopascals"};
inline constexpr TUnit kInches = {"inch", "inches"};
inline constexpr TUnit kCelsius = {"degree celsius", "degrees celsius"};
inline constexpr TUnit kFeet = {"foot", "feet"};
inline constexpr TUnit kStatuteMiles = {"statute mile", "statute miles"};
inline constexpr TUnit kMinutes = {"minute", "minutes"};

// "1 inch", "2.17 inches", "1/2 statute mile": the unit is singular after 1
// and after a fraction below 1, less than one included, as the value is
// spoken ("one-half statute mile").
std::string WithUnit(std::string_view value, TUnit unit);

// An amount group of all zeros: less than the smallest amount it can hold.
inline constexpr std::string_view kTrace = "trace";
// An amount group of strokes: there was some, but how much is not known.
inline constexpr std::string_view kIndeterminate = "indeterminate";

bool IsDigits(std::string_view text);
bool IsDigits(std::string_view text, std::size_t count);

// "0217" with 2 places: "2.17"; "0172" with 1: "17.2". Leading zeros of
// the whole part go, one digit stays.
std::optional<std::string> Decimal(std::string_view digits, int places);

// A sign digit and tenths of a degree: "1" "001" is "minus 0.1". A sign of
// 1 stands only before a value above zero: there is no minus 0.0.
std::optional<std::string> SignedTenths(char sign, std::string_view tenths);

// The three digits of SLPppp: tens, units and tenths of hectopascals, with
// the 10 or 9 in front that the group leaves out: "982" is "998.2".
std::optional<std::string> SeaLevelPressure(std::string_view ppp);

// Heights in hundreds of feet: "005" is "500".
std::optional<std::string> HundredsOfFeet(std::string_view hhh);

// An amount in hundredths of an inch, or a trace, or indeterminate.
std::optional<std::string> Hundredths(std::string_view digits);

// Leading zeros dropped: "021" is "21".
std::optional<std::string> Whole(std::string_view digits);

// A time of two digits (minutes past the hour, 00 to 59) or four (hours 00
// to 23 and minutes), the digits as the code writes them: "at 05 past the
// hour", "at 2316".
std::optional<std::string> Time(std::string_view digits);

// What a time's digits stand for, for the rule behind a reading: "05:
// minutes past the hour", "2316: hour and minutes".
std::string TimeRule(std::string_view digits);

// "N" is "north", ... "NW" is "northwest".
std::optional<std::string_view> CompassWord(std::string_view point);

// "RWY06" is "runway 06", "RWY24L" is "runway 24 left": runways 01 to 36,
// with L, C or R.
std::optional<std::string> Runway(std::string_view word);

// One word of a visibility or hailstone size as the code writes it: a whole
// number of one or two digits or a fraction of halves, quarters, eighths or
// sixteenths in lowest terms below one ("2", "1/2", "3/16"); "M1/4" is
// "less than 1/4". Metres ("9999") are no US size.
std::optional<std::string> SizeWord(std::string_view word);

// The value of a size's words as a number, to tell which of two is larger:
// "1 1/2" is 1.5, "M1/4" a little below 0.25.
double SizeValue(std::string_view size);

// A weather code, intensity and vicinity included, built as the present
// weather is: "-FZRA" is "light freezing rain", "-SHRA" "light rain
// showers", "VCTS" "thunderstorm in the vicinity", "+FC" "tornado or
// waterspout". A descriptor goes only with the phenomena it can describe
// (SH with RA, SN, PL, GS, GR and UP; MI, PR and BC with FG ...); TS and SH also
// stand alone. An intensity goes only with precipitation that is not blown
// or drifting, or a heavy sand or dust storm; VC only before a storm, fog,
// showers, whirls, blowing dust, sand or snow, or a sand or dust storm; up
// to three types of precipitation, none twice, or one other phenomenon; a
// sign alone is no weather.
std::optional<std::string> WeatherPhrase(std::string_view code);

// Appends words to text with one space between.
void Append(std::string& text, std::string_view words);

}  // namespace Remarks
