// The kinds' makers on many draws from several seeds: every group they draw
// is one group of their kind to the reader, fits the question label, and
// keeps the facts every real report keeps.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Remarks.h"

namespace {

using Remarks::TKind;

// Each kind is drawn from each of these five seeds, so every check below sees 5 × 20,000 = 100,000
// codes per kind.
constexpr std::uint64_t kSeeds[] = {1, 26, 52, 1995, 20240517};
constexpr int kDrawsPerSeed = 20'000;

// A fresh TDraw is built from the seed on each call, so the two tests that draw the same kind and
// seed start from the same seed rather than from wherever an earlier test left the draw.
std::vector<std::string> Drawn(const TKind& kind, std::uint64_t seed) {
  Remarks::TDraw draw(seed);
  std::vector<std::string> codes;
  for (int i = 0; i < kDrawsPerSeed; ++i) codes.push_back(kind.make(draw));
  return codes;
}

// A refused group fails here: the set must never draw again in its place.
TEST(MakersTest, EveryDrawnGroupIsOneGroupOfItsKindThatTheLabelShows) {
  // Kinds without a maker are skipped here, as they have nothing to draw.
  for (const TKind& kind : Remarks::Kinds()) {
    if (kind.make == nullptr) continue;
    SCOPED_TRACE(std::string(kind.name));
    for (const std::uint64_t seed : kSeeds) {
      for (const std::string& code : Drawn(kind, seed)) {
        const auto group = Remarks::ReadOneGroup(code);
        // The code must read back as exactly one group whose kind is this very entry (compared by
        // address), whose text is the whole code and which has a reading; 18 characters is the
        // most the question label is held to show.
        const bool right = group && group->kind == &kind && group->text == code &&
                           group->reading != Remarks::kUnread && code.size() <= 18;
        if (!right) {
          ADD_FAILURE() << "seed " << seed << ": \"" << code << "\" is not one group of its kind"
                        << " that the label shows";
          // Only the first bad code of a seed is reported, so a broken maker gives one failure per
          // seed instead of 20,000; the next seed is still checked.
          break;
        }
      }
    }
  }
}

// Tenths of a degree of a sign digit and three digits: "1015" is -15.
int Tenths(const std::string& digits) {
  // Any sign digit other than '1' counts as positive, so "0234" is 234, that is 23.4 degrees.
  const int tenths = std::stoi(digits.substr(1, 3));
  return digits[0] == '1' ? -tenths : tenths;
}

// Whether a begin and end chain keeps the handbook's order: each weather's
// events alternate, minutes alone rise, hours and minutes come only before
// minutes alone and each later than the one before, within 12 hours.
std::optional<std::string> ChainFault(const std::string& chain) {
  // The weather letters are matched lazily, so "SHRAB2200E0043" splits as weather "SHRA" with
  // events "B2200E0043", and "RAE11DZB11E18" as "RA" + "E11" and "DZ" + "B11E18".
  static const std::regex kPiece("([A-Z]+?)((?:[BE]\\d+)+)");
  static const std::regex kEvent("([BE])(\\d+)");
  std::map<std::string, char> last_event;
  std::size_t covered = 0;
  for (auto piece = std::sregex_iterator(chain.begin(), chain.end(), kPiece);
       piece != std::sregex_iterator(); ++piece) {
    // Pieces must follow one another with no gap; any characters that no piece matched leave
    // covered behind the next piece's position.
    if (static_cast<std::size_t>(piece->position()) != covered) return "a stray letter";
    covered += static_cast<std::size_t>(piece->length());
    const std::string weather = (*piece)[1];
    const std::string events = (*piece)[2];
    // The time order is checked within each piece only, while last_event is kept across pieces, so
    // "RAE24RAE33" fails as "RA E twice in a row".
    int last_minutes = -1;
    int last_clock = -1;
    for (auto event = std::sregex_iterator(events.begin(), events.end(), kEvent);
         event != std::sregex_iterator(); ++event) {
      const char letter = (*event)[1].str()[0];
      const std::string time = (*event)[2];
      if (last_event.contains(weather) && last_event[weather] == letter) {
        return weather + " " + letter + " twice in a row";
      }
      last_event[weather] = letter;
      if (time.size() == 2) {
        const int minutes = std::stoi(time);
        // Two-digit times must rise strictly: "RAB59E07" fails at 07 after 59.
        if (minutes > 59 || minutes <= last_minutes) return "minutes that do not rise";
        last_minutes = minutes;
      } else if (time.size() == 4) {
        const int clock = std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(2));
        // A four-digit time after a two-digit one in the same piece fails, as in "RAB05E2310".
        if (last_minutes >= 0) return "hours and minutes after minutes alone";
        if (clock > 23 * 60 + 59) return "no time of day";
        // An earlier clock time is taken as the next day when it lies 12 hours or more back: in
        // "SHRAB2200E0043" 0043 is 1,277 minutes before 2200, so it passes.
        if (last_clock >= 0 && clock <= last_clock && last_clock - clock < 12 * 60) {
          return "hours and minutes that go back";
        }
        last_clock = clock;
      } else {
        // Times of one, three, or five or more digits have no reading and fail.
        return "a time of " + std::to_string(time.size()) + " digits";
      }
    }
  }
  // Characters after the last piece fail the chain.
  if (covered != chain.size()) return "a stray end";
  return std::nullopt;
}

