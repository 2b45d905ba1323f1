// The value helpers of the answer style: the edges of each decoding.
// SPDX-License-Identifier: MIT
#include "Wording.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
  const char* name;
  std::optional<std::string> got;
  std::optional<std::string> want;
};

TEST(WordingTest, ValuesDecodeToTheirDigits) {
  const Case kCases[] = {
      {"hundredths", Remarks::Decimal("0009", 2), "0.09"},
      {"hundredths over one", Remarks::Decimal("0217", 2), "2.17"},
      {"tenths", Remarks::Decimal("0172", 1), "17.2"},
      {"no whole part", Remarks::Decimal("09", 2), std::nullopt},
      {"not digits", Remarks::Decimal("01a2", 1), std::nullopt},
      {"minus", Remarks::SignedTenths('1', "001"), "minus 0.1"},
      {"plus", Remarks::SignedTenths('0', "142"), "14.2"},
      {"a sign that is no sign", Remarks::SignedTenths('2', "142"), std::nullopt},
      {"below 500", Remarks::SeaLevelPressure("125"), "1012.5"},
      {"500 and above", Remarks::SeaLevelPressure("982"), "998.2"},
      {"feet", Remarks::HundredsOfFeet("005"), "500"},
      {"feet over ten hundred", Remarks::HundredsOfFeet("120"), "12000"},
      {"no feet", Remarks::HundredsOfFeet("000"), "0"},
      {"a trace", Remarks::Hundredths("0000"), "trace"},
      {"an amount not known", Remarks::Hundredths("////"), "indeterminate"},
      {"half strokes", Remarks::Hundredths("00//"), std::nullopt},
      {"minutes", Remarks::Time("05"), "at 05"},
      {"hours and minutes", Remarks::Time("2316"), "at 2316"},
      {"three digits are no time", Remarks::Time("231"), std::nullopt},
      {"runway", Remarks::Runway("RWY06"), "runway 06"},
      {"runway with a side", Remarks::Runway("RWY24L"), "runway 24 left"},
      {"runway of one digit", Remarks::Runway("RWY6"), std::nullopt},
      {"less than", Remarks::SizeWord("M1/4"), "less than 1/4"},
      {"a half fraction", Remarks::SizeWord("1/"), std::nullopt},
      {"showers", Remarks::WeatherPhrase("SHRASN"), "rain and snow showers"},
      {"thunderstorm", Remarks::WeatherPhrase("-TSRA"), "thunderstorm with light rain"},
      {"vicinity", Remarks::WeatherPhrase("VCFG"), "fog in the vicinity"},
      {"descriptor alone with intensity", Remarks::WeatherPhrase("+SH"), std::nullopt},
      {"odd letters", Remarks::WeatherPhrase("RAS"), std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
}

}  // namespace
