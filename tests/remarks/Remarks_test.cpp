// The remark reader on worked examples of each kind of group with their
// values, on whole real-looking sections, and on hostile input.
// SPDX-License-Identifier: MIT
#include "Remarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Remarks::TGroup;

struct Case {
  const char* group;
  const char* reading;
};

// Each row is one group whose whole text must read as given.
constexpr Case kGroups[] = {
    // Station type, the forms keyed with a zero read the same.
    {"AO1", "automated station without precipitation discriminator"},
    {"AO2", "automated station with precipitation discriminator"},
    {"A01", "automated station without precipitation discriminator"},
    {"A02", "automated station with precipitation discriminator"},
    {"AO2A", "automated station with precipitation discriminator augmented by observer"},
    {"A02A", "automated station with precipitation discriminator augmented by observer"},
    {"AO1A", "automated station without precipitation discriminator augmented by observer"},
    // Sensor status and maintenance.
    {"$", "maintenance check indicator"},
    {"RVRNO", "runway visual range system not available"},
    {"PWINO", "precipitation identifier sensor not available"},
    {"PNO", "precipitation amount not available"},
    {"FZRANO", "freezing rain sensor not available"},
    {"TSNO", "thunderstorm information not available"},
    {"SLPNO", "sea level pressure not available"},
    {"VISNO", "visibility at secondary location not available"},
    {"VISNO RWY06", "visibility at runway 06 not available"},
    {"CHINO", "sky condition at secondary location not available"},
    {"CHINO RWY24L", "sky condition at runway 24 left not available"},
    {"VISNO N", "visibility north not available"},
    // Sea-level pressure: below 500 the 10 goes in front, otherwise the 9.
    {"SLP982", "sea level pressure 998.2 hectopascals"},
    {"SLP125", "sea level pressure 1012.5 hectopascals"},
    {"SLP499", "sea level pressure 1049.9 hectopascals"},
    {"SLP500", "sea level pressure 950.0 hectopascals"},
    {"SLP000", "sea level pressure 1000.0 hectopascals"},
    // Temperatures in tenths, sign digit 1 for below zero.
    {"T00261015", "temperature 2.6 dew point minus 1.5 degrees celsius"},
    {"T01720139", "temperature 17.2 dew point 13.9 degrees celsius"},
    {"T10501072", "temperature minus 5.0 dew point minus 7.2 degrees celsius"},
    {"T0322", "temperature 32.2 degrees celsius"},
    {"T0243////", "temperature 24.3 degrees celsius"},
    {"10142", "6 hour maximum temperature 14.2 degrees celsius"},
    {"21001", "6 hour minimum temperature minus 0.1 degrees celsius"},
    {"401120084", "24 hour maximum 11.2 minimum 8.4 degrees celsius"},
    {"410021015", "24 hour maximum minus 0.2 minimum minus 1.5 degrees celsius"},
    // The 3-hour tendency: all nine characteristics.
    {"50012", "3 hour pressure increasing then decreasing 1.2 hectopascals"},
    {"51012", "3 hour pressure increasing then steady or increasing more slowly 1.2 hectopascals"},
    {"52032", "3 hour pressure increasing 3.2 hectopascals"},
    {"53012",
     "3 hour pressure decreasing or steady then increasing or increasing faster 1.2 hectopascals"},
    {"54000", "3 hour pressure steady 0.0 hectopascals"},
    {"55012", "3 hour pressure decreasing then increasing 1.2 hectopascals"},
    {"56012", "3 hour pressure decreasing then steady or decreasing more slowly 1.2 hectopascals"},
    {"57018", "3 hour pressure decreasing 1.8 hectopascals"},
    {"58003",
     "3 hour pressure steady or increasing then decreasing or decreasing faster 0.3 hectopascals"},
    // Amounts in hundredths of an inch; zeros a trace, strokes unknown.
    {"P0009", "1 hour precipitation 0.09 inches"},
    {"P0000", "1 hour precipitation trace"},
    {"P0125", "1 hour precipitation 1.25 inches"},
    {"60217", "3 or 6 hour precipitation 2.17 inches"},
    {"60000", "3 or 6 hour precipitation trace"},
    {"6////", "3 or 6 hour precipitation indeterminate"},
    {"70125", "24 hour precipitation 1.25 inches"},
    {"7////", "24 hour precipitation indeterminate"},
    {"4/021", "snow depth on the ground 21 inches"},
    {"4/001", "snow depth on the ground 1 inch"},
    {"I1001", "1 hour ice accretion 0.01 inches"},
    {"I3012", "3 hour ice accretion 0.12 inches"},
    {"I6000", "6 hour ice accretion trace"},
    {"933036", "water equivalent of snow on the ground 3.6 inches"},
    {"98096", "duration of sunshine 96 minutes"},
    // Wind; a two-digit time is minutes past the hour, four digits hours too.
    {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15"},
    {"PK WND 34050/38", "peak wind 340 at 50 occurred at 38"},
    {"PK WND 25030/2316", "peak wind 250 at 30 occurred at 2316"},
    {"PK WND 090105/0102", "peak wind 090 at 105 occurred at 0102"},
    {"PK WND", "peak wind"},
    {"WSHFT 30 FROPA", "wind shift at 30 due to frontal passage"},
    {"WSHFT 0040", "wind shift at 0040"},
    {"WSHFT", "wind shift"},
    {"FROPA", "frontal passage"},
    // Visibility in statute miles, as the code writes it.
    {"TWR VIS 1 1/2", "tower visibility 1 1/2 statute miles"},
    {"SFC VIS 1/2", "surface visibility 1/2 statute miles"},
    {"TWR VIS", "tower visibility"},
    {"VIS 1/2V2", "visibility variable between 1/2 and 2 statute miles"},
    {"VIS 3/4V1 1/2", "visibility variable between 3/4 and 1 1/2 statute miles"},
    {"VIS 1 1/4V2 1/2", "visibility variable between 1 1/4 and 2 1/2 statute miles"},
    {"VIS M1/4V1", "visibility variable between less than 1/4 and 1 statute mile"},
    {"VIS NE 2 1/2", "visibility northeast 2 1/2 statute miles"},
    {"VIS 2 1/2 RWY11", "visibility 2 1/2 statute miles at runway 11"},
    {"VIS SW 1", "visibility southwest 1 statute mile"},
    {"VIS", "visibility"},
    // Ceilings in hundreds of feet.
    {"CIG 005V010", "ceiling variable between 500 and 1000 feet"},
    {"CIG 002 RWY11", "ceiling 200 feet at runway 11"},
    {"CIG 016 RWY24L", "ceiling 1600 feet at runway 24 left"},
    {"CIG", "ceiling"},
    // Lightning: frequency, types, location.
    {"OCNL LTGICCG OHD", "occasional in cloud and cloud to ground lightning overhead"},
    {"FRQ LTGIC DSNT SW", "frequent in cloud lightning distant southwest"},
    {"CONS LTGCCCG", "continuous cloud to cloud and cloud to ground lightning"},
    {"LTGCA VC", "cloud to air lightning in the vicinity"},
    {"LTG DSNT W", "lightning distant west"},
    {"LTG DSNT N AND NE", "lightning distant north and northeast"},
    {"LTG DSNT NE-SE", "lightning distant northeast through southeast"},
    {"LTG DSNT E THRU SW", "lightning distant east through southwest"},
    {"LTG DSNT ALQDS", "lightning distant all quadrants"},
    {"FRQ LTG VC", "frequent lightning in the vicinity"},
    {"LTG", "lightning"},
    // Begin and end of weather, chained.
    {"TSB0159E30", "thunderstorm began at 0159 ended at 30"},
    {"RAB05E30SNB20E55", "rain began at 05 ended at 30 snow began at 20 ended at 55"},
    {"UPB12E15SNB15", "unknown precipitation began at 12 ended at 15 snow began at 15"},
    {"DZE01RAB01", "drizzle ended at 01 rain began at 01"},
    {"TSE24B26RAE11", "thunderstorm ended at 24 began at 26 rain ended at 11"},
    {"SHRAB05E30", "rain showers began at 05 ended at 30"},
    {"FZRAB1650", "freezing rain began at 1650"},
    {"TSB", "thunderstorm began"},
    {"RAE", "rain ended"},
    // Clouds, thunderstorms and weather where they are and where they go.
    {"CB", "cumulonimbus"},
    {"CBMAM DSNT S", "cumulonimbus mammatus distant south"},
    {"CB DSNT N MOV E", "cumulonimbus distant north moving east"},
    {"CB DSNT NE-SE", "cumulonimbus distant northeast through southeast"},
    {"TCU ALQDS", "towering cumulus all quadrants"},
    {"ACC NW", "altocumulus castellanus northwest"},
    {"ACSL SW-W", "altocumulus standing lenticular southwest through west"},
    {"CCSL OVR MT E", "cirrocumulus standing lenticular over the mountains east"},
    {"APRNT ROTOR CLD NE", "apparent rotor cloud northeast"},
    {"TS OHD MOV SE", "thunderstorm overhead moving southeast"},
    {"TS W-NW MOV NE", "thunderstorm west through northwest moving northeast"},
    {"TS SE STNRY", "thunderstorm southeast stationary"},
    {"VCTS", "thunderstorm in the vicinity"},
    {"VCSH NE-SE", "showers in the vicinity northeast through southeast"},
    {"SHRA DSNT SW", "rain showers distant southwest"},
    {"VIRGA", "virga"},
    {"VIRGA DSNT ALQDS", "virga distant all quadrants"},
    {"MTNS OBSC N", "mountains obscured north"},
    {"FU", "smoke"},
    {"BLSN", "blowing snow"},
    {"BLDU", "blowing dust"},
    {"DU", "widespread dust"},
    {"FZFG", "freezing fog"},
    {"BCFG", "patches of fog"},
    {"TSRA", "thunderstorm with rain"},
    {"-SHRA", "light rain showers"},
    {"+FC", "tornado or waterspout"},
    {"-", "light intensity"},
    // Sky, pressure and the remaining remarks.
    {"BKN V OVC", "broken variable overcast"},
    {"BKN014 V OVC", "broken at 1400 feet variable overcast"},
    {"SCT", "scattered"},
    {"PRESRR", "pressure rising rapidly"},
    {"PRESFR", "pressure falling rapidly"},
    {"NOSPECI", "no speci reports are taken at the station"},
    {"FIRST", "first observation after a break in coverage at manual station"},
    {"LAST", "last observation before a break in coverage at manual station"},
    {"WND DATA ESTMD", "wind data estimated"},
    {"ALSTG/SLP ESTMD", "altimeter setting and sea level pressure estimated"},
    {"GR 1 3/4", "largest hailstones 1 3/4 inches"},
    {"GR", "hail"},
    {"GR 1", "largest hailstones 1 inch"},
    {"SNINCR 2/10", "snow increasing rapidly 2 inches in past hour 10 inches on ground"},
    // The code-book forms read as their group's name.
    {"SLPppp", "sea level pressure"},
    {"Prrrr", "1 hour precipitation"},
    {"6RRRR", "3 or 6 hour precipitation"},
    {"7RRRR", "24 hour precipitation"},
    {"1snTxTxTx", "6 hour maximum temperature"},
    {"2snTnTnTn", "6 hour minimum temperature"},
    {"4snTxTxTxsnTnTnTn", "24 hour maximum and minimum temperature"},
    {"5appp", "3 hour pressure tendency"},
    {"4/sss", "snow depth on the ground"},
    {"933RRR", "water equivalent of snow on the ground"},
    {"98mmm", "duration of sunshine"},
    {"8/CLCMCH", "cloud types"},
    // Contractions on their own.
    {"DSNT", "distant"},
    {"DSNT NW", "distant northwest"},
    {"OHD", "overhead"},
    {"VC", "in the vicinity"},
    {"ALQDS", "all quadrants"},
    {"MOV", "moving"},
    {"MOV LTL", "moving little"},
    {"STNRY", "stationary"},
    {"FRQ", "frequent"},
    {"OCNL", "occasional"},
    {"RVR", "runway visual range"},
};

TEST(RemarksTest, EachGroupReadsWithItsValues) {
  for (const Case& c : kGroups) {
    SCOPED_TRACE(c.group);
    const std::vector<TGroup> groups = Remarks::Read(c.group);
    ASSERT_EQ(groups.size(), 1u) << groups.front().text << " | " << groups.back().text;
    EXPECT_EQ(groups[0].text, c.group);
    EXPECT_EQ(groups[0].reading, c.reading);
  }
}

// Near misses read as ?, each word on its own or within what it spoils.
constexpr Case kUnreadGroups[] = {
    {"SLP98", "?"}, {"SLP9821", "?"}, {"T0172013", "?"}, {"T21720139", "?"}, {"59018", "?"},
    {"5A018", "?"}, {"P009", "?"},    {"RAB5", "?"},     {"RAB005", "?"},    {"XXB05", "?"},
    {"LTGXX", "?"}, {"A03", "?"},     {"AO2B", "?"},     {"1201", "?"},      {"401120", "?"},
    {"I2001", "?"}, {"T2 SET", "?"},  {"ALQS", "?"},     {"RMKX", "?"},      {"", ""},
};

TEST(RemarksTest, ANearMissIsNotRead) {
  for (const Case& c : kUnreadGroups) {
    SCOPED_TRACE(c.group);
    for (const TGroup& group : Remarks::Read(c.group)) EXPECT_EQ(group.reading, c.reading);
  }
}

struct SectionCase {
  const char* name;
  const char* text;
  std::vector<TGroup> groups;
};

TEST(RemarksTest, AWholeSectionReadsGroupByGroup) {
  const SectionCase kSections[] = {
      {"a whole report: only what follows RMK",
       "METAR KXYZ 171853Z 27015G25KT 10SM -RA FEW050 22/14 A3001 RMK AO2 PK WND 28045/15 "
       "SLP982 T02170139 $",
       {{"AO2", "automated station with precipitation discriminator"},
        {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15"},
        {"SLP982", "sea level pressure 998.2 hectopascals"},
        {"T02170139", "temperature 21.7 dew point 13.9 degrees celsius"},
        {"$", "maintenance check indicator"}}},
      {"a 3-hourly report",
       "RMK A01 SLP125 P0000 60000 T10061017 11006 21017 58012",
       {{"A01", "automated station without precipitation discriminator"},
        {"SLP125", "sea level pressure 1012.5 hectopascals"},
        {"P0000", "1 hour precipitation trace"},
        {"60000", "3 or 6 hour precipitation trace"},
        {"T10061017", "temperature minus 0.6 dew point minus 1.7 degrees celsius"},
        {"11006", "6 hour maximum temperature minus 0.6 degrees celsius"},
        {"21017", "6 hour minimum temperature minus 1.7 degrees celsius"},
        {"58012",
         "3 hour pressure steady or increasing then decreasing or decreasing faster "
         "1.2 hectopascals"}}},
      {"a thunderstorm, no RMK: the text is the section",
       "AO2 LTG DSNT E AND SE TSB05E30RAB07 CB DSNT NE-SE MOV E  \tPRESRR TSNO",
       {{"AO2", "automated station with precipitation discriminator"},
        {"LTG DSNT E AND SE", "lightning distant east and southeast"},
        {"TSB05E30RAB07", "thunderstorm began at 05 ended at 30 rain began at 07"},
        {"CB DSNT NE-SE MOV E", "cumulonimbus distant northeast through southeast moving east"},
        {"PRESRR", "pressure rising rapidly"},
        {"TSNO", "thunderstorm information not available"}}},
      {"free text reads ? word by word, and the groups after it still read",
       "RMK AO2 VIA AUTODIAL SLPNO",
       {{"AO2", "automated station with precipitation discriminator"},
        {"VIA", "?"},
        {"AUTODIAL", "?"},
        {"SLPNO", "sea level pressure not available"}}},
      {"only the first RMK starts the section",
       "RMK AO2 RMK",
       {{"AO2", "automated station with precipitation discriminator"}, {"RMK", "?"}}},
      {"a report without remarks", "METAR KXYZ 171853Z 27015KT RMK", {}},
  };
  for (const SectionCase& c : kSections) {
    SCOPED_TRACE(c.name);
    const std::vector<TGroup> groups = Remarks::Read(c.text);
    ASSERT_EQ(groups.size(), c.groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].text, c.groups[i].text);
      EXPECT_EQ(groups[i].reading, c.groups[i].reading);
    }
  }
}

