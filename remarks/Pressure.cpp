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

namespace {

// Sea level pressures in tenths of a hectopascal as real reports give them:
// nine in ten between 1005 and 1025, a deep low or a strong high rarely.
constexpr TShare kSeaLevelPressures[] = {
    {9750, 9899, 0.2},    {9900, 9999, 2.7},    {10000, 10049, 4.7},
    {10050, 10099, 15.5}, {10100, 10149, 31.3}, {10150, 10199, 31.9},
    {10200, 10249, 11.1}, {10250, 10299, 2.3},  {10300, 10349, 0.2}};

// The characteristics 0 to 8 in their shares of real reports.
constexpr TShare kCharacteristics[] = {{0, 0, 4.6},  {1, 1, 5.9}, {2, 2, 1.9},
                                       {3, 3, 19.7}, {4, 4, 0.2}, {5, 5, 7.9},
                                       {6, 6, 24.8}, {7, 7, 5.6}, {8, 8, 29.4}};

// The changes that are not 0, in tenths, in their shares of real reports.
constexpr TShare kChanges[] = {{1, 5, 27.7},  {6, 10, 23.2}, {11, 20, 36.3},
                               {21, 30, 9.2}, {31, 50, 0.5}, {51, 80, 0.1}};

// Steady (4) has no change. A rise and a fall that end where they began (0
// and 5) have none in about a quarter of their groups, so that 3 in a
// hundred tendencies show 000, as in real reports; the others always change.
constexpr double kUnchangedReturnPercent = 23;

}  // namespace

std::string MakeSeaLevelPressure(TDraw& draw) {
  return "SLP" + Digits(FromShares(draw, kSeaLevelPressures) % 1000, 3);
}

std::string MakePressureTendency(TDraw& draw) {
  const int characteristic = FromShares(draw, kCharacteristics);
  int change = 0;
  const bool may_return = characteristic == 0 || characteristic == 5;
  if (characteristic != 4 && !(may_return && draw.Chance(kUnchangedReturnPercent))) {
    change = FromShares(draw, kChanges);
  }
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
