// The mix of a question set as a learner meets it: the lines with values
// of the ten kinds real reports hold most, of the rarer kinds, and the
// lines without values, held to the shares that teach.
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "RealShares.h"
#include "Remarks.h"

namespace set_mix {

using Lines = std::vector<std::string>;

inline const Remarks::TKind* KindOf(const std::string& code) {
  const auto group = Remarks::ReadOneGroup(code);
  return group ? group->kind : nullptr;
}

// Whether a line is one with values: a number, a time or a place, where a
// line without is a code of the reader's tables on its own, or a weather
// built from them alone (AO2, $, PK WND, CB, FU, DSNT).
inline bool HasValues(const std::string& code) {
  static const std::regex kPlace("(^| )(N|NE|E|SE|S|SW|W|NW|ALQDS|OHD|DSNT|VC)( |-|$)");
  const Remarks::TKind* kind = KindOf(code);
  if (kind == nullptr || kind->make == nullptr) return false;
  return code.find_first_of("0123456789") != std::string::npos || std::regex_search(code, kPlace);
}

// The mix of a set: how many of its lines are of each of the ten kinds that
// real reports hold most, the rarer kinds with values, and the lines
// without values, with the most any code without values takes.
struct TMix {
  std::map<const Remarks::TKind*, std::size_t> frequent;
  std::size_t frequent_lines = 0;
  std::size_t rarer_lines = 0;
  std::size_t without_values = 0;
  std::size_t most_of_one_code_without_values = 0;
};

inline TMix MixOf(const Lines& codes) {
  TMix mix;
  std::map<std::string, std::size_t> without;
  for (const std::string& code : codes) {
    if (!HasValues(code)) {
      ++mix.without_values;
      mix.most_of_one_code_without_values =
          std::max(mix.most_of_one_code_without_values, ++without[code]);
    } else if (const Remarks::TKind* kind = KindOf(code); kind->share >= 0.5) {
      ++mix.frequent[kind];
      ++mix.frequent_lines;
    } else {
      ++mix.rarer_lines;
    }
  }
  return mix;
}

// The ten kinds' shares of their lines, by the square root of their counts
// in real reports.
inline const std::map<std::string, double>& SquareRootShares() {
  static const std::map<std::string, double> kShares = [] {
    std::map<std::string, double> shares;
    double total = 0;
    for (const real_shares::TKindShares& kind : real_shares::Kinds()) {
      total += std::sqrt(kind.real_groups);
    }
    for (const real_shares::TKindShares& kind : real_shares::Kinds()) {
      shares[kind.kind] = std::sqrt(kind.real_groups) / total;
    }
    return shares;
  }();
  return kShares;
}

// The mix teaches: the ten frequent kinds each within 0.6 to 1.6 times its
// share by the square root of its real count, the rarer kinds 5 to 15 % of
// the lines with values, the lines without values 8 to 14 % of the set and
// none above 1 %.
inline void ExpectTheMixTeaches(const Lines& codes) {
  const TMix mix = MixOf(codes);
  const double lines = static_cast<double>(codes.size());
  for (const auto& [name, share] : SquareRootShares()) {
    SCOPED_TRACE(name);
    const double got = static_cast<double>(mix.frequent.contains(Remarks::KindNamed(name))
                                               ? mix.frequent.at(Remarks::KindNamed(name))
                                               : 0) /
                       static_cast<double>(mix.frequent_lines);
    EXPECT_GE(got, 0.6 * share);
    EXPECT_LE(got, 1.6 * share);
    ::testing::Test::RecordProperty(name, std::to_string(got));
  }
  const double with_values = static_cast<double>(mix.frequent_lines + mix.rarer_lines);
  ::testing::Test::RecordProperty(
      "rarer kinds of the lines with values",
      std::to_string(static_cast<double>(mix.rarer_lines) / with_values));
  ::testing::Test::RecordProperty("lines without values",
                                  std::to_string(static_cast<double>(mix.without_values) / lines));
  ::testing::Test::RecordProperty("most lines of one code without values",
                                  std::to_string(mix.most_of_one_code_without_values));
  EXPECT_GE(static_cast<double>(mix.rarer_lines), 0.05 * with_values);
  EXPECT_LE(static_cast<double>(mix.rarer_lines), 0.15 * with_values);
  EXPECT_GE(static_cast<double>(mix.without_values), 0.08 * lines);
  EXPECT_LE(static_cast<double>(mix.without_values), 0.14 * lines);
  EXPECT_LE(static_cast<double>(mix.most_of_one_code_without_values), std::max(1.0, 0.01 * lines));
}

// Each frequent kind of which codes holds fewest_lines or more is spread as
// real reports spread it: every feature within a total-variation distance
// of tolerance of the real shares. Gives the distances, by kind and feature.
inline std::map<std::string, double> ExpectSpreadAsInRealReports(const Lines& codes,
                                                                 double tolerance,
                                                                 std::size_t fewest_lines) {
  std::map<const Remarks::TKind*, Lines> codes_of_kind;
  for (const std::string& code : codes) {
    if (HasValues(code)) codes_of_kind[KindOf(code)].push_back(code);
  }
  std::map<std::string, double> distances;
  for (const real_shares::TKindShares& kind : real_shares::Kinds()) {
    const Lines& of_kind = codes_of_kind[Remarks::KindNamed(kind.kind)];
    if (of_kind.size() < fewest_lines) continue;
    for (const real_shares::TFeature& feature : kind.features) {
      SCOPED_TRACE(std::string(kind.kind) + ": " + feature.name);
      std::map<std::string, int> counts;
      for (const std::string& code : of_kind) {
        if (const auto class_name = feature.class_of(code)) ++counts[*class_name];
      }
      const double distance = real_shares::Distance(counts, feature);
      EXPECT_LE(distance, tolerance);
      distances[std::string(kind.kind) + ": " + feature.name] = distance;
    }
  }
  return distances;
}

}  // namespace set_mix
