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

// The letter after a runway's number for one of parallel runways.
constexpr std::array<TPair, 3> kRunwaySides = {{{"L", "left"}, {"C", "center"}, {"R", "right"}}};

// The descriptors come before the phenomena in a weather code; each changes
// how the phenomena read, so each has its own rule in DescribedPhrase, and
// each goes with only some phenomena.
struct TDescriptor {
  std::string_view code;
  std::string_view word;
  std::string_view phenomena;  // the codes it may describe, two letters each
  bool alone;                  // whether it stands without a phenomenon
};
constexpr std::array<TDescriptor, 8> kDescriptors = {{
    {"MI", "shallow", "FG", false},
    {"PR", "partial", "FG", false},
    {"BC", "patches", "FG", false},
    {"DR", "low drifting", "DUSASN", false},
    {"BL", "blowing", "DUSASNPY", false},
    // Automated stations add unknown precipitation to the handbook's lists.
    {"SH", "showers", "RASNPLGSGRUP", true},
    {"TS", "thunderstorm", "RASNPLGSGRUP", true},
    {"FZ", "freezing", "FGDZRAUP", false},
}};

const TDescriptor* DescriptorOf(std::string_view code) {
  for (const TDescriptor& descriptor : kDescriptors) {
    if (descriptor.code == code) return &descriptor;
  }
  return nullptr;
}

// Whether codes, two letters each, hold code.
bool Holds(std::string_view codes, std::string_view code) {
  for (std::size_t at = 0; at < codes.size(); at += 2) {
    if (codes.substr(at, 2) == code) return true;
  }
  return false;
}

// Whether the descriptor may describe the phenomenon.
bool Describes(const TDescriptor& descriptor, std::string_view phenomenon) {
  return Holds(descriptor.phenomena, phenomenon);
}

// The phenomena by their families, as a learner looks them up.
constexpr std::array<TPair, 9> kPrecipitation = {{{"DZ", "drizzle"},
                                                  {"RA", "rain"},
                                                  {"SN", "snow"},
                                                  {"SG", "snow grains"},
                                                  {"IC", "ice crystals"},
                                                  {"PL", "ice pellets"},
                                                  {"GR", "hail"},
                                                  {"GS", "small hail or snow pellets"},
                                                  {"UP", "unknown precipitation"}}};
constexpr std::array<TPair, 8> kObscurations = {{{"BR", "mist"},
                                                 {"FG", "fog"},
                                                 {"FU", "smoke"},
                                                 {"VA", "volcanic ash"},
                                                 {"DU", "widespread dust"},
                                                 {"SA", "sand"},
                                                 {"HZ", "haze"},
                                                 {"PY", "spray"}}};
constexpr std::array<TPair, 5> kOtherPhenomena = {{{"PO", "well developed dust or sand whirls"},
                                                   {"SQ", "squalls"},
                                                   {"FC", "funnel cloud"},
                                                   {"SS", "sandstorm"},
                                                   {"DS", "duststorm"}}};

std::optional<std::string_view> PhenomenonWord(std::string_view code) {
  if (auto word = Lookup(kPrecipitation, code)) return word;
  if (auto word = Lookup(kObscurations, code)) return word;
  return Lookup(kOtherPhenomena, code);
}

constexpr std::array<TPair, 2> kIntensities = {{{"-", "light"}, {"+", "heavy"}}};

std::string StripLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

constexpr std::string_view kPrecipitationCodes = "DZRASNSGICPLGRGSUP";

// Up to three types of precipitation, none twice, or one obscuration or
// other phenomenon alone.
bool IsOnePhenomenonOrPrecipitation(std::string_view codes) {
  for (std::size_t at = 0; at < codes.size(); at += 2) {
    const std::string_view code = codes.substr(at, 2);
    if (Holds(codes.substr(0, at), code)) return false;
    if (!Holds(kPrecipitationCodes, code) && codes.size() > 2) return false;
  }
  return codes.size() <= 6;
}

// Whether an intensity may stand before the phenomena: precipitation that
// is measured by its rate takes one, except when it is blown or drifting;
// a sand or dust storm is moderate or heavy, never light.
bool TakesIntensity(const TDescriptor* descriptor, std::string_view codes,
                    std::string_view intensity) {
  if (descriptor && (descriptor->code == "BL" || descriptor->code == "DR")) return false;
  for (std::size_t at = 0; at < codes.size(); at += 2) {
    if (Holds("DZRASNSGPL", codes.substr(at, 2))) return true;
  }
  return intensity == "heavy" && (codes == "SS" || codes == "DS");
}