TEST(MakersTest, TheChainCheckKnowsAFaultyChain) {
  EXPECT_FALSE(ChainFault("RAB05E30"));
  EXPECT_FALSE(ChainFault("RAE11DZB11E18DZB26E31"));
  EXPECT_FALSE(ChainFault("SHRAB2200E0043"));
  // A four-digit start may be followed by two-digit times, and B, E, B alternate, so this chain
  // passes.
  EXPECT_FALSE(ChainFault("RAB0155E05B20"));
  EXPECT_TRUE(ChainFault("RAB59E07"));
  EXPECT_TRUE(ChainFault("RAE24RAE33"));
  EXPECT_TRUE(ChainFault("RAB05E2310"));
  EXPECT_TRUE(ChainFault("RAB05B20"));
}

// The facts every real report keeps, as the makers must keep them, kind by
// kind; each returns what is wrong with a code, or nothing.
using TFact = std::optional<std::string> (*)(const std::string& code);

std::optional<std::string> HourlyTemperatureFact(const std::string& code) {
  // A 9-character code carries a dew point at 5..8; "////" there means none and skips both dew
  // point checks.
  if (code.size() == 9 && code.substr(5) != "////") {
    if (Tenths(code.substr(5)) > Tenths(code.substr(1, 4))) return "dew point above temperature";
    if (Tenths(code.substr(5)) > 300) return "a dew point above 30 degrees";
  }
  // A sign digit of 1 with a value of 000 is minus zero, refused for either temperature.
  if (code.substr(1, 4) == "1000" || (code.size() == 9 && code.substr(5) == "1000")) {
    return "minus zero";
  }
  return std::nullopt;
}

std::optional<std::string> DayTemperatureFact(const std::string& code) {
  if (Tenths(code.substr(1, 4)) < Tenths(code.substr(5))) return "maximum below minimum";
  return std::nullopt;
}

std::optional<std::string> TendencyFact(const std::string& code) {
  // code[1] is the characteristic and code[2..4] the change; a change of 000 is required with '4'
  // and allowed only with '0', '4' or '5'.
  const char characteristic = code[1];
  const bool unchanged = code.substr(2) == "000";
  if (characteristic == '4' && !unchanged) return "steady with a change";
  if (unchanged && characteristic != '4' && characteristic != '0' && characteristic != '5') {
    return "a rise or fall of nothing";
  }
  return std::nullopt;
}

std::optional<std::string> PeakWindFact(const std::string& code) {
  // The greedy speed group takes three digits when they are there: "PK WND 28045/15" gives 280 and
  // 45, while "PK WND 280045/15" gives the speed "045", refused as below 100 with three digits.
  static const std::regex kForm("PK WND (\\d{3})(\\d{2,3})/(\\d{2}|\\d{4})");
  std::smatch parts;
  if (!std::regex_match(code, parts, kForm)) return "not of the form";
  const int direction = std::stoi(parts[1]);
  const int speed = std::stoi(parts[2]);
  // Directions are whole tens from 10 to 360.
  if (direction % 10 != 0 || direction < 10 || direction > 360) return "no direction";
  if (speed < 26 || (parts[2].length() == 3 && speed < 100)) return "no peak speed";
  return std::nullopt;
}

std::optional<std::string> BeginEndFact(const std::string& code) { return ChainFault(code); }

