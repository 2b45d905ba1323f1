// The remark reader: each kind of group on its worked examples and near
// misses, one table each in the order of the kinds table; every kind on its
// own example and code-book form; whole sections; and hostile input.
// SPDX-License-Identifier: MIT
#include "Remarks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SectionWords.h"

namespace {

using Remarks::TGroup;
using Remarks::TKind;

// A group that a kind reads, and what it reads as. why, when given, is
// words of the rule that the group's why must hold; kNoWhy says the group has
// no value to explain, so its why is empty.
struct Reads {
  const char* group;
  const char* reading;
  const char* why = nullptr;
};
constexpr const char* kNoWhy = "";

// A group as it lands in a section: its words and its reading.
struct Landed {
  std::string text;
  std::string reading;
};

// Text that a kind must not read as it stands. It reads as one unread group
// unless splits says how it falls apart.
struct NearMiss {
  const char* text;
  std::vector<Landed> splits = {};
};

std::string Describe(const std::vector<Landed>& groups) {
  std::string description;
  for (const Landed& group : groups) {
    description += (description.empty() ? "[" : " [") + group.text + "] " + group.reading;
  }
  return description;
}

std::string Describe(const std::vector<TGroup>& groups) {
  std::vector<Landed> landed;
  for (const TGroup& group : groups) landed.push_back({group.text, group.reading});
  return Describe(landed);
}

// Each row of reads must be one group of the kind named, its text the row's
// words; each near miss must fall into the groups given, every unread one
// with no kind and no rule.
void ExpectKind(std::string_view name, std::span<const Reads> reads,
                std::span<const NearMiss> near_misses) {
  const TKind* kind = Remarks::KindNamed(name);
  ASSERT_NE(kind, nullptr) << "no kind named " << name;
  for (const Reads& row : reads) {
    SCOPED_TRACE(row.group);
    const std::vector<TGroup> groups = Remarks::Read(row.group);
    if (groups.size() != 1) {
      ADD_FAILURE() << "reads as " << Describe(groups);
      continue;
    }
    const TGroup& group = groups[0];
    EXPECT_EQ(group.text, row.group);
    EXPECT_EQ(group.reading, row.reading);
    EXPECT_EQ(group.kind ? group.kind->name : "no kind", name);
    if (row.why == nullptr) continue;
    if (*row.why == '\0') {
      EXPECT_EQ(group.why, "");
    } else {
      EXPECT_NE(group.why.find(row.why), std::string::npos) << "why: " << group.why;
    }
  }
  for (const NearMiss& row : near_misses) {
    SCOPED_TRACE(row.text);
    const std::vector<TGroup> groups = Remarks::Read(row.text);
    const std::vector<Landed> want =
        row.splits.empty() ? std::vector<Landed>{{row.text, "?"}} : row.splits;
    EXPECT_EQ(Describe(groups), Describe(want));
    for (const TGroup& group : groups) {
      if (group.reading != Remarks::kUnread) continue;
      EXPECT_EQ(group.kind, nullptr) << group.text;
      EXPECT_EQ(group.why, "") << group.text;
    }
  }
}

TEST(KindTest, StationType) {
  const Reads kReads[] = {
      {"AO1", "automated station without precipitation discriminator", kNoWhy},
      {"AO2", "automated station with precipitation discriminator", kNoWhy},
      // Many stations key the O as a zero; it means the same.
      {"A01", "automated station without precipitation discriminator"},
      {"A02", "automated station with precipitation discriminator"},
      {"AO2A", "automated station with precipitation discriminator augmented by an observer",
       kNoWhy},
      {"A02A", "automated station with precipitation discriminator augmented by an observer"},
      {"AO1A", "automated station without precipitation discriminator augmented by an observer"},
  };
  const NearMiss kNearMisses[] = {{"A03"}, {"AO3"}, {"AO2B"}, {"AO2AA"}, {"AO"}};
  ExpectKind("station type", kReads, kNearMisses);
}

TEST(KindTest, HourlyTemperatureAndDewPoint) {
  const Reads kReads[] = {
      {"T00261015", "hourly temperature 2.6 dew point minus 1.5 degrees celsius",
       "1015 is minus 1.5"},
      {"T01720139", "hourly temperature 17.2 dew point 13.9 degrees celsius", "sign digit"},
      {"T10501072", "hourly temperature minus 5.0 dew point minus 7.2 degrees celsius"},
      {"T00000000", "hourly temperature 0.0 dew point 0.0 degrees celsius"},
      // Without a dew point, strokes or nothing in its place.
      {"T0243////", "hourly temperature 24.3 degrees celsius", "missing dew point"},
      {"T0243", "hourly temperature 24.3 degrees celsius", "0243 is 24.3"},
      {"T0322", "hourly temperature 32.2 degrees celsius"},
  };
  const NearMiss kNearMisses[] = {
      {"T0172013"},
      {"T21720139"},
      {"T0243///"},
      // A sign of 1 stands only before a value above zero.
      {"T10001000"},
      {"T00001000"},
      {"T10000000"},
      {"T1000"},
      {"T2 SET", {{"T2", "?"}, {"SET", "?"}}},
  };
  ExpectKind("hourly temperature and dew point", kReads, kNearMisses);
}

TEST(KindTest, SeaLevelPressure) {
  const Reads kReads[] = {
      {"SLP982", "sea level pressure 998.2 hectopascals", "500 or more, so 9 goes before it"},
      {"SLP125", "sea level pressure 1012.5 hectopascals", "below 500, so 10"},
      // The edges of the 9 and the 10.
      {"SLP499", "sea level pressure 1049.9 hectopascals", "below 500, so 10"},
      {"SLP500", "sea level pressure 950.0 hectopascals", "500 or more, so 9"},
      {"SLP000", "sea level pressure 1000.0 hectopascals"},
  };
  const NearMiss kNearMisses[] = {
      {"SLP98"},
      {"SLP9821"},
      {"SLP98X"},
      {"SLP 982", {{"SLP", "?"}, {"982", "?"}}},
  };
  ExpectKind("sea level pressure", kReads, kNearMisses);
}

TEST(KindTest, ThreeHourPressureTendency) {
  const Reads kReads[] = {
      {"50012", "3 hour pressure rising then falling 1.2 hectopascals", "characteristic 0"},
      {"51012", "3 hour pressure rising then steady or rising more slowly 1.2 hectopascals"},
      {"52032", "3 hour pressure rising 3.2 hectopascals", "characteristic 2"},
      {"53012",
       "3 hour pressure falling or steady then rising or rising more rapidly 1.2 hectopascals"},
      {"54000", "3 hour pressure steady 0.0 hectopascals"},
      {"55012", "3 hour pressure falling then rising 1.2 hectopascals"},
      {"56012", "3 hour pressure falling then steady or falling more slowly 1.2 hectopascals"},
      {"57018", "3 hour pressure falling 1.8 hectopascals"},
      {"58003",
       "3 hour pressure steady or rising then falling or falling more rapidly 0.3 hectopascals",
       "characteristic 8"},
  };
  // There is no characteristic 9.
  const NearMiss kNearMisses[] = {{"59018"}, {"5A018"}, {"5001"}, {"500120"}};
  ExpectKind("3 hour pressure tendency", kReads, kNearMisses);
}

TEST(KindTest, SecondSensorStatus) {
  const Reads kReads[] = {
      {"VISNO RWY06", "visibility at runway 06 not available", "the runway of the second sensor"},
      {"CHINO RWY24L", "sky condition at runway 24 left not available"},
      {"CHINO RWY33", "sky condition at runway 33 not available"},
      // The edges of the runway's number, and its sides.
      {"VISNO RWY01", "visibility at runway 01 not available"},
      {"VISNO RWY36", "visibility at runway 36 not available"},
      {"VISNO RWY24C", "visibility at runway 24 center not available"},
      {"VISNO RWY24R", "visibility at runway 24 right not available"},
      // Or the direction where the sensor stands.
      {"VISNO N", "visibility north not available", "where the second sensor stands"},
      {"CHINO NE-SE", "sky condition northeast through southeast not available"},
  };
  // A runway that cannot be is no place of the sensor: VISNO stands alone.
  const NearMiss kNearMisses[] = {
      {"VISNO RWY37",
       {{"VISNO", "visibility at secondary location not available"}, {"RWY37", "?"}}},
      {"VISNO RWY00",
       {{"VISNO", "visibility at secondary location not available"}, {"RWY00", "?"}}},
      {"CHINO RWY24X",
       {{"CHINO", "sky condition at secondary location not available"}, {"RWY24X", "?"}}},
      {"VISNO RWY6", {{"VISNO", "visibility at secondary location not available"}, {"RWY6", "?"}}},
  };
  ExpectKind("second sensor status", kReads, kNearMisses);
}

TEST(KindTest, SensorStatus) {
  const Reads kReads[] = {
      {"$", "maintenance check indicator", kNoWhy},
      {"RVRNO", "runway visual range system not available", kNoWhy},
      {"PWINO", "precipitation identifier sensor not available"},
      {"PNO", "precipitation amount not available"},
      {"FZRANO", "freezing rain sensor not available"},
      {"TSNO", "thunderstorm information not available", kNoWhy},
      {"SLPNO", "sea level pressure not available"},
      {"VISNO", "visibility at secondary location not available", kNoWhy},
      {"CHINO", "sky condition at secondary location not available"},
  };
  const NearMiss kNearMisses[] = {{"VISN0"}, {"TSN0"}, {"$$"}};
  ExpectKind("sensor status", kReads, kNearMisses);
}

TEST(KindTest, SixHourMaximumTemperature) {
  const Reads kReads[] = {
      {"10142", "6 hour maximum temperature 14.2 degrees celsius", "1: the 6 hour maximum"},
      {"11006", "6 hour maximum temperature minus 0.6 degrees celsius", "1006 is minus 0.6"},
      {"10000", "6 hour maximum temperature 0.0 degrees celsius"},
  };
  const NearMiss kNearMisses[] = {{"11000"}, {"12001"}, {"1201"}, {"101420"}};
  ExpectKind("6 hour maximum temperature", kReads, kNearMisses);
}

TEST(KindTest, SixHourMinimumTemperature) {
  const Reads kReads[] = {
      {"21001", "6 hour minimum temperature minus 0.1 degrees celsius", "2: the 6 hour minimum"},
      {"21017", "6 hour minimum temperature minus 1.7 degrees celsius", "sign digit"},
      {"20125", "6 hour minimum temperature 12.5 degrees celsius"},
  };
  const NearMiss kNearMisses[] = {{"21000"}, {"22001"}, {"2100"}};
  ExpectKind("6 hour minimum temperature", kReads, kNearMisses);
}

TEST(KindTest, HourlyPrecipitation) {
  const Reads kReads[] = {
      {"P0009", "hourly precipitation 0.09 inches", "hundredths of an inch"},
      {"P0125", "hourly precipitation 1.25 inches"},
      {"P0100", "hourly precipitation 1.00 inches"},
      // All zeros: less than a hundredth fell.
      {"P0000", "hourly precipitation trace", "a trace"},
  };
  const NearMiss kNearMisses[] = {{"P009"}, {"P00009"}, {"P00//"}, {"P00A9"}};
  ExpectKind("hourly precipitation", kReads, kNearMisses);
}

TEST(KindTest, PeakWind) {
  const Reads kReads[] = {
      {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15 past the hour", "degrees true"},
      {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15 past the hour", "knots"},
      {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15 past the hour",
       "minutes past the hour"},
      {"PK WND 34050/38", "peak wind 340 at 50 occurred at 38 past the hour"},
      {"PK WND 25030/2316", "peak wind 250 at 30 occurred at 2316", "hour and minutes"},
      {"PK WND 090105/0102", "peak wind 090 at 105 occurred at 0102"},
      {"PK WND", "peak wind", kNoWhy},
      // The edges of the direction and of the time.
      {"PK WND 01045/15", "peak wind 010 at 45 occurred at 15 past the hour"},
      {"PK WND 36045/15", "peak wind 360 at 45 occurred at 15 past the hour"},
      {"PK WND 28045/00", "peak wind 280 at 45 occurred at 00 past the hour"},
      {"PK WND 28045/59", "peak wind 280 at 45 occurred at 59 past the hour"},
      {"PK WND 28045/0000", "peak wind 280 at 45 occurred at 0000"},
      {"PK WND 28045/2359", "peak wind 280 at 45 occurred at 2359"},
  };
  // A direction not in tens or outside 010 to 360, or a time that cannot
  // be, leaves the value unread.
  const auto unread_value = [](const char* value) {
    return std::vector<Landed>{{"PK WND", "peak wind"}, {value, "?"}};
  };
  const NearMiss kNearMisses[] = {
      {"PK WND 37076/1547", unread_value("37076/1547")},
      {"PK WND 27576/15", unread_value("27576/15")},
      {"PK WND 00076/15", unread_value("00076/15")},
      {"PK WND 28045/2515", unread_value("28045/2515")},
      {"PK WND 28045/60", unread_value("28045/60")},
      {"PK WND 28045/2360", unread_value("28045/2360")},
      {"PK WND 28045/2400", unread_value("28045/2400")},
      {"PK WND 12345/1", unread_value("12345/1")},
      {"PK WND 28045", unread_value("28045")},
  };
  ExpectKind("peak wind", kReads, kNearMisses);
}

TEST(KindTest, BeginAndEndOfWeather) {
  const Reads kReads[] = {
      {"RAB05E30", "rain began at 05 past the hour ended at 30 past the hour", "B began, E ended"},
      {"RAB05E30SNB20E55",
       "rain began at 05 past the hour ended at 30 past the hour snow began at 20 past the hour "
       "ended at 55 past the hour",
       "05: minutes past the hour"},
      {"TSB0159E30", "thunderstorm began at 0159 ended at 30 past the hour",
       "0159: hour and minutes"},
      {"UPB12E15SNB15",
       "unknown precipitation began at 12 past the hour ended at 15 past the hour snow began at "
       "15 past the hour"},
      {"DZE01RAB01", "drizzle ended at 01 past the hour rain began at 01 past the hour"},
      {"TSE24B26RAE11",
       "thunderstorm ended at 24 past the hour began at 26 past the hour rain ended at 11 past "
       "the hour"},
      {"SHRAB05E30", "rain showers began at 05 past the hour ended at 30 past the hour"},
      {"FZRAB1650", "freezing rain began at 1650"},
      {"TSB", "thunderstorm began"},
      {"RAE", "rain ended"},
      {"RAB05SNB", "rain began at 05 past the hour snow began"},
      // The edges of the time.
      {"RAB00", "rain began at 00 past the hour"},
      {"RAB59", "rain began at 59 past the hour"},
      {"RAB0000", "rain began at 0000"},
      {"RAB2359", "rain began at 2359"},
  };
  const NearMiss kNearMisses[] = {
      {"RAB5"},
      {"RAB005"},
      {"XXB05"},
      {"RAB60"},
      {"RAB2360"},
      {"TSB2400"},
      // A chain whose last weather has no B or E after it.
      {"RAB05SN"},
      // A descriptor with a weather it cannot describe.
      {"SHDZB05"},
  };
  ExpectKind("begin and end of weather", kReads, kNearMisses);
}

TEST(KindTest, Lightning) {
  const Reads kReads[] = {
      {"OCNL LTGICCG OHD", "occasional in cloud and cloud to ground lightning overhead",
       "OCNL: less than 1 flash a minute"},
      {"FRQ LTGIC DSNT SW", "frequent in cloud lightning distant southwest",
       "DSNT: beyond 10 statute miles"},
      {"CONS LTGCCCG", "continuous cloud to cloud and cloud to ground lightning"},
      {"LTGCA VC", "cloud to air lightning in the vicinity"},
      {"LTG DSNT W", "lightning distant west"},
      {"LTG", "lightning", kNoWhy},
      {"FRQ LTG VC", "frequent lightning in the vicinity"},
      // Places in a list, with AND or without.
      {"LTG DSNT N AND NE", "lightning distant north and northeast"},
      {"LTG DSNT N NE", "lightning distant north and northeast"},
      {"LTG DSNT N NE E", "lightning distant north and northeast and east"},
      {"FRQ LTGICCG OHD AND DSNT W",
       "frequent in cloud and cloud to ground lightning overhead and distant west"},
      // Ranges of points.
      {"LTG DSNT NE-SE", "lightning distant northeast through southeast"},
      {"LTG DSNT E THRU SW", "lightning distant east through southwest"},
      {"LTG DSNT ALQDS", "lightning distant all quadrants"},
  };
  const NearMiss kNearMisses[] = {
      {"LTGXX"},
      {"LTGICC"},
      // One AND joins two places; a second one joins nothing.
      {"LTG DSNT N AND AND NE",
       {{"LTG DSNT N", "lightning distant north"},
        {"AND", "?"},
        {"AND", "?"},
        {"NE", "northeast"}}},
  };
  ExpectKind("lightning", kReads, kNearMisses);
}

TEST(KindTest, ThreeOrSixHourPrecipitation) {
  const Reads kReads[] = {
      {"60217", "3 or 6 hour precipitation 2.17 inches", "03, 09, 15 and 21 UTC"},
      {"60000", "3 or 6 hour precipitation trace", "a trace"},
      {"6////", "3 or 6 hour precipitation indeterminate", "could not be measured"},
  };
  const NearMiss kNearMisses[] = {{"6021"}, {"6///"}, {"602170"}};
  ExpectKind("3 or 6 hour precipitation", kReads, kNearMisses);
}

TEST(KindTest, Ceiling) {
  const Reads kReads[] = {
      {"CIG 005V010", "ceiling variable between 500 and 1000 feet", "hundreds of feet"},
      {"CIG 002 RWY11", "ceiling 200 feet at runway 11", "002: hundreds of feet"},
      {"CIG 016 RWY24L", "ceiling 1600 feet at runway 24 left"},
      {"CIG", "ceiling", kNoWhy},
  };
  const NearMiss kNearMisses[] = {
      // A range that does not rise.
      {"CIG 010V005", {{"CIG", "ceiling"}, {"010V005", "?"}}},
      {"CIG 005V005", {{"CIG", "ceiling"}, {"005V005", "?"}}},
      // A runway that cannot be.
      {"CIG 002 RWY37", {{"CIG", "ceiling"}, {"002", "?"}, {"RWY37", "?"}}},
      {"CIG 002 RWY00", {{"CIG", "ceiling"}, {"002", "?"}, {"RWY00", "?"}}},
  };
  ExpectKind("ceiling", kReads, kNearMisses);
}

TEST(KindTest, DayMaximumAndMinimumTemperature) {
  const Reads kReads[] = {
      {"401120084", "24 hour maximum temperature 11.2 minimum 8.4 degrees celsius",
       "4: the 24 hour maximum, then the minimum"},
      {"410021015", "24 hour maximum temperature minus 0.2 minimum minus 1.5 degrees celsius",
       "1015 is minus 1.5"},
  };
  const NearMiss kNearMisses[] = {{"401120"}, {"4011200841"}, {"410001000"}, {"400001000"}};
  ExpectKind("24 hour maximum and minimum temperature", kReads, kNearMisses);
}

TEST(KindTest, WindShift) {
  const Reads kReads[] = {
      {"WSHFT 30 FROPA", "wind shift at 30 past the hour due to frontal passage",
       "30: minutes past the hour"},
      {"WSHFT 0040", "wind shift at 0040", "0040: hour and minutes"},
      {"WSHFT FROPA", "wind shift due to frontal passage"},
      {"WSHFT", "wind shift", kNoWhy},
      // The edges of the time.
      {"WSHFT 00", "wind shift at 00 past the hour"},
      {"WSHFT 59", "wind shift at 59 past the hour"},
      {"WSHFT 0000", "wind shift at 0000"},
      {"WSHFT 2359", "wind shift at 2359"},
  };
  const NearMiss kNearMisses[] = {
      {"WSHFT 2515", {{"WSHFT", "wind shift"}, {"2515", "?"}}},
      {"WSHFT 60", {{"WSHFT", "wind shift"}, {"60", "?"}}},
      {"WSHFT 2360", {{"WSHFT", "wind shift"}, {"2360", "?"}}},
      {"WSHFT 2400", {{"WSHFT", "wind shift"}, {"2400", "?"}}},
      {"WSHFT 2515 FROPA", {{"WSHFT", "wind shift"}, {"2515", "?"}, {"FROPA", "frontal passage"}}},
  };
  ExpectKind("wind shift", kReads, kNearMisses);
}

TEST(KindTest, PressureRisingOrFallingRapidly) {
  const Reads kReads[] = {
      {"PRESRR", "pressure rising rapidly", kNoWhy},
      {"PRESFR", "pressure falling rapidly", kNoWhy},
  };
  const NearMiss kNearMisses[] = {{"PRESR"}, {"PRESRRR"}};
  ExpectKind("pressure rising or falling rapidly", kReads, kNearMisses);
}

TEST(KindTest, FrontalPassage) {
  const Reads kReads[] = {{"FROPA", "frontal passage", kNoWhy}};
  const NearMiss kNearMisses[] = {{"FROPAS"}};
  ExpectKind("frontal passage", kReads, kNearMisses);
}

TEST(KindTest, ReportMarkers) {
  const Reads kReads[] = {
      {"NOSPECI", "no speci reports are taken at the station", kNoWhy},
      {"FIRST", "first observation after a break in coverage at a manual station"},
      {"LAST", "last observation before a break in coverage at a manual station", kNoWhy},
  };
  const NearMiss kNearMisses[] = {{"LASTS"}, {"NOSPEC"}};
  ExpectKind("report markers", kReads, kNearMisses);
}

TEST(KindTest, EstimatedData) {
  const Reads kReads[] = {
      {"WND DATA ESTMD", "wind data estimated", kNoWhy},
      {"ALSTG/SLP ESTMD", "altimeter setting and sea level pressure estimated"},
      {"ALSTG ESTMD", "altimeter setting estimated"},
      {"SLP ESTMD", "sea level pressure estimated"},
  };
  const NearMiss kNearMisses[] = {{"WND DATA", {{"WND", "?"}, {"DATA", "?"}}}, {"ESTMD"}};
  ExpectKind("estimated data", kReads, kNearMisses);
}

TEST(KindTest, OtherRemarks) {
  const Reads kReads[] = {
      {"ACFT MSHP", "aircraft mishap", kNoWhy},
      {"BINOVC", "breaks in overcast", kNoWhy},
  };
  const NearMiss kNearMisses[] = {{"ACFT"}, {"MSHP"}};
  ExpectKind("other remarks", kReads, kNearMisses);
}

TEST(KindTest, CodeBookForm) {
  const Reads kReads[] = {
      {"SLPppp", "sea level pressure", kNoWhy},
      {"5appp", "3 hour pressure tendency"},
      {"Prrrr", "hourly precipitation"},
      {"TsnT'T'T'snT'dT'dT'd", "hourly temperature and dew point"},
      {"4snTxTxTxsnTnTnTn", "24 hour maximum and minimum temperature"},
      {"1snTxTxTx", "6 hour maximum temperature"},
      {"2snTnTnTn", "6 hour minimum temperature"},
      {"6RRRR", "3 or 6 hour precipitation"},
      {"7RRRR", "24 hour precipitation"},
      {"4/sss", "snow depth"},
      {"933RRR", "water equivalent of snow"},
      {"98mmm", "duration of sunshine"},
      // Forms that are not a kind's one form.
      {"I1nnn", "hourly ice accretion"},
      {"I3nnn", "3 hour ice accretion"},
      {"I6nnn", "6 hour ice accretion"},
      {"8/CLCMCH", "cloud types"},
  };
  // A form is written as the code book writes it.
  const NearMiss kNearMisses[] = {{"SLPPPP"}, {"5APPP"}, {"prrrr"}, {"I2nnn"}};
  ExpectKind("code-book form", kReads, kNearMisses);
}

TEST(KindTest, Hailstones) {
  const Reads kReads[] = {
      {"GR 1 3/4", "largest hailstones 1 3/4 inches", "1 3/4: inches"},
      {"GR 1", "largest hailstones 1 inch"},
      {"GR 1/2", "largest hailstones 1/2 inch"},
      {"GR 2", "largest hailstones 2 inches"},
  };
  const NearMiss kNearMisses[] = {
      {"GR 3/3", {{"GR", "hail"}, {"3/3", "?"}}},
      {"GR 2/4", {{"GR", "hail"}, {"2/4", "?"}}},
  };
  ExpectKind("hailstones", kReads, kNearMisses);
}

TEST(KindTest, TornadicActivity) {
  const Reads kReads[] = {
      {"TORNADO B13 6 NE", "tornado began at 13 past the hour 6 statute miles northeast",
       "13: minutes past the hour"},
      {"TORNADO B13 6 NE", "tornado began at 13 past the hour 6 statute miles northeast",
       "6: statute miles from the station"},
      // E after the time is the direction east.
      {"FUNNEL CLOUD B1315 E MOV NE", "funnel cloud began at 1315 east moving northeast",
       "1315: hour and minutes"},
      {"WATERSPOUT E10 3 S", "waterspout ended at 10 past the hour 3 statute miles south"},
      {"TORNADO B00", "tornado began at 00 past the hour"},
      {"TORNADO E2359", "tornado ended at 2359"},
      {"TORNADO", "tornado", kNoWhy},
      {"FUNNEL CLOUD", "funnel cloud"},
      {"WATERSPOUT", "waterspout"},
  };
  const NearMiss kNearMisses[] = {
      {"TORNADO B60 6 NE",
       {{"TORNADO", "tornado"}, {"B60", "?"}, {"6 NE", "6 statute miles northeast"}}},
      {"TORNADO B2400", {{"TORNADO", "tornado"}, {"B2400", "?"}}},
      {"FUNNEL"},
  };
  ExpectKind("tornadic activity", kReads, kNearMisses);
}

TEST(KindTest, Obscuration) {
  const Reads kReads[] = {
      {"FU BKN020", "smoke layer broken at 2000 feet", "020: hundreds of feet"},
      {"FG SCT000", "fog layer scattered at the surface"},
      {"BR OVC010", "mist layer overcast at 1000 feet"},
  };
  const NearMiss kNearMisses[] = {
      {"FU BKN0200", {{"FU", "smoke"}, {"BKN0200", "?"}}},
      {"FU XXX020", {{"FU", "smoke"}, {"XXX020", "?"}}},
  };
  ExpectKind("obscuration", kReads, kNearMisses);
}

TEST(KindTest, CloudOrWeatherAndWhereItIs) {
  const Reads kReads[] = {
      // Clouds, where they are and where they go.
      {"CB", "cumulonimbus", kNoWhy},
      {"CBMAM DSNT S", "cumulonimbus mammatus distant south"},
      {"CB DSNT N MOV E", "cumulonimbus distant north moving east"},
      {"CB DSNT NE-SE", "cumulonimbus distant northeast through southeast"},
      {"CB MOVD E", "cumulonimbus moved east"},
      {"CB MOV LTL", "cumulonimbus moving little"},
      {"TCU ALQDS", "towering cumulus all quadrants"},
      {"ACC NW", "altocumulus castellanus northwest"},
      {"ACSL SW-W", "altocumulus standing lenticular southwest through west"},
      {"CCSL OVR MT E", "cirrocumulus standing lenticular over the mountains east"},
      {"APRNT ROTOR CLD NE", "apparent rotor cloud northeast"},
      {"VIRGA", "virga"},
      {"VIRGA DSNT ALQDS", "virga distant all quadrants"},
      {"MTNS OBSC N", "mountains obscured north"},
      // A distance in statute miles before the points, in one word or two.
      {"TS 8SE MOV NE", "thunderstorm 8 statute miles southeast moving northeast",
       "8: statute miles from the station"},
      {"CB 8 SE", "cumulonimbus 8 statute miles southeast"},
      {"TS OHD MOV SE", "thunderstorm overhead moving southeast"},
      {"TS W-NW MOV NE", "thunderstorm west through northwest moving northeast"},
      {"TS SE STNRY", "thunderstorm southeast stationary"},
      // Weather, each descriptor with the phenomena it can describe.
      {"VCTS", "thunderstorm in the vicinity"},
      {"VCSH", "showers in the vicinity"},
      {"VCSH NE-SE", "showers in the vicinity northeast through southeast"},
      {"SHRA", "rain showers"},
      {"SHRA DSNT SW", "rain showers distant southwest"},
      {"-SHRA", "light rain showers"},
      {"TSRA", "thunderstorm with rain"},
      {"FZRA", "freezing rain"},
      {"FZFG", "freezing fog"},
      {"BLSN", "blowing snow"},
      {"BLDU", "blowing dust"},
      {"DU", "widespread dust"},
      {"MIFG", "shallow fog"},
      {"BCFG", "patches of fog"},
      {"FU", "smoke"},
      {"GR", "hail"},
      {"+FC", "tornado or waterspout"},
      {"-", "light intensity"},
  };
  const NearMiss kNearMisses[] = {
      {"MISG"},
      {"SHDZ"},
      {"BLRA"},
      {"FZSN"},
      {"+SH"},
      {"RAS"},
      {"CB 08SE", {{"CB", "cumulonimbus"}, {"08SE", "?"}}},
      {"CB 100SE", {{"CB", "cumulonimbus"}, {"100SE", "?"}}},
  };
  ExpectKind("cloud or weather and where it is", kReads, kNearMisses);
}

TEST(KindTest, Visibility) {
  const Reads kReads[] = {
      {"VIS 1/2V2", "visibility variable between 1/2 and 2 statute miles",
       "V between the lowest and the highest"},
      {"VIS 3/4V1 1/2", "visibility variable between 3/4 and 1 1/2 statute miles"},
      {"VIS 1 1/4V2 1/2", "visibility variable between 1 1/4 and 2 1/2 statute miles"},
      {"VIS 1 1/2V2", "visibility variable between 1 1/2 and 2 statute miles"},
      {"VIS M1/4V1", "visibility variable between less than 1/4 and 1 statute mile"},
      {"VIS NE 2 1/2", "visibility northeast 2 1/2 statute miles", "NE: the sector"},
      {"VIS SW 1", "visibility southwest 1 statute mile"},
      {"VIS SW 1/2", "visibility southwest 1/2 statute mile"},
      {"VIS 2 1/2 RWY11", "visibility 2 1/2 statute miles at runway 11",
       "RWY11: the runway of the second sensor"},
      {"VIS", "visibility", kNoWhy},
  };
  const NearMiss kNearMisses[] = {
      // Ranges that do not rise.
      {"VIS 1500V1400", {{"VIS", "visibility"}, {"1500V1400", "?"}}},
      {"VIS 2V1/2", {{"VIS", "visibility"}, {"2V1/2", "?"}}},
      {"VIS 1/2V1/2", {{"VIS", "visibility"}, {"1/2V1/2", "?"}}},
      // Sizes that are not statute-mile sizes.
      {"VIS 3/3V2", {{"VIS", "visibility"}, {"3/3V2", "?"}}},
      {"VIS 2/4", {{"VIS", "visibility"}, {"2/4", "?"}}},
      {"VIS 01/2V2", {{"VIS", "visibility"}, {"01/2V2", "?"}}},
      // A runway that cannot be.
      {"VIS 1/2 RWY37", {{"VIS", "visibility"}, {"1/2", "?"}, {"RWY37", "?"}}},
  };
  ExpectKind("visibility", kReads, kNearMisses);
}

TEST(KindTest, TowerOrSurfaceVisibility) {
  const Reads kReads[] = {
      {"TWR VIS 1 1/2", "tower visibility 1 1/2 statute miles", "1 1/2: statute miles"},
      {"TWR VIS 1", "tower visibility 1 statute mile"},
      {"TWR VIS 1/2", "tower visibility 1/2 statute mile"},
      {"TWR VIS M1/4", "tower visibility less than 1/4 statute mile"},
      {"TWR VIS 2", "tower visibility 2 statute miles"},
      {"SFC VIS 1/2", "surface visibility 1/2 statute mile"},
      {"SFC VIS 3/16", "surface visibility 3/16 statute mile"},
      {"TWR VIS", "tower visibility", kNoWhy},
      {"SFC VIS", "surface visibility"},
  };
  const NearMiss kNearMisses[] = {
      {"TWR VIS 9999", {{"TWR VIS", "tower visibility"}, {"9999", "?"}}},
      {"TWR VIS 2/4", {{"TWR VIS", "tower visibility"}, {"2/4", "?"}}},
      {"TWR VIS MM1/4", {{"TWR VIS", "tower visibility"}, {"MM1/4", "?"}}},
  };
  ExpectKind("tower or surface visibility", kReads, kNearMisses);
}

TEST(KindTest, IceAccretion) {
  const Reads kReads[] = {
      {"I1001", "hourly ice accretion 0.01 inches", "I1: the past hour"},
      {"I3012", "3 hour ice accretion 0.12 inches", "I3: the past 3 hours"},
      {"I6012", "6 hour ice accretion 0.12 inches", "hundredths of an inch"},
      {"I6000", "6 hour ice accretion trace"},
  };
  const NearMiss kNearMisses[] = {{"I2001"}, {"I1////"}, {"I10001"}};
  ExpectKind("ice accretion", kReads, kNearMisses);
}

TEST(KindTest, VariableSkyCondition) {
  const Reads kReads[] = {
      {"BKN V OVC", "sky condition variable between broken and overcast",
       "V: the layer's amount varies"},
      {"BKN014 V OVC", "sky condition variable between broken and overcast at 1400 feet",
       "014: hundreds of feet"},
      {"SCT000 V BKN", "sky condition variable between scattered and broken at the surface"},
  };
  const NearMiss kNearMisses[] = {
      {"BKN V BKN", {{"BKN", "broken"}, {"V", "variable"}, {"BKN", "broken"}}},
      {"BKN01 V OVC", {{"BKN01", "?"}, {"V", "variable"}, {"OVC", "overcast"}}},
  };
  ExpectKind("variable sky condition", kReads, kNearMisses);
}

TEST(KindTest, DayPrecipitation) {
  const Reads kReads[] = {
      {"70125", "24 hour precipitation 1.25 inches", "7: the past 24 hours"},
      {"7////", "24 hour precipitation indeterminate"},
      {"70000", "24 hour precipitation trace"},
  };
  const NearMiss kNearMisses[] = {{"7012"}, {"701250"}};
  ExpectKind("24 hour precipitation", kReads, kNearMisses);
}

TEST(KindTest, SnowDepth) {
  const Reads kReads[] = {
      {"4/021", "snow depth 21 inches", "whole inches"},
      {"4/001", "snow depth 1 inch"},
  };
  const NearMiss kNearMisses[] = {{"4/21"}, {"4/0021"}};
  ExpectKind("snow depth", kReads, kNearMisses);
}

TEST(KindTest, SnowIncreasingRapidly) {
  const Reads kReads[] = {
      {"SNINCR 2/10", "snow increasing rapidly 2 inches in the past hour 10 inches on the ground",
       "the inches of the past hour"},
      {"SNINCR 1/1", "snow increasing rapidly 1 inch in the past hour 1 inch on the ground"},
      {"SNINCR", "snow increasing rapidly", kNoWhy},
  };
  const NearMiss kNearMisses[] = {
      {"SNINCR 2/", {{"SNINCR", "snow increasing rapidly"}, {"2/", "?"}}},
  };
  ExpectKind("snow increasing rapidly", kReads, kNearMisses);
}

TEST(KindTest, WaterEquivalentOfSnow) {
  const Reads kReads[] = {
      {"933036", "water equivalent of snow 3.6 inches", "tenths of an inch"},
  };
  const NearMiss kNearMisses[] = {{"93303"}, {"93303A"}};
  ExpectKind("water equivalent of snow", kReads, kNearMisses);
}

TEST(KindTest, DurationOfSunshine) {
  const Reads kReads[] = {
      {"98096", "duration of sunshine 96 minutes", "096: minutes"},
      {"98001", "duration of sunshine 1 minute"},
  };
  const NearMiss kNearMisses[] = {{"9809"}, {"980960"}};
  ExpectKind("duration of sunshine", kReads, kNearMisses);
}

TEST(KindTest, SkyCover) {
  const Reads kReads[] = {
      {"FEW", "few", kNoWhy},
      {"SCT", "scattered"},
      {"BKN", "broken"},
      {"OVC", "overcast"},
  };
  const NearMiss kNearMisses[] = {{"SKT"}};
  ExpectKind("sky cover", kReads, kNearMisses);
}

TEST(KindTest, Movement) {
  const Reads kReads[] = {
      {"MOV", "moving", kNoWhy},    {"MOV E", "moving east"}, {"MOVD E", "moved east"},
      {"MOV LTL", "moving little"}, {"STNRY", "stationary"},
  };
  const NearMiss kNearMisses[] = {{"MOVG"}};
  ExpectKind("movement", kReads, kNearMisses);
}

TEST(KindTest, Location) {
  const Reads kReads[] = {
      {"DSNT", "distant", "DSNT: beyond 10 statute miles"},
      {"DSNT NW", "distant northwest"},
      {"OHD", "overhead"},
      {"VC", "in the vicinity"},
      {"ALQDS", "all quadrants"},
      {"N AND NE", "north and northeast"},
  };
  const NearMiss kNearMisses[] = {{"ALQS"}, {"NNE"}};
  ExpectKind("location", kReads, kNearMisses);
}

TEST(KindTest, Contraction) {
  const Reads kReads[] = {
      {"FRQ", "frequent", kNoWhy},
      {"OCNL", "occasional"},
      {"RVR", "runway visual range"},
      {"TWR", "tower"},
      {"SFC", "surface"},
      {"V", "variable"},
      {"RWY", "runway"},
      {"FT", "feet"},
      {"INTMT", "intermittent"},
  };
  const NearMiss kNearMisses[] = {{"RVRS"}};
  ExpectKind("contraction", kReads, kNearMisses);
}

// The guide shows each kind by its example, so the example must read as
// that kind, and the name must find the kind again.
TEST(KindsTest, EachKindReadsItsOwnExample) {
  for (const TKind& kind : Remarks::Kinds()) {
    SCOPED_TRACE(kind.name);
    EXPECT_EQ(Remarks::KindNamed(kind.name), &kind);
    const std::vector<TGroup> groups = Remarks::Read(kind.example);
    if (groups.size() != 1) {
      ADD_FAILURE() << kind.example << " reads as " << Describe(groups);
      continue;
    }
    EXPECT_EQ(groups[0].text, kind.example);
    EXPECT_EQ(groups[0].kind ? groups[0].kind->name : "no kind", kind.name);
    EXPECT_FALSE(groups[0].reading.empty());
    EXPECT_NE(groups[0].reading, Remarks::kUnread);
  }
}

TEST(KindsTest, EachCodeBookFormReadsAsItsKindsName) {
  for (const TKind& kind : Remarks::Kinds()) {
    if (kind.code_book.empty()) continue;
    SCOPED_TRACE(kind.code_book);
    const std::vector<TGroup> groups = Remarks::Read(kind.code_book);
    if (groups.size() != 1) {
      ADD_FAILURE() << "reads as " << Describe(groups);
      continue;
    }
    EXPECT_EQ(groups[0].text, kind.code_book);
    EXPECT_EQ(groups[0].reading, kind.name);
  }
}

// Question sets are drawn from what the kinds make and list, so each such
// group must read back as one group of the kind that gave it. A kind with
// values has a maker and its share of real groups; any other lists its
// groups.
TEST(KindsTest, EachKindsMadeAndListedGroupsReadAsThatKind) {
  for (const TKind& kind : Remarks::Kinds()) {
    SCOPED_TRACE(kind.name);
    EXPECT_NE(kind.make == nullptr, kind.fixed_groups == nullptr);
    EXPECT_EQ(kind.make != nullptr, kind.share > 0);
    std::vector<std::string> texts;
    if (kind.fixed_groups) texts = kind.fixed_groups();
    if (kind.make) {
      for (std::uint64_t seed : {1u, 52u, 1995u}) {
        Remarks::TDraw draw(seed);
        for (int i = 0; i < 300; ++i) texts.push_back(kind.make(draw));
      }
    }
    EXPECT_FALSE(texts.empty());
    for (const std::string& text : texts) {
      const std::vector<TGroup> groups = Remarks::Read(text);
      if (groups.size() == 1 && groups[0].text == text && groups[0].kind == &kind) continue;
      // The first stray group of a kind says enough; the draws repeat it.
      ADD_FAILURE() << text << " reads as " << Describe(groups);
      break;
    }
  }
}

struct SectionCase {
  const char* name;
  const char* text;
  std::vector<Landed> groups;
};

TEST(SectionTest, AReportReadsGroupByGroup) {
  const SectionCase kSections[] = {
      {"a whole report: only what follows RMK",
       "METAR KXYZ 171853Z 27015G25KT 10SM -RA FEW050 22/14 A3001 RMK AO2 PK WND 28045/15 "
       "SLP982 T02170139 $",
       {{"AO2", "automated station with precipitation discriminator"},
        {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15 past the hour"},
        {"SLP982", "sea level pressure 998.2 hectopascals"},
        {"T02170139", "hourly temperature 21.7 dew point 13.9 degrees celsius"},
        {"$", "maintenance check indicator"}}},
      {"a 3-hourly report",
       "RMK A01 SLP125 P0000 60000 T10061017 11006 21017 58012",
       {{"A01", "automated station without precipitation discriminator"},
        {"SLP125", "sea level pressure 1012.5 hectopascals"},
        {"P0000", "hourly precipitation trace"},
        {"60000", "3 or 6 hour precipitation trace"},
        {"T10061017", "hourly temperature minus 0.6 dew point minus 1.7 degrees celsius"},
        {"11006", "6 hour maximum temperature minus 0.6 degrees celsius"},
        {"21017", "6 hour minimum temperature minus 1.7 degrees celsius"},
        {"58012",
         "3 hour pressure steady or rising then falling or falling more rapidly 1.2 "
         "hectopascals"}}},
      {"a thunderstorm, no RMK and no body: the text is the section",
       "AO2 LTG DSNT E AND SE TSB05E30RAB07 CB DSNT NE-SE MOV E  \tPRESRR TSNO",
       {{"AO2", "automated station with precipitation discriminator"},
        {"LTG DSNT E AND SE", "lightning distant east and southeast"},
        {"TSB05E30RAB07",
         "thunderstorm began at 05 past the hour ended at 30 past the hour rain began at 07 past "
         "the hour"},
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
      {"an RMK inside a word is no RMK", "RMKX", {{"RMKX", "?"}}},
      {"an empty report", "", {}},
      {"a report whose RMK ends it", "METAR KXYZ 171853Z 27015KT RMK", {}},
      // A body without RMK has no remarks, whether it names its type or not.
      {"a METAR body without RMK", "METAR KXYZ 171853Z 27015KT 10SM FEW050 22/14 A3001", {}},
      {"a SPECI body without RMK", "SPECI KXYZ 171853Z 27015KT 1/2SM FG", {}},
      {"a body without its type or RMK", "KXYZ 171853Z 27015KT 10SM", {}},
      {"a station with a digit", "METAR K2G4 171853Z AUTO 27015KT", {}},
      {"a body and its RMK",
       "SPECI K2G4 171853Z 27015KT RMK AO2",
       {{"AO2", "automated station with precipitation discriminator"}}},
      {"a station without a time is no body", "METAR KXYZ", {{"METAR", "?"}, {"KXYZ", "?"}}},
      // A "=" ends the report.
      {"a trailing = after the last group",
       "RMK AO2 SLP982=",
       {{"AO2", "automated station with precipitation discriminator"},
        {"SLP982", "sea level pressure 998.2 hectopascals"}}},
      {"a trailing = on its own",
       "AO2 SLP982 =",
       {{"AO2", "automated station with precipitation discriminator"},
        {"SLP982", "sea level pressure 998.2 hectopascals"}}},
      {"a trailing = after a group of words",
       "METAR KXYZ 171853Z 27015KT RMK PK WND 28045/15=",
       {{"PK WND 28045/15", "peak wind 280 at 45 occurred at 15 past the hour"}}},
      {"a lone =", "=", {}},
      {"a = within the report is a word like any",
       "AO2 = SLP982",
       {{"AO2", "automated station with precipitation discriminator"},
        {"=", "?"},
        {"SLP982", "sea level pressure 998.2 hectopascals"}}},
      {"a body without RMK that = ends", "METAR KXYZ 171853Z 27015KT=", {}},
      {"a body of a station and a time that = ends", "METAR KXYZ 171853Z=", {}},
      {"an RMK that = ends", "AO2 RMK=", {}},
      {"an RMK alone that = ends", "RMK=", {}},
  };
  for (const SectionCase& c : kSections) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(Remarks::Read(c.text)), Describe(c.groups));
  }
}

// Words, each the same remark, before an RMK and what follows it.
std::string Report(std::string_view body, std::size_t words, std::string_view after) {
  std::string text(body);
  for (std::size_t i = 0; i < words; ++i) text += (text.empty() ? "" : " ") + std::string("AO2");
  return text + " " + std::string(after);
}

// A report's body is far shorter than the reader looks ahead, so an RMK
// further in is a word of the section, not its start.
TEST(SectionTest, AnRmkCountsOnlyAmongTheFirstWords) {
  const std::size_t limit = Remarks::kMaxGroupWords;
  const std::vector<TGroup> last_counted = Remarks::Read(Report("", limit - 1, "RMK SLP982"));
  EXPECT_EQ(Describe(last_counted), "[SLP982] sea level pressure 998.2 hectopascals");

  const std::vector<TGroup> too_far = Remarks::Read(Report("", limit, "RMK SLP982"));
  ASSERT_EQ(too_far.size(), limit + 2);
  EXPECT_EQ(too_far[0].reading, "automated station with precipitation discriminator");
  EXPECT_EQ(too_far[limit].text, "RMK");
  EXPECT_EQ(too_far[limit].reading, "?");
  EXPECT_EQ(too_far[limit + 1].text, "SLP982");

  const std::vector<TGroup> body_counted =
      Remarks::Read(Report("METAR KXYZ 171853Z", limit - 4, "RMK SLP982"));
  EXPECT_EQ(Describe(body_counted), "[SLP982] sea level pressure 998.2 hectopascals");

  // A body whose RMK comes too late has none, so no remarks.
  const std::vector<TGroup> body_too_far =
      Remarks::Read(Report("METAR KXYZ 171853Z", limit - 3, "RMK SLP982"));
  EXPECT_EQ(Describe(body_too_far), "");
}

// Whatever the input, the groups give back the section's words in order.
TEST(SectionTest, TheGroupsJoinedAreTheSectionsWords) {
  const char* const kTexts[] = {
      "RMK AO2 PK WND 28045/15 SLP982 T01720139 $",
      "LTG DSNT N AND AND NE VIS 1 1/2V VIS 1/2V2 1/2 CIG 005V RWY06 CB MOV",
      "TS OHD AND DSNT W MOV NE THRU VIS NE 2 1/2 RWY11 - + VC -- PK WND 12345/1",
      "\t \x01\xff RMK \x80 SLP\t982 ",
      "METAR KXYZ 171853Z 27015KT 10SM FEW050",
      "SPECI KXYZ 171853Z 27015KT RMK AO2 TSB05 SLP982=",
      "KXYZ 171853Z RMK = AO2 =",
      "METAR KXYZ RMKX VIS 1/2 RWY37 CIG 010V005 =",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    std::string section;
    for (const std::string_view word : RemarksTesting::SectionWords(text)) {
      section += (section.empty() ? "" : " ") + std::string(word);
    }
    std::string joined;
    for (const TGroup& group : Remarks::Read(text)) {
      EXPECT_FALSE(group.text.empty());
      EXPECT_FALSE(group.reading.empty());
      joined += (joined.empty() ? "" : " ") + group.text;
    }
    EXPECT_EQ(joined, section);
  }
}

TEST(SectionTest, AWordLongerThanTheLimitIsCutAndNotRead) {
  const std::string long_word(Remarks::kMaxWordLength + 10, 'N');
  const std::vector<TGroup> groups = Remarks::Read("AO2 " + long_word + " $");
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[1].text, long_word.substr(0, Remarks::kMaxWordLength));
  EXPECT_EQ(groups[1].reading, "?");
  EXPECT_EQ(groups[2].reading, "maintenance check indicator");
}

// Long runs of what a kind takes step by step end; a group takes no more
// words than the reader looks ahead, and the rest read on.
TEST(SectionTest, HostileRunsReadWithoutEnd) {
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