// What VC may stand before: a storm, fog, showers of no stated kind, whirls,
// blowing dust, sand or snow, a sand or dust storm.
bool InVicinityList(std::string_view code) {
  constexpr std::array<std::string_view, 9> kNearby = {"TS",   "FG",   "SH", "PO", "BLDU",
                                                       "BLSA", "BLSN", "SS", "DS"};
  return std::find(kNearby.begin(), kNearby.end(), code) != kNearby.end();
}

// How a descriptor joins the phenomena after it: "rain showers",
// "thunderstorm with rain", "freezing rain", "patches of fog".
std::string DescribedPhrase(const TDescriptor& descriptor, const std::string& phenomena) {
  const std::string word(descriptor.word);
  if (phenomena.empty()) return word;
  if (descriptor.code == "SH") return phenomena + " showers";
  if (descriptor.code == "TS") return "thunderstorm with " + phenomena;
  if (descriptor.code == "BC") return "patches of " + phenomena;
  return word + " " + phenomena;
}

// Whether a value is spoken with the singular: 1, or a fraction with no
// whole part ("1/2", "less than 1/4").
bool IsOneOrLess(std::string_view value) {
  if (value.starts_with("less than ")) value.remove_prefix(10);
  return value == "1" ||
         (value.find('/') != std::string_view::npos && value.find(' ') == std::string_view::npos);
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
  if (sign == '1' && tenths == "000") return std::nullopt;
  return (sign == '1' ? "minus " : "") + *Decimal(tenths, 1);
}

std::optional<std::string> SeaLevelPressure(std::string_view ppp) {
  if (!IsDigits(ppp, 3)) return std::nullopt;
  // Sea-level pressure lies between 950 and 1050 hectopascals, so the
  // leading 9 or 10 follows from the rest.
  std::string digits = ppp[0] < '5' ? "10" : "9";
  digits += ppp;
  return *Decimal(digits, 1);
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
  const bool minutes_only = IsDigits(digits, 2);
  if (!minutes_only && !IsDigits(digits, 4)) return std::nullopt;
  const std::string_view minutes = digits.substr(digits.size() - 2);
  if (minutes > "59" || (!minutes_only && digits.substr(0, 2) > "23")) return std::nullopt;
  return "at " + std::string(digits) + (minutes_only ? " past the hour" : "");
}

std::string TimeRule(std::string_view digits) {
  return std::string(digits) +
         (digits.size() == 2 ? ": minutes past the hour" : ": hour and minutes");
}

std::optional<std::string_view> CompassWord(std::string_view point) {
  return Lookup(kCompass, point);
}

std::optional<std::string> Runway(std::string_view word) {
  if (!word.starts_with("RWY")) return std::nullopt;
  const std::string_view number = word.substr(3, 2);
  if (!IsDigits(number, 2) || number < "01" || number > "36") return std::nullopt;
  const std::string_view side = word.substr(5);
  std::string runway = "runway " + std::string(number);
  if (side.empty()) return runway;
  const auto side_word = Lookup(kRunwaySides, side);
  if (!side_word) return std::nullopt;
  return runway + " " + std::string(*side_word);
}

std::optional<std::string> SizeWord(std::string_view word) {
  if (word.starts_with('M')) {
    // Less than the smallest size reported, always a fraction: M1/4.
    const std::string_view below = word.substr(1);
    if (below.find('/') == std::string_view::npos || below.starts_with('M')) return std::nullopt;
    const auto size = SizeWord(below);
    if (!size) return std::nullopt;
    return "less than " + *size;
  }
  if (IsDigits(word)) {
    if (word.size() > 2 || (word.size() == 2 && word[0] == '0')) return std::nullopt;
    return std::string(word);
  }
  const std::size_t stroke = word.find('/');
  if (stroke == std::string_view::npos) return std::nullopt;
  const std::string_view numerator = word.substr(0, stroke);
  const std::string_view denominator = word.substr(stroke + 1);
  if (!IsDigits(numerator) || numerator.size() > 2 || numerator[0] == '0') return std::nullopt;
  if (denominator != "2" && denominator != "4" && denominator != "8" && denominator != "16") {
    return std::nullopt;
  }
  const int above = std::stoi(std::string(numerator));
  // Odd, so in lowest terms: 2/4 is written 1/2.
  if (above % 2 == 0 || above >= std::stoi(std::string(denominator))) return std::nullopt;
  return std::string(word);
}