std::optional<std::string> TornadicFact(const std::string& code) {
  // The first run of B or E events after a space is checked as a chain under the weather letters
  // "TO"; a code without one passes.
  static const std::regex kEvents(" ([BE][0-9BE]*)");
  std::smatch parts;
  if (std::regex_search(code, parts, kEvents)) return ChainFault("TO" + parts[1].str());
  return std::nullopt;
}

std::optional<std::string> CeilingFact(const std::string& code) {
  // Both heights are three digits, so comparing them as strings orders them as numbers: "005"
  // below "010" passes, and an upper height not above the lower fails.
  if (code.size() == 11 && code[7] == 'V' && code.substr(8) <= code.substr(4, 3)) {
    return "a ceiling that does not rise";
  }
  return std::nullopt;
}

// The visibilities a station reports, in statute miles, as the remarks
// write them.
bool IsReportableVisibility(const std::string& size) {
  // regex_match must match the whole size; the last alternatives allow 0 to 9, 10 to 15, and the
  // tens and fives from 20 to 95.
  static const std::regex kReportable(
      "M1/4|1/16|1/8|3/16|1/4|5/16|3/8|1/2|5/8|3/4|7/8|1|1 1/8|1 1/4|1 3/8|1 1/2|1 5/8|1 3/4|"
      "1 7/8|2|2 1/4|2 1/2|2 3/4|[0-9]|1[0-5]|[2-9][05]");
  return std::regex_match(size, kReportable);
}

// The lowest and highest size of visibility, and the value of a size.
double SizeValue(const std::string& size) {
  // The whole part comes before a blank: "1 1/2" is 1 + 1/2 = 1.5, "3/4" is 0.75 and "15" is 15.
  const std::size_t blank = size.find(' ');
  const std::string fraction = blank == std::string::npos ? size : size.substr(blank + 1);
  const double whole = blank == std::string::npos ? 0 : std::stod(size.substr(0, blank));
  const std::size_t stroke = fraction.find('/');
  if (stroke == std::string::npos) return whole + std::stod(fraction);
  return whole + std::stod(fraction.substr(0, stroke)) / std::stod(fraction.substr(stroke + 1));
}

std::optional<std::string> VisibilityFact(const std::string& code) {
  // The greedy first group splits at the last V, so "VIS 1/2V2" gives 1/2 and 2, and the upper
  // value must be greater.
  static const std::regex kVariable("VIS (.+)V(.+)");
  // One or two compass letters may come before the size, and a runway may follow it.
  static const std::regex kOther("VIS (?:[NESW]{1,2} )?([0-9 /]+?)(?: RWY.*)?");
  std::smatch parts;
  if (std::regex_match(code, parts, kVariable)) {
    if (!IsReportableVisibility(parts[1]) || !IsReportableVisibility(parts[2])) {
      return "no reportable value";
    }
    if (SizeValue(parts[2]) <= SizeValue(parts[1])) return "a visibility that does not rise";
    return std::nullopt;
  }
  if (std::regex_match(code, parts, kOther) && IsReportableVisibility(parts[1])) {
    return std::nullopt;
  }
  return "no reportable value";
}

std::optional<std::string> TowerVisibilityFact(const std::string& code) {
  if (!IsReportableVisibility(code.substr(8))) return "no reportable value";
  return std::nullopt;
}

std::optional<std::string> HailFact(const std::string& code) {
  // A hailstone size must be a whole number of quarters up to 8: "1 3/4" is 1.75, four times which
  // is 7, so it passes.
  if (std::fmod(SizeValue(code.substr(3)) * 4, 1.0) != 0 || SizeValue(code.substr(3)) > 8) {
    return "no hailstone size";
  }
  return std::nullopt;
}

std::optional<std::string> ObscurationFact(const std::string& code) {
  static const std::regex kForm("(BR|FG|FU|VA|DU|SA|HZ|BLPY) (FEW|SCT|BKN|OVC)(\\d{3})");
  std::smatch parts;
  if (!std::regex_match(code, parts, kForm)) return "not an obscuration's layer";
  // Only OVC at height 000 is refused; other layers at 000 pass.
  if (parts[3] == "000" && parts[2] == "OVC") return "an overcast at the surface";
  return std::nullopt;
}

std::optional<std::string> SnowIncreaseFact(const std::string& code) {
  static const std::regex kForm("SNINCR (\\d+)/(\\d+)");
  std::smatch parts;
  if (!std::regex_match(code, parts, kForm)) return "not of the form";
  const int hour = std::stoi(parts[1]);
  // The hour's increase must be from 1 up to the total, so "SNINCR 2/10" passes and "SNINCR 0/10"
  // or "SNINCR 11/10" fail.
  if (hour < 1 || hour > std::stoi(parts[2])) return "no rapid increase";
  return std::nullopt;
}

