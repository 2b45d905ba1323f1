// The value helpers of the answer style: the edges of each decoding, and
// what each refuses.
// SPDX-License-Identifier: MIT
#include "Wording.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Each case pairs what a helper gave back with what it should give back, and the helper is called
// while the table is built. An empty optional stands for a refusal, so one table holds both
// decodings and rejected inputs.
struct Case {
  // Passed to SCOPED_TRACE, so a failing comparison names its case and not just a position in the
  // table.
  const char* name;
  // Already computed when kCases is initialized, so every helper has run before the first
  // expectation is checked. An empty optional here means the helper refused its input.
  std::optional<std::string> got;
  // Empty where the input must be refused. Comparing optionals makes an unexpected value and an
  // unexpected refusal both fail.
  std::optional<std::string> want;
};

TEST(WordingTest, ValuesDecodeToTheirDigits) {
  // The cases run helper by helper, and the numbers pin the boundaries. Sea-level pressure "125"
  // gives 1012.5 and "982" gives 998.2, so three digits become tenths behind 10 below 500 and
  // behind 9 from 500 on. Time "59" is the last two-digit minute and "60" is refused. Four digits
  // run from "0000" to "2359", and hour 24 or minute 60 is refused. Runways run from 01 to 36 with
  // at most one side letter. SizeWord takes only halves, quarters, eighths and sixteenths in
  // lowest terms below one: "1/3", "2/4" and "3/2" are refused.
  const Case kCases[] = {
      // Decimals.
      {"hundredths", Remarks::Decimal("0009", 2), "0.09"},
      {"hundredths over one", Remarks::Decimal("0217", 2), "2.17"},
      {"tenths", Remarks::Decimal("0172", 1), "17.2"},
      {"no digit left for the whole", Remarks::Decimal("09", 2), std::nullopt},
      {"not digits", Remarks::Decimal("01a2", 1), std::nullopt},
      // Signed tenths: a sign of 1 stands only before a value above zero.
      {"minus", Remarks::SignedTenths('1', "001"), "minus 0.1"},
      {"plus", Remarks::SignedTenths('0', "142"), "14.2"},
      {"zero", Remarks::SignedTenths('0', "000"), "0.0"},
      {"minus zero", Remarks::SignedTenths('1', "000"), std::nullopt},
      {"a sign that is no sign", Remarks::SignedTenths('2', "142"), std::nullopt},
      {"two digits of tenths", Remarks::SignedTenths('0', "14"), std::nullopt},
      // Sea-level pressure: the 10 below 500, the 9 from 500 on.
      {"below 500", Remarks::SeaLevelPressure("125"), "1012.5"},
      {"just below 500", Remarks::SeaLevelPressure("499"), "1049.9"},
      {"500", Remarks::SeaLevelPressure("500"), "950.0"},
      {"500 and above", Remarks::SeaLevelPressure("982"), "998.2"},
      {"two digits of pressure", Remarks::SeaLevelPressure("98"), std::nullopt},
      // Heights and amounts.
      {"feet", Remarks::HundredsOfFeet("005"), "500"},
      {"feet over ten hundred", Remarks::HundredsOfFeet("120"), "12000"},
      {"no feet", Remarks::HundredsOfFeet("000"), "0"},
      {"an amount", Remarks::Hundredths("0009"), "0.09 inches"},
      {"a trace", Remarks::Hundredths("0000"), "trace"},
      {"an amount not known", Remarks::Hundredths("////"), "indeterminate"},
      {"half strokes", Remarks::Hundredths("00//"), std::nullopt},
      {"whole", Remarks::Whole("021"), "21"},
      {"whole zero", Remarks::Whole("000"), "0"},
      // Times: two digits are minutes past the hour, four hours and minutes.
      {"minutes", Remarks::Time("05"), "at 05 past the hour"},
      {"the first minute", Remarks::Time("00"), "at 00 past the hour"},
      {"the last minute", Remarks::Time("59"), "at 59 past the hour"},
      {"minute 60", Remarks::Time("60"), std::nullopt},
      {"hours and minutes", Remarks::Time("2316"), "at 2316"},
      {"midnight", Remarks::Time("0000"), "at 0000"},
      {"the last minute of the day", Remarks::Time("2359"), "at 2359"},
      {"minute 60 of an hour", Remarks::Time("2360"), std::nullopt},
      {"hour 24", Remarks::Time("2400"), std::nullopt},
      {"hour 25", Remarks::Time("2515"), std::nullopt},
      {"three digits are no time", Remarks::Time("231"), std::nullopt},
      {"one digit is no time", Remarks::Time("5"), std::nullopt},
      // Runways 01 to 36, left, center or right.
      {"runway", Remarks::Runway("RWY06"), "runway 06"},
      {"the first runway", Remarks::Runway("RWY01"), "runway 01"},
      {"the last runway", Remarks::Runway("RWY36"), "runway 36"},
      {"runway 00", Remarks::Runway("RWY00"), std::nullopt},
      {"runway 37", Remarks::Runway("RWY37"), std::nullopt},
      {"runway on the left", Remarks::Runway("RWY24L"), "runway 24 left"},
      {"runway in the center", Remarks::Runway("RWY24C"), "runway 24 center"},
      {"runway on the right", Remarks::Runway("RWY24R"), "runway 24 right"},
      {"a side that is no side", Remarks::Runway("RWY24X"), std::nullopt},
      {"two sides", Remarks::Runway("RWY24LL"), std::nullopt},
      {"runway of one digit", Remarks::Runway("RWY6"), std::nullopt},
      // Sizes in statute miles or inches.
      {"a whole size", Remarks::SizeWord("2"), "2"},
      {"a size of two digits", Remarks::SizeWord("10"), "10"},
      {"a size with a leading zero", Remarks::SizeWord("05"), std::nullopt},
      {"metres", Remarks::SizeWord("9999"), std::nullopt},
      {"a half", Remarks::SizeWord("1/2"), "1/2"},
      {"sixteenths", Remarks::SizeWord("3/16"), "3/16"},
      {"less than", Remarks::SizeWord("M1/4"), "less than 1/4"},
      {"less than less than", Remarks::SizeWord("MM1/4"), std::nullopt},
      {"a fraction not in lowest terms", Remarks::SizeWord("2/4"), std::nullopt},
      {"a fraction of one", Remarks::SizeWord("3/3"), std::nullopt},
      {"a fraction above one", Remarks::SizeWord("3/2"), std::nullopt},
      {"thirds", Remarks::SizeWord("1/3"), std::nullopt},
      {"thirty-seconds", Remarks::SizeWord("1/32"), std::nullopt},
      {"a numerator with a leading zero", Remarks::SizeWord("01/2"), std::nullopt},
      {"a half fraction", Remarks::SizeWord("1/"), std::nullopt},
      // Weather: each descriptor goes only with the phenomena it can describe.
      {"showers", Remarks::WeatherPhrase("SHRASN"), "rain and snow showers"},
      {"rain showers", Remarks::WeatherPhrase("SHRA"), "rain showers"},
      {"thunderstorm", Remarks::WeatherPhrase("-TSRA"), "thunderstorm with light rain"},
      {"thunderstorm with rain", Remarks::WeatherPhrase("TSRA"), "thunderstorm with rain"},
      {"freezing rain", Remarks::WeatherPhrase("FZRA"), "freezing rain"},
      {"blowing snow", Remarks::WeatherPhrase("BLSN"), "blowing snow"},
      {"blown dust is just dust", Remarks::WeatherPhrase("BLDU"), "blowing dust"},
      {"shallow fog", Remarks::WeatherPhrase("MIFG"), "shallow fog"},
      {"showers in the vicinity", Remarks::WeatherPhrase("VCSH"), "showers in the vicinity"},
      {"vicinity", Remarks::WeatherPhrase("VCFG"), "fog in the vicinity"},
      {"thunderstorm alone", Remarks::WeatherPhrase("TS"), "thunderstorm"},
      {"shallow snow grains", Remarks::WeatherPhrase("MISG"), std::nullopt},
      {"drizzle showers", Remarks::WeatherPhrase("SHDZ"), std::nullopt},
      {"blowing rain", Remarks::WeatherPhrase("BLRA"), std::nullopt},
      {"freezing snow", Remarks::WeatherPhrase("FZSN"), std::nullopt},
      {"freezing alone", Remarks::WeatherPhrase("FZ"), std::nullopt},
      {"descriptor alone with intensity", Remarks::WeatherPhrase("+SH"), std::nullopt},
      {"odd letters", Remarks::WeatherPhrase("RAS"), std::nullopt},
      {"tornado", Remarks::WeatherPhrase("+FC"), "tornado or waterspout"},
      {"intensity alone", Remarks::WeatherPhrase("-"), std::nullopt},
      // The intensity first, as the plain words of the present weather run.
      {"light freezing rain", Remarks::WeatherPhrase("-FZRA"), "light freezing rain"},
      {"heavy freezing drizzle", Remarks::WeatherPhrase("+FZDZ"), "heavy freezing drizzle"},
      {"light rain showers", Remarks::WeatherPhrase("-SHRA"), "light rain showers"},
      // Units: singular after 1 and after a fraction below 1.
      {"one", Remarks::WithUnit("1", Remarks::kInches), "1 inch"},
      {"a decimal one", Remarks::WithUnit("1.0", Remarks::kInches), "1.0 inches"},
      {"a fraction", Remarks::WithUnit("1/2", Remarks::kStatuteMiles), "1/2 statute mile"},
      {"less than a fraction", Remarks::WithUnit("less than 1/4", Remarks::kStatuteMiles),
       "less than 1/4 statute mile"},
      {"a mixed number", Remarks::WithUnit("1 1/2", Remarks::kStatuteMiles), "1 1/2 statute miles"},
      {"a whole number", Remarks::WithUnit("2", Remarks::kFeet), "2 feet"},
      {"zero", Remarks::WithUnit("0", Remarks::kFeet), "0 feet"},
  };
  // EXPECT_EQ rather than ASSERT_EQ, so one wrong case does not hide the ones after it.
  for (const Case& c : kCases) {
    // The trace lasts for one pass of the loop, so each failure message carries only its own
    // case's name.
    SCOPED_TRACE(c.name);
    // Both sides are std::optional<std::string>. They are equal when both are empty or both hold
    // the same text, so "minus zero" passes only if SignedTenths('1', "000") refuses.
    EXPECT_EQ(c.got, c.want);
  }
}

// Ranges compare sizes by value, so a mixed number and less than must land
// where they belong.
TEST(WordingTest, SizesCompareByValue) {
  // A mixed number adds its whole part to its fraction: "1 1/2" is 1 + 0.5 = 1.5.
  EXPECT_DOUBLE_EQ(Remarks::SizeValue("1 1/2"), 1.5);
  // 3/16 is 0.1875, which a double holds exactly, so the comparison within a few units in the last
  // place cannot pass by rounding.
  EXPECT_DOUBLE_EQ(Remarks::SizeValue("3/16"), 0.1875);
  // "less than 1/4" must come out below 0.25 itself, or a range ending at 1/4 would take it in.
  EXPECT_LT(Remarks::SizeValue("less than 1/4"), Remarks::SizeValue("1/4"));
  // It must also stay above 3/16 = 0.1875, the next smaller sixteenth. Together with the line
  // above, this puts its value strictly between 0.1875 and 0.25.
  EXPECT_GT(Remarks::SizeValue("less than 1/4"), Remarks::SizeValue("3/16"));
}

}  // namespace
