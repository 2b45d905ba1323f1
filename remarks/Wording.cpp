// The value helpers and the weather words of the answer style.
// SPDX-License-Identifier: MIT
#include "Wording.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Remarks {
namespace {

constexpr std::array<TPair, 8> kCompass = {{{"N", "north"},
                                            {"NE", "northeast"},
                                            {"E", "east"},
                                            {"SE", "southeast"},
                                            {"S", "south"},
                                            {"SW", "southwest"},
                                            {"W", "west"},
                                            {"NW", "northwest"}}};

// The descriptors come before the phenomena in a weather code; each changes
// how the phenomena read, so each has its own rule in DescribedPhrase.
constexpr std::array<TPair, 8> kDescriptors = {{{"MI", "shallow"},
                                                {"PR", "partial"},
                                                {"BC", "patches"},
                                                {"DR", "low drifting"},
                                                {"BL", "blowing"},
                                                {"SH", "showers"},
                                                {"TS", "thunderstorm"},
                                                {"FZ", "freezing"}}};

constexpr std::array<TPair, 22> kPhenomena = {{{"DZ", "drizzle"},
                                               {"RA", "rain"},
                                               {"SN", "snow"},
                                               {"SG", "snow grains"},
                                               {"IC", "ice crystals"},
                                               {"PL", "ice pellets"},
                                               {"GR", "hail"},
                                               {"GS", "small hail or snow pellets"},
                                               {"UP", "unknown precipitation"},
                                               {"BR", "mist"},
                                               {"FG", "fog"},
                                               {"FU", "smoke"},
                                               {"VA", "volcanic ash"},
                                               {"DU", "widespread dust"},
                                               {"SA", "sand"},
                                               {"HZ", "haze"},
                                               {"PY", "spray"},
                                               {"PO", "well developed dust or sand whirls"},
                                               {"SQ", "squalls"},
                                               {"FC", "funnel cloud"},
                                               {"SS", "sandstorm"},
                                               {"DS", "duststorm"}}};

std::string StripLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// How a descriptor joins the phenomena after it: "rain showers",
// "thunderstorm with rain", "freezing rain", "patches of fog".
std::string DescribedPhrase(std::string_view descriptor, std::string_view word,
                            const std::string& phenomena) {
  if (phenomena.empty()) return std::string(word);
  if (descriptor == "SH") return phenomena + " showers";
  if (descriptor == "TS") return "thunderstorm with " + phenomena;
  if (descriptor == "BC") return "patches of " + phenomena;
  return std::string(word) + " " + phenomena;
}

}  // namespace

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDigits(std::string_view text, std::size_t count) {
  return text.size() == count && IsDigits(text);
}

std::optional<std::string> Decimal(std::string_view digits, int places) {
  const auto split = static_cast<std::size_t>(places);
  if (!IsDigits(digits) || digits.size() <= split) return std::nullopt;
  const std::string_view whole = digits.substr(0, digits.size() - split);
  return StripLeadingZeros(whole) + "." + std::string(digits.substr(whole.size()));
}

std::optional<std::string> SignedTenths(char sign, std::string_view tenths) {
  if ((sign != '0' && sign != '1') || !IsDigits(tenths, 3)) return std::nullopt;
  return (sign == '1' ? "minus " : "") + *Decimal(tenths, 1);
}

std::optional<std::string> SeaLevelPressure(std::string_view ppp) {
  if (!IsDigits(ppp, 3)) return std::nullopt;
  // Sea-level pressure lies between 950 and 1050 hectopascals, so the
  // leading 9 or 10 follows from the rest.
  const std::string prefix = ppp[0] < '5' ? "10" : "9";
  return *Decimal(prefix + std::string(ppp), 1);
}

std::optional<std::string> HundredsOfFeet(std::string_view hhh) {
  if (!IsDigits(hhh, 3)) return std::nullopt;
  const std::string hundreds = StripLeadingZeros(hhh);
  return hundreds == "0" ? hundreds : hundreds + "00";
}