double SizeValue(std::string_view size) {
  if (size.starts_with("less than ")) return SizeValue(size.substr(10)) - 1e-6;
  double value = 0;
  for (std::size_t start = 0; start < size.size();) {
    const std::size_t end = std::min(size.find(' ', start), size.size());
    const std::string part(size.substr(start, end - start));
    const std::size_t stroke = part.find('/');
    value += stroke == std::string::npos
                 ? std::stod(part)
                 : std::stod(part.substr(0, stroke)) / std::stod(part.substr(stroke + 1));
    start = end + 1;
  }
  return value;
}

std::optional<std::string> WeatherPhrase(std::string_view code) {
  if (code == "+FC") return "tornado or waterspout";
  std::string_view intensity;
  if (const auto word = Lookup(kIntensities, code.substr(0, 1))) intensity = *word;
  if (!intensity.empty()) code.remove_prefix(1);
  const bool vicinity = code.starts_with("VC");
  if (vicinity) {
    code.remove_prefix(2);
    if (!intensity.empty() || !InVicinityList(code)) return std::nullopt;
  }
  if (code.empty() || code.size() % 2 != 0) return std::nullopt;

  const TDescriptor* descriptor = DescriptorOf(code.substr(0, 2));
  if (descriptor) code.remove_prefix(2);
  const std::string_view phenomena_codes = code;
  if (!IsOnePhenomenonOrPrecipitation(phenomena_codes)) return std::nullopt;
  std::string phenomena;
  for (; !code.empty(); code.remove_prefix(2)) {
    const std::string_view two = code.substr(0, 2);
    auto phenomenon = PhenomenonWord(two);
    if (!phenomenon || (descriptor && !Describes(*descriptor, two))) return std::nullopt;
    // Spray is coded only as it is blown.
    if (two == "PY" && !descriptor) return std::nullopt;
    // Dust alone is widespread dust; blown or drifting, it is just dust.
    if (descriptor && two == "DU") phenomenon = "dust";
    Append(phenomena, phenomena.empty() ? "" : "and");
    Append(phenomena, *phenomenon);
  }
  if (descriptor && phenomena.empty() && !descriptor->alone) return std::nullopt;
  if (!intensity.empty() && !TakesIntensity(descriptor, phenomena_codes, intensity)) {
    return std::nullopt;
  }
  // The intensity belongs to the precipitation and is spoken first: "light
  // freezing rain", "light rain showers", "thunderstorm with light rain".
  const bool storm = descriptor && descriptor->code == "TS";
  if (storm && !intensity.empty()) phenomena = std::string(intensity) + " " + phenomena;
  std::string phrase = descriptor ? DescribedPhrase(*descriptor, phenomena) : phenomena;
  if (phrase.empty()) return std::nullopt;
  if (!storm && !intensity.empty()) phrase = std::string(intensity) + " " + phrase;
  if (vicinity) phrase += " in the vicinity";
  return phrase;
}

std::string WithUnit(std::string_view value, TUnit unit) {
  return std::string(value) + " " + std::string(IsOneOrLess(value) ? unit.one : unit.many);
}

void Append(std::string& text, std::string_view words) {
  if (words.empty()) return;
  if (!text.empty()) text += ' ';
  text += words;
}

std::vector<TTableEntry> Intensities() { return TableEntries(kIntensities); }

std::vector<TTableEntry> Descriptors() {
  std::vector<TTableEntry> entries;
  for (const TDescriptor& descriptor : kDescriptors) {
    std::string note = "with";
    for (std::size_t at = 0; at < descriptor.phenomena.size(); at += 2) {
      note += " " + std::string(descriptor.phenomena.substr(at, 2));
    }
    if (descriptor.alone) note += ", or alone";
    entries.push_back({std::string(descriptor.code), std::string(descriptor.word), note});
  }
  return entries;
}

std::vector<std::string> DescribedWeathers() {
  std::vector<std::string> weathers;
  for (const TDescriptor& descriptor : kDescriptors) {
    const std::string code(descriptor.code);
    if (descriptor.alone) weathers.push_back(code);
    for (std::size_t at = 0; at < descriptor.phenomena.size(); at += 2) {
      weathers.push_back(code + std::string(descriptor.phenomena.substr(at, 2)));
    }
  }
  return weathers;
}

std::vector<TTableEntry> Precipitation() { return TableEntries(kPrecipitation); }

std::vector<TTableEntry> Obscurations() { return TableEntries(kObscurations); }

std::vector<TTableEntry> OtherPhenomena() { return TableEntries(kOtherPhenomena); }

std::vector<TTableEntry> CompassPoints() { return TableEntries(kCompass); }

std::vector<TTableEntry> RunwaySides() { return TableEntries(kRunwaySides); }

}  // namespace Remarks
