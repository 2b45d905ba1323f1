// The pieces of groups that many kinds share: sizes, points and places,
// movement, layer heights, and the tables of fixed remarks. Internal to the
// reader; the kinds' readers in their family files build on them.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Remarks.h"
#include "Wording.h"

namespace Remarks {

using TRead = std::optional<TMatch>;

// A one-word match of reading, when there is one.
TRead One(std::optional<std::string> reading, std::string why = {});

// The words of match as one unread group: the form of a kind, holding a
// value it cannot hold.
TRead Refused(std::size_t count);

// The rules of two parts of a group, one after the other.
void AppendRule(std::string& why, std::string_view rule);

// Adds what an optional reader takes after match: a location after a cloud,
// a movement after the location.
void AppendOptional(TMatch& match, TReader reader, TWords words);

// Whether word is the fraction that ends a mixed number ("1 1/2").
bool IsFraction(std::string_view word);

// A size as the code writes it, in one word or two: "2", "1/2", "1 1/2".
TRead Size(TWords words);

// A size with its unit: "1/2 statute mile".
std::string Miles(const std::string& size);

// One point or a range of different points in one word: "NE", "NE-SE".
std::optional<std::string> Points(std::string_view word);

// Places one after the other, joined by AND or not: "N AND NE", "OHD AND
// DSNT W"; a place is overhead, distant or in the vicinity, over the
// mountains, points, a range over three words ("E THRU SW") or all
// quadrants.
TRead Location(TWords words);

// The places of a phenomenon: a place may also be points with their
// distance in one word ("8SE") or two ("6 NE"). A number before points
// stands for a distance only after what it locates.
TRead PhenomenonLocation(TWords words);

// Moving or moved and the direction, moving little, or stationary (MOV
// STNRY too).
TRead Movement(TWords words);

// The rule of a height in hundreds of feet: "005: hundreds of feet".
std::string HeightRule(std::string_view hhh);

inline constexpr std::array<TPair, 4> kCovers = {
    {{"FEW", "few"}, {"SCT", "scattered"}, {"BKN", "broken"}, {"OVC", "overcast"}}};

// The rule of a layer's height; "000" is the surface.
std::string LayerHeightRule(std::string_view hhh);

// A layer's height after its amount: "014" is "at 1400 feet", "000" "at the
// surface".
std::optional<std::string> LayerHeight(std::string_view hhh);

// How many of words a remark of fixed words, split at single spaces, takes
// when words start with it.
std::optional<std::size_t> WordsMatch(std::string_view remark, TWords words);

// The codes of a table: the groups of a kind that never change.
template <std::size_t N>
std::vector<std::string> CodesOf(const std::array<TPair, N>& table) {
  std::vector<std::string> codes;
  for (const auto& [code, reading] : table) codes.emplace_back(code);
  return codes;
}

// The reading of the first remark of a table that words start with.
template <std::size_t N>
TRead FirstOf(const std::array<TPair, N>& table, TWords words) {
  for (const auto& [remark, reading] : table) {
    if (auto count = WordsMatch(remark, words)) return TMatch{*count, std::string(reading), {}};
  }
  return std::nullopt;
}

}  // namespace Remarks
