// The core remarks and the groups of the question set, by the reader's kind
// of each code.
// SPDX-License-Identifier: MIT
#include "CoreContent.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Remarks.h"

namespace ktw52data {
namespace {

// The kinds a pilot meets in most reports, and the values of each that a
// learner must have read: both sea-level pressure prefixes, negative and
// temperature-only temperature groups, the common tendencies, trace amounts,
// the two peak wind times.
constexpr TCoreRemark kCoreRemarks[] = {
    {"AO2", "station type", "AO2"},
    {"A02", "station type", "A02"},
    {"AO1", "station type", "AO1"},
    {"A01", "station type", "A01"},
    {"AO2A", "station type", "A[O0]2A"},
    {"PK WND with hour and minutes", "peak wind", ".*/\\d{4}"},
    {"PK WND with minutes", "peak wind", ".*/\\d{2}"},
    {"WSHFT with a time", "wind shift", "WSHFT \\d.*"},
    {"LTG DSNT at one point", "lightning", "LTG DSNT [A-Z]{1,2}"},
    {"LTG DSNT at several points", "lightning", "LTG DSNT .*( AND |-| ).*"},
    {"LTG DSNT ALQDS", "lightning", "LTG DSNT ALQDS"},
    {"rain begin or end", "begin and end of weather", "RA[BE]\\d.*"},
    {"thunderstorm begin or end", "begin and end of weather", "TS[BE]\\d.*"},
    {"variable ceiling", "ceiling", "CIG \\d{3}V\\d{3}"},
    {"PRESFR", "pressure rising or falling rapidly", "PRESFR"},
    {"SLP with the 10 in front", "sea level pressure", "SLP[0-4].*"},
    {"SLP with the 9 in front", "sea level pressure", "SLP[5-9].*"},
    {"hourly precipitation", "hourly precipitation", ".*"},
    {"hourly precipitation trace", "hourly precipitation", "P0000"},
    {"3 or 6 hour precipitation", "3 or 6 hour precipitation", ".*"},
    {"3 or 6 hour precipitation trace", "3 or 6 hour precipitation", "60000"},
    {"3 or 6 hour precipitation indeterminate", "3 or 6 hour precipitation", "6////"},
    {"temperature and dew point", "hourly temperature and dew point", ".{9}"},
    {"temperature below zero", "hourly temperature and dew point", "T1.*"},
    {"temperature only", "hourly temperature and dew point", ".{5}(////)?"},
    {"6 hour maximum", "6 hour maximum temperature", ".*"},
    {"6 hour minimum", "6 hour minimum temperature", ".*"},
    {"6 hour minimum below zero", "6 hour minimum temperature", "21.*"},
    {"24 hour maximum and minimum", "24 hour maximum and minimum temperature", ".*"},
    {"tendency increasing", "3 hour pressure tendency", "52.*"},
    {"tendency increasing faster", "3 hour pressure tendency", "53.*"},
    {"tendency decreasing", "3 hour pressure tendency", "57.*"},
    {"tendency decreasing faster", "3 hour pressure tendency", "58.*"},
    {"$", "sensor status", "\\$"},
    {"TSNO", "sensor status", "TSNO"},
    {"PWINO", "sensor status", "PWINO"},
    {"PNO", "sensor status", "PNO"},
    {"FZRANO", "sensor status", "FZRANO"},
    {"SLPNO", "sensor status", "SLPNO"},
    {"RVRNO", "sensor status", "RVRNO"},
    {"SLPppp", "code-book form", "SLPppp"},
    {"5appp", "code-book form", "5appp"},
};

// Each entry pairs a group's name with the reader's kind names it holds; the slots of the
// seven-wide array past a group's last kind stay empty string_views, so "station type" has one
// named kind and six empty ones.
constexpr TGroupOfKinds kGroups[] = {
    {"station type", {"station type"}},
    {"sensor status and maintenance", {"sensor status", "second sensor status"}},
    {"hourly temperature", {"hourly temperature and dew point"}},
    {"sea level pressure", {"sea level pressure"}},
    {"pressure tendency", {"3 hour pressure tendency"}},
    {"6 and 24 hour temperatures",
     {"6 hour maximum temperature", "6 hour minimum temperature",
      "24 hour maximum and minimum temperature"}},
    {"precipitation amounts",
     {"hourly precipitation", "3 or 6 hour precipitation", "24 hour precipitation"}},
    {"wind", {"peak wind", "wind shift", "frontal passage"}},
    {"lightning", {"lightning"}},
    {"begin and end of weather", {"begin and end of weather"}},
    {"clouds and weather where they are",
     {"cloud or weather and where it is", "tornadic activity", "obscuration"}},
    {"visibility, ceiling and sky",
     {"visibility", "tower or surface visibility", "ceiling", "variable sky condition", "sky cover",
      "cloud types"}},
    {"pressure change and other data",
     {"pressure rising or falling rapidly", "ice accretion", "snow depth", "hailstones",
      "snow increasing rapidly", "water equivalent of snow", "duration of sunshine"}},
    {"report markers and estimated data", {"report markers", "estimated data", "other remarks"}},
    {"code-book forms", {"code-book form"}},
    // Alone; inside a remark each belongs to that remark's group.
    {"contractions", {"movement", "location", "contraction"}},
};

// A kind belongs to a group when its name equals one of the group's listed names. The empty-name
// test matters because the padding slots are empty too: without it a kind with an empty name would
// match every group with fewer than seven kinds.
bool HoldsKind(const TGroupOfKinds& group, const Remarks::TKind& kind) {
  return std::find(group.kinds.begin(), group.kinds.end(), kind.name) != group.kinds.end() &&
         !kind.name.empty();
}

}  // namespace

// A span over the static table, so it stays valid for the whole run and indexes match those
// IsCoreRemark takes.
std::span<const TCoreRemark> CoreRemarks() { return kCoreRemarks; }

// The code is read on its own; nullptr comes back both when it is not read as exactly one group
// and when the one group it is read as carries no kind.
const Remarks::TKind* KindOf(std::string_view code) {
  const auto group = Remarks::ReadOneGroup(code);
  return group ? group->kind : nullptr;
}

std::span<const TGroupOfKinds> Groups() { return kGroups; }

// Reads code once here; a caller testing one code against many core remarks should take KindOf
// once and use the three-argument form instead.
bool IsCoreRemark(std::size_t remark, std::string_view code) {
  return IsCoreRemark(remark, code, KindOf(code));
}

// The patterns are compiled once, on the first call, one per core remark in table order, so remark
// picks its own pattern; remark must be below CoreRemarks().size().
bool IsCoreRemark(std::size_t remark, std::string_view code, const Remarks::TKind* kind) {
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> compiled;
    for (const TCoreRemark& core : kCoreRemarks) compiled.emplace_back(std::string(core.codes));
    return compiled;
  }();
  // The kind's name must match before the regex runs, so a code of another kind costs no match;
  // the match is of the whole code. For example, "SLP982" of kind "sea level pressure" matches
  // "SLP[5-9].*" ("SLP with the 9 in front") but not "SLP[0-4].*"; a ".*" pattern takes every code
  // of its kind.
  return kind != nullptr && kind->name == kCoreRemarks[remark].kind &&
         std::regex_match(code.begin(), code.end(), patterns.at(remark));
}

// group must be below Groups().size(); a code the reader does not read as one kinded group is in
// no group.
bool IsInGroup(std::size_t group, std::string_view code) {
  const Remarks::TKind* kind = KindOf(code);
  return kind != nullptr && HoldsKind(kGroups[group], *kind);
}

// Same as GroupOfKind after one read of the code.
std::optional<std::size_t> GroupOf(std::string_view code) { return GroupOfKind(KindOf(code)); }

// Scans the groups in table order and returns the first one that lists the kind; a null kind, or a
// kind no group lists, gives nothing.
std::optional<std::size_t> GroupOfKind(const Remarks::TKind* kind) {
  if (kind == nullptr) return std::nullopt;
  for (std::size_t group = 0; group < std::size(kGroups); ++group) {
    if (HoldsKind(kGroups[group], *kind)) return group;
  }
  return std::nullopt;
}

}  // namespace ktw52data
