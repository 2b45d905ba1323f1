// The pieces of groups that many kinds share: sizes, points and places,
// movement, layer heights and the tables of fixed remarks.
// SPDX-License-Identifier: MIT
#include "Parts.h"

namespace Remarks {
namespace {

// A distance in statute miles written before its points: "8SE".
TRead DistantPoints(std::string_view word) {
  const std::size_t digits = std::min(word.find_first_not_of("0123456789"), word.size());
  if (digits == 0 || digits > 2 || word[0] == '0') return std::nullopt;
  const auto points = Points(word.substr(digits));
  if (!points) return std::nullopt;
  const std::string miles(word.substr(0, digits));
  return TMatch{1, Miles(miles) + " " + *points, miles + ": statute miles from the station"};
}

}  // namespace

TRead One(std::optional<std::string> reading, std::string why) {
  if (!reading) return std::nullopt;
  return TMatch{1, std::move(*reading), std::move(why)};
}

TRead Refused(std::size_t count) { return TMatch{count, std::string(kUnread), {}}; }

// The rules of two parts of a group, one after the other.
void AppendRule(std::string& why, std::string_view rule) {
  if (rule.empty()) return;
  if (!why.empty()) why += "; ";
  why += rule;
}

// Adds what an optional reader takes after match: a location after a cloud,
// a movement after the location.
void AppendOptional(TMatch& match, TReader reader, TWords words) {
  if (match.count >= words.size()) return;
  if (TRead more = reader(words.subspan(match.count))) {
    match.count += more->count;
    Append(match.reading, more->reading);
    AppendRule(match.why, more->why);
  }
}

// Whether word is the fraction that ends a mixed number ("1 1/2").
bool IsFraction(std::string_view word) {
  return word.find('/') != std::string_view::npos && SizeWord(word) && !word.starts_with('M');
}

// A size as the code writes it, in one word or two: "2", "1/2", "1 1/2";
// the whole number before a fraction has one digit.
TRead Size(TWords words) {
  if (words.empty()) return std::nullopt;
  auto size = SizeWord(words[0]);
  if (!size) return std::nullopt;
  if (IsDigits(words[0], 1) && words.size() > 1 && IsFraction(words[1])) {
    return TMatch{2, *size + " " + std::string(words[1]), {}};
  }
  return TMatch{1, std::move(*size), {}};
}

std::string Miles(const std::string& size) { return WithUnit(size, kStatuteMiles); }

// One point or a range of points in one word: "NE", "NE-SE"; a range runs
// between different points.
std::optional<std::string> Points(std::string_view word) {
  std::string reading;
  std::string_view before;
  for (std::size_t start = 0;;) {
    const std::size_t dash = word.find('-', start);
    const std::string_view code = word.substr(start, dash - start);
    const auto point = CompassWord(code);
    if (!point || code == before) return std::nullopt;
    before = code;
    Append(reading, reading.empty() ? "" : "through");
    Append(reading, *point);
    if (dash == std::string_view::npos) return reading;
    start = dash + 1;
  }
}

namespace {

// Points, a range over three words ("E THRU SW"), or all quadrants; after a
// phenomenon also points with their distance in one word ("8SE") or two
// ("6 NE").
TRead Direction(TWords words, bool distances) {
  if (words[0] == "ALQDS") return TMatch{1, "all quadrants", {}};
  if (distances) {
    if (TRead distant = DistantPoints(words[0])) return distant;
    if (words.size() > 1 && IsDigits(words[0]) && words[0].size() <= 2 && words[0][0] != '0') {
      if (auto points = Points(words[1])) {
        const std::string miles(words[0]);
        return TMatch{2, Miles(miles) + " " + *points, miles + ": statute miles from the station"};
      }
    }
  }
  auto from = Points(words[0]);
  if (!from) return std::nullopt;
  if (words.size() > 2 && words[1] == "THRU") {
    if (auto to = Points(words[2])) return TMatch{3, *from + " through " + *to, {}};
  }
  return TMatch{1, std::move(*from), {}};
}

// One place: overhead, distant or in the vicinity with an optional
// direction, over the mountains, or a direction alone.
TRead Place(TWords words, bool distances) {
  if (words[0] == "OHD") return TMatch{1, "overhead", "OHD: over the station"};
  std::optional<TMatch> place;
  if (words[0] == "DSNT") place = TMatch{1, "distant", "DSNT: beyond 10 statute miles"};
  if (words[0] == "VC") place = TMatch{1, "in the vicinity", "VC: 5 to 10 statute miles"};
  if (words.size() > 1 && words[0] == "OVR" && (words[1] == "MT" || words[1] == "MTNS")) {
    place = TMatch{2, "over the mountains", {}};
  }
  if (!place) return Direction(words, distances);
  if (place->count < words.size()) {
    if (TRead direction = Direction(words.subspan(place->count), distances)) {
      place->count += direction->count;
      Append(place->reading, direction->reading);
      AppendRule(place->why, direction->why);
    }
  }
  return place;
}

// Places one after the other, joined by AND or not: "N AND NE", "OHD AND
// DSNT W", "N NE" all read with "and" between.
TRead Places(TWords words, bool distances) {
  TRead location = Place(words, distances);
  if (!location) return std::nullopt;
  for (;;) {
    const std::size_t joiner = location->count < words.size() && words[location->count] == "AND";
    if (location->count + joiner >= words.size()) break;
    TRead next = Place(words.subspan(location->count + joiner), distances);
    if (!next) break;
    location->count += joiner + next->count;
    location->reading += " and " + next->reading;
    AppendRule(location->why, next->why);
  }
  return location;
}

TRead PlainDirection(TWords words) { return Direction(words, false); }

}  // namespace

TRead Location(TWords words) { return Places(words, false); }

TRead PhenomenonLocation(TWords words) { return Places(words, true); }

TRead Movement(TWords words) {
  if (words[0] == "STNRY") return TMatch{1, "stationary", {}};
  // Moving and not moving at all is one movement: stationary.
  if (words.size() > 1 && words[0] == "MOV" && words[1] == "STNRY") {
    return TMatch{2, "stationary", {}};
  }
  const bool moving = words[0] == "MOV";
  if (!moving && words[0] != "MOVD") return std::nullopt;
  TMatch movement{1, moving ? "moving" : "moved", {}};
  if (words.size() > 1 && words[1] == "LTL") return TMatch{2, movement.reading + " little", {}};
  AppendOptional(movement, PlainDirection, words);
  return movement;
}

// The rule of a height in hundreds of feet: "005: hundreds of feet".
std::string HeightRule(std::string_view hhh) { return std::string(hhh) + ": hundreds of feet"; }

// The rule of a layer's height.
std::string LayerHeightRule(std::string_view hhh) {
  return hhh == "000" ? std::string(hhh) + ": the surface" : HeightRule(hhh);
}

// A layer's height after its amount: "014" is "at 1400 feet", "000" "at the
// surface".
std::optional<std::string> LayerHeight(std::string_view hhh) {
  if (hhh == "000") return "at the surface";
  const auto height = HundredsOfFeet(hhh);
  if (!height) return std::nullopt;
  return "at " + WithUnit(*height, kFeet);
}

// Whether the remark's words, split at single spaces, start words.
std::optional<std::size_t> WordsMatch(std::string_view remark, TWords words) {
  std::size_t count = 0;
  for (std::size_t start = 0; start <= remark.size(); ++count) {
    const std::size_t end = std::min(remark.find(' ', start), remark.size());
    if (count >= words.size() || words[count] != remark.substr(start, end - start)) {
      return std::nullopt;
    }
    start = end + 1;
  }
  return count;
}

}  // namespace Remarks