// A distance before a point only after a phenomenon that can be located.
std::optional<std::string> LocatedFact(const std::string& code) {
  static const std::regex kDistance(" \\d+[NESW]");
  static const std::regex kLocatable("(CB|CBMAM|TCU|ACC|ACSL|SCSL|CCSL|VIRGA|TS|SH|SHRA) .*");
  // A code with " digits compass letter" in it passes only when it starts with one of the listed
  // phenomena and a space.
  if (std::regex_search(code, kDistance) && !std::regex_match(code, kLocatable)) {
    return "a distance after what cannot be located";
  }
  return std::nullopt;
}

std::optional<std::string> AmountFact(const std::string& code, double most_inches) {
  const std::string digits = code.substr(1);
  // "////" after the first character stands for no amount and always passes.
  if (digits == "////") return std::nullopt;
  // The digits are hundredths of an inch: "P0125" is 1.25 inches, refused only above most_inches.
  if (std::stoi(digits) / 100.0 > most_inches) return "more than a gauge reports";
  return std::nullopt;
}

TEST(MakersTest, EveryDrawnGroupKeepsTheFactsOfRealReports) {
  // The lambdas capture nothing, so each converts to the plain function pointer TFact.
  const std::map<std::string, TFact> kFacts = {
      {"hourly temperature and dew point", HourlyTemperatureFact},
      {"24 hour maximum and minimum temperature", DayTemperatureFact},
      {"3 hour pressure tendency", TendencyFact},
      {"peak wind", PeakWindFact},
      {"begin and end of weather", BeginEndFact},
      {"tornadic activity", TornadicFact},
      {"ceiling", CeilingFact},
      {"visibility", VisibilityFact},
      {"tower or surface visibility", TowerVisibilityFact},
      {"hailstones", HailFact},
      {"obscuration", ObscurationFact},
      {"snow increasing rapidly", SnowIncreaseFact},
      {"cloud or weather and where it is", LocatedFact},
      {"hourly precipitation", [](const std::string& c) { return AmountFact(c, 12); }},
      {"3 or 6 hour precipitation", [](const std::string& c) { return AmountFact(c, 30); }},
      {"24 hour precipitation", [](const std::string& c) { return AmountFact(c, 72); }},
  };
  for (const auto& [name, fact] : kFacts) {
    SCOPED_TRACE(name);
    // Every name must name a kind; a missing one ends the test here.
    const TKind* kind = Remarks::KindNamed(name);
    ASSERT_NE(kind, nullptr);
    for (const std::uint64_t seed : kSeeds) {
      for (const std::string& code : Drawn(*kind, seed)) {
        if (const auto fault = fact(code)) {
          ADD_FAILURE() << "seed " << seed << ": \"" << code << "\": " << *fault;
          break;
        }
      }
    }
  }
}

// A hot day is a dry one: dew points of 25 degrees or more are about 3 in a
// hundred real ones, and none passes 26, beside temperatures of 40 alike.
TEST(MakersTest, HighDewPointsAreAsRareAsInRealReports) {
  const TKind* kind = Remarks::KindNamed("hourly temperature and dew point");
  ASSERT_NE(kind, nullptr);
  // Only codes that carry a dew point match; temperature-only codes are skipped and not counted.
  const std::regex kGroup("T([01])(\\d{3})([01])(\\d{3})");
  for (const std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    int dew_points = 0, high = 0;
    for (const std::string& code : Drawn(*kind, seed)) {
      std::smatch group;
      if (!std::regex_match(code, group, kGroup)) continue;
      const int dew_point = (group[3] == "1" ? -1 : 1) * std::stoi(group[4]);
      ++dew_points;
      // 250 tenths is 25 degrees and 260 the most allowed, so a dew point of exactly 26.0 still
      // passes.
      high += dew_point >= 250;
      EXPECT_LE(dew_point, 260) << code;
    }
    // The share is taken per seed over its matched codes and must lie between 1.5 and 5 in a
    // hundred.
    const double percent = 100.0 * high / dew_points;
    EXPECT_GT(percent, 1.5);
    EXPECT_LT(percent, 5.0);
  }
}

}  // namespace