// Whatever the input, the groups give back the section's words in order.
TEST(RemarksTest, TheGroupsJoinedAreTheSectionsWords) {
  const char* const kTexts[] = {
      "RMK AO2 PK WND 28045/15 SLP982 T01720139 $",
      "LTG DSNT N AND AND NE VIS 1 1/2V VIS 1/2V2 1/2 CIG 005V RWY06 CB MOV",
      "TS OHD AND DSNT W MOV NE THRU VIS NE 2 1/2 RWY11 - + VC -- PK WND 12345/1",
      "\t \x01\xff RMK \x80 SLP\t982 ",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    const std::vector<std::string_view> words = Remarks::Words(text);
    auto word = std::find(words.begin(), words.end(), "RMK");
    word = word == words.end() ? words.begin() : word + 1;
    std::string section;
    for (; word != words.end(); ++word)
      section += (section.empty() ? "" : " ") + std::string(*word);
    std::string joined;
    for (const TGroup& group : Remarks::Read(text)) {
      EXPECT_FALSE(group.text.empty());
      EXPECT_FALSE(group.reading.empty());
      joined += (joined.empty() ? "" : " ") + group.text;
    }
    EXPECT_EQ(joined, section);
  }
}

TEST(RemarksTest, AWordLongerThanTheLimitIsCutAndNotRead) {
  const std::string long_word(Remarks::kMaxWordLength + 10, 'N');
  const std::vector<TGroup> groups = Remarks::Read("AO2 " + long_word + " $");
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[1].text, long_word.substr(0, Remarks::kMaxWordLength));
  EXPECT_EQ(groups[1].reading, "?");
  EXPECT_EQ(groups[2].reading, "maintenance check indicator");
}

// Long runs of what a kind takes step by step end; a group takes no more
// words than the reader looks ahead, and the rest read on.
TEST(RemarksTest, HostileRunsReadWithoutEnd) {
  std::string points = "LTG DSNT N";
  for (int i = 0; i < 10000; ++i) points += " AND N";
  const std::vector<TGroup> groups = Remarks::Read(points);
  ASSERT_GT(groups.size(), 1u);
  EXPECT_EQ(Remarks::Words(groups[0].text).size(), Remarks::kMaxGroupWords - 1);
  std::string chain = "RA";
  for (int i = 0; i < 10000; ++i) chain += "B05E06";
  EXPECT_EQ(Remarks::Read(chain).size(), 1u);
  std::string ranges = "CB N";
  for (int i = 0; i < 10000; ++i) ranges += "-N";
  EXPECT_EQ(Remarks::Read(ranges).size(), 1u);
}

}  // namespace
