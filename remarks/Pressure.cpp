// The pressure groups: sea level pressure, the 3-hour tendency and the
// rapid changes, read and drawn.
// SPDX-License-Identifier: MIT
#include "Draws.h"
#include "Families.h"
#include "Parts.h"
#include "Wording.h"

namespace Remarks {
namespace {

// The characteristic of the 3-hour change, 0 to 8, in the handbook's words
// with rising and falling for increasing and decreasing, as the pressure
// remarks PRESRR and PRESFR say it, and each repeated word said once.
struct TTendency {
  std::string_view words;
  std::string_view net;  // where the pressure ends, against 3 hours before
};
constexpr std::array<TTendency, 9> kTendencies = {{
    {"rising then falling", "the same as or higher than 3 hours before"},
    {"rising then steady or rising more slowly", "higher than 3 hours before"},
    {"rising", "higher than 3 hours before"},
    {"falling or steady then rising or rising more rapidly", "higher than 3 hours before"},
    {"steady", "the same as 3 hours before"},
    {"falling then rising", "the same as or lower than 3 hours before"},
    {"falling then steady or falling more slowly", "lower than 3 hours before"},
    {"falling", "lower than 3 hours before"},
    {"steady or rising then falling or falling more rapidly", "lower than 3 hours before"},
}};

constexpr std::array<TPair, 2> kPressureChanges = {
    {{"PRESRR", "pressure rising rapidly"}, {"PRESFR", "pressure falling rapidly"}}};

}  // namespace

TRead SeaLevelPressureGroup(TWords words) {
  if (words[0].size() != 6 || !words[0].starts_with("SLP")) return std::nullopt;
  const std::string_view ppp = words[0].substr(3);
  const auto pressure = SeaLevelPressure(ppp);
  if (!pressure) return std::nullopt;
  const std::string why = std::string(ppp) +
                          (ppp[0] < '5' ? " is below 500, so 10 goes before it"
                                        : " is 500 or more, so 9 goes before it") +
                          "; the last digit is tenths";
  return TMatch{1, "sea level pressure " + *pressure + " " + std::string(kHectopascals.many), why};
}

// The name "3 hour pressure tendency" gives way to "3 hour pressure" before
// the characteristic, which says that it is a tendency: the full name and
// the longest characteristic would not fit the answer label.
TRead PressureTendency(TWords words) {
  const std::string_view word = words[0];
  if (!IsDigits(word, 5) || word[0] != '5' || word[1] == '9') return std::nullopt;
  const TTendency& tendency = kTendencies[static_cast<std::size_t>(word[1] - '0')];
  const std::string change = *Decimal(word.substr(2), 1);
  const std::string why = "characteristic " + std::string(1, word[1]) + ": " +
                          std::string(tendency.words) + ", so " + std::string(tendency.net) + "; " +
                          std::string(word.substr(2)) + ": the change in tenths, " + change +
                          " hectopascals";
  return TMatch{
      1, "3 hour pressure " + std::string(tendency.words) + " " + WithUnit(change, kHectopascals),
      why};
}

TRead PressureChange(TWords words) { return FirstOf(kPressureChanges, words); }

std::vector<std::string> PressureChanges() { return CodesOf(kPressureChanges); }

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

std::vector<TTableEntry> TendencyCharacteristics() {
  std::vector<TTableEntry> entries;
  for (std::size_t characteristic = 0; characteristic < kTendencies.size(); ++characteristic) {
    const TTendency& tendency = kTendencies[characteristic];
    entries.push_back({std::to_string(characteristic), std::string(tendency.words),
                       "ends " + std::string(tendency.net)});
  }
  return entries;
}

}  // namespace Remarks