std::optional<std::string> Hundredths(std::string_view digits) {
  if (digits.find_first_not_of('/') == std::string_view::npos && !digits.empty()) {
    return std::string(kIndeterminate);
  }
  if (!IsDigits(digits)) return std::nullopt;
  if (digits.find_first_not_of('0') == std::string_view::npos) return std::string(kTrace);
  return WithUnit(*Decimal(digits, 2), kInches);
}

std::optional<std::string> Whole(std::string_view digits) {
  if (!IsDigits(digits)) return std::nullopt;
  return StripLeadingZeros(digits);
}

std::optional<std::string> Time(std::string_view digits) {
  if (!IsDigits(digits, 2) && !IsDigits(digits, 4)) return std::nullopt;
  return "at " + std::string(digits);
}

std::optional<std::string_view> CompassWord(std::string_view point) {
  return Lookup(kCompass, point);
}

std::optional<std::string> Runway(std::string_view word) {
  if (!word.starts_with("RWY")) return std::nullopt;
  const std::string_view number = word.substr(3, 2);
  if (!IsDigits(number, 2)) return std::nullopt;
  const std::string_view side = word.substr(5);
  std::string runway = "runway " + std::string(number);
  if (side.empty()) return runway;
  if (side == "L") return runway + " left";
  if (side == "R") return runway + " right";
  if (side == "C") return runway + " center";
  return std::nullopt;
}

std::optional<std::string> SizeWord(std::string_view word) {
  if (word.starts_with('M')) {
    const auto below = SizeWord(word.substr(1));
    if (!below) return std::nullopt;
    return "less than " + *below;
  }
  if (IsDigits(word)) return std::string(word);
  const std::size_t stroke = word.find('/');
  if (stroke == std::string_view::npos || !IsDigits(word.substr(0, stroke)) ||
      !IsDigits(word.substr(stroke + 1))) {
    return std::nullopt;
  }
  return std::string(word);
}

std::optional<std::string> WeatherPhrase(std::string_view code) {
  if (code == "+FC") return "tornado or waterspout";
  std::string_view intensity;
  if (code.starts_with('-')) intensity = "light";
  if (code.starts_with('+')) intensity = "heavy";
  if (!intensity.empty()) {
    code.remove_prefix(1);
    if (code.empty()) return std::string(intensity) + " intensity";
  }
  const bool vicinity = code.starts_with("VC");
  if (vicinity) code.remove_prefix(2);
  if (code.empty() || code.size() % 2 != 0) return std::nullopt;

  std::string_view descriptor;
  std::optional<std::string_view> descriptor_word = Lookup(kDescriptors, code.substr(0, 2));
  if (descriptor_word) {
    descriptor = code.substr(0, 2);
    code.remove_prefix(2);
  }
  std::string phenomena;
  for (; !code.empty(); code.remove_prefix(2)) {
    auto phenomenon = Lookup(kPhenomena, code.substr(0, 2));
    if (!phenomenon) return std::nullopt;
    // Dust alone is widespread dust; blown or drifting, it is just dust.
    if (descriptor_word && code.starts_with("DU")) phenomenon = "dust";
    Append(phenomena, phenomena.empty() ? "" : "and");
    Append(phenomena, *phenomenon);
  }
  if (!intensity.empty()) {
    if (phenomena.empty()) return std::nullopt;
    phenomena = std::string(intensity) + " " + phenomena;
  }
  std::string phrase =
      descriptor_word ? DescribedPhrase(descriptor, *descriptor_word, phenomena) : phenomena;
  if (phrase.empty()) return std::nullopt;
  if (vicinity) phrase += " in the vicinity";
  return phrase;
}

std::string WithUnit(std::string_view value, TUnit unit) {
  return std::string(value) + " " + std::string(value == "1" ? unit.one : unit.many);
}

void Append(std::string& text, std::string_view words) {
  if (words.empty()) return;
  if (!text.empty()) text += ' ';
  text += words;
}

}  // namespace Remarks
