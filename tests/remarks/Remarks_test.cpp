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

// A group that a kind reads, what it reads as, and the rule behind its
// values in full, so that a wrong reason fails as a wrong reading does;
// kNoWhy says the group has no value to explain, so its why is empty.
struct Reads {
  // Passed whole to Read, and it must come back as exactly one group whose text equals it, so a
  // kind that splits, trims or swallows words fails the row.
  const char* group;
  // Compared in full with EXPECT_EQ, so any change in the wording a kind produces breaks every row
  // that shows it, not only rows with wrong values.
  const char* reading;
  // Compared in full with TGroup::why, so a kNoWhy row insists on an empty why rather than
  // skipping the check, and a kind that starts explaining a fixed group fails.
  const char* why;
};
// A real string rather than a null pointer, so EXPECT_EQ against group.why compares text and never
// dereferences null.
constexpr const char* kNoWhy = "";

// A group as it lands in a section: its words and its reading.
struct Landed {
  // The group's words as Read returns them; within one group they appear separated by single
  // spaces, as in "PK WND 28045/15".
  std::string text;
  // The reading expected for those words; the near-miss tables write an unread group as "?", the
  // same mark the section tables expect for free text.
  std::string reading;
};

// Text that a kind must not read as it stands. It reads as one unread group
// unless splits says how it falls apart.
struct NearMiss {
  // Given whole to Read; with no splits it must come back as one group reading "?", with no kind
  // and no why.
  const char* text;
  // Empty by default, which ExpectKind takes to mean one unread group of the whole text; when
  // given, it lists every group in order, including groups that other kinds read, such as "VISNO"
  // before an impossible runway.
  std::vector<Landed> splits = {};
};

// Renders groups as "[text] reading" pairs joined by single spaces, so two lists compare as one
// string and a failure prints the whole split. For example, {AO2, x} and {$, y} give "[AO2] x [$]
// y", and an empty list gives an empty string.
std::string Describe(const std::vector<Landed>& groups) {
  std::string description;
  for (const Landed& group : groups) {
    // The brackets keep a group's words apart from its reading, so the same words split at a
    // different boundary give a different string, even when the readings run together.
    description += (description.empty() ? "[" : " [") + group.text + "] " + group.reading;
  }
  return description;
}

// Projects Read's groups onto Landed, so both sides of a comparison go through one formatter; kind
// and why are dropped, so a comparison through Describe checks only the split and the readings.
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
  // The kind is looked up by its display name before any row runs; if it is null, ASSERT_NE
  // returns from ExpectKind, so no row is checked against a missing kind.
  const TKind* kind = Remarks::KindNamed(name);
  ASSERT_NE(kind, nullptr) << "no kind named " << name;
  // Each row must read as exactly one group. Any other count is reported with the full split and
  // the row is skipped, because groups[0] would be out of range or meaningless.
  for (const Reads& row : reads) {
    // Tags every failure in the row with its input, because one table holds many rows that share a
    // kind and a reading pattern.
    SCOPED_TRACE(row.group);
    const std::vector<TGroup> groups = Remarks::Read(row.group);
    if (groups.size() != 1) {
      ADD_FAILURE() << "reads as " << Describe(groups);
      continue;
    }
    const TGroup& group = groups[0];
    // The text must round-trip unchanged, which catches a kind that drops or rewrites part of its
    // input while still producing a plausible reading.
    EXPECT_EQ(group.text, row.group);
    EXPECT_EQ(group.reading, row.reading);
    // A null kind is turned into "no kind" so the comparison prints a name instead of
    // dereferencing null. A group read by another kind fails here even when its reading happens to
    // match.
    EXPECT_EQ(group.kind ? group.kind->name : "no kind", name);
    // The why is checked last and in full, so a value read right for the wrong reason fails just
    // as a wrong value would.
    EXPECT_EQ(group.why, row.why);
  }
  // Near misses check the opposite direction: text close to the kind's form must not be read by
  // it, either whole or in part.
  for (const NearMiss& row : near_misses) {
    SCOPED_TRACE(row.text);
    const std::vector<TGroup> groups = Remarks::Read(row.text);
    // With no splits, the whole text is expected back as one group reading "?"; otherwise the
    // listed groups are the whole expectation, in order.
    const std::vector<Landed> want =
        row.splits.empty() ? std::vector<Landed>{{row.text, "?"}} : row.splits;
    // Comparing the Describe strings checks split points and readings at once, and prints both
    // sides when they differ.
    EXPECT_EQ(Describe(groups), Describe(want));
    // Only unread groups are checked further; groups that another kind reads may carry their own
    // kind and why.
    for (const TGroup& group : groups) {
      if (group.reading != Remarks::kUnread) continue;
      // An unread group must carry no kind, so a kind that matches partway and then gives up
      // cannot leave itself attached.
      EXPECT_EQ(group.kind, nullptr) << group.text;
      // Nor may it keep a why, which would be an explanation left over from a partial match.
      EXPECT_EQ(group.why, "") << group.text;
    }
  }
}

// The station type is AO1 or AO2, also keyed with a zero for the O, with an optional single
// trailing A for an observer's augmentation; the readings are fixed text, so no why is expected.
TEST(KindTest, StationType) {
  const Reads kReads[] = {
      {"AO1", "automated station without precipitation discriminator", kNoWhy},
      {"AO2", "automated station with precipitation discriminator", kNoWhy},
      // Many stations key the O as a zero; it means the same.
      {"A01", "automated station without precipitation discriminator", kNoWhy},
      {"A02", "automated station with precipitation discriminator", kNoWhy},
      {"AO2A", "automated station with precipitation discriminator augmented by an observer",
       kNoWhy},
      {"A02A", "automated station with precipitation discriminator augmented by an observer",
       kNoWhy},
      {"AO1A", "automated station without precipitation discriminator augmented by an observer",
       kNoWhy},
  };
  // A third type, a suffix other than a single A, a doubled A, and a missing digit must each stay
  // one unread group.
  const NearMiss kNearMisses[] = {{"A03"}, {"AO3"}, {"AO2B"}, {"AO2AA"}, {"AO"}};
  ExpectKind("station type", kReads, kNearMisses);
}

// Each value is a sign digit and three digits of tenths. For 1015, sign 1 and 015 give 1.5 below
// zero, read as "minus 1.5"; 0026 gives 2.6. The dew point may be four strokes or absent, and the
// reading then drops it.
TEST(KindTest, HourlyTemperatureAndDewPoint) {
  const Reads kReads[] = {
      {"T00261015", "hourly temperature 2.6 dew point minus 1.5 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 0026 is 2.6, 1015 is "
       "minus 1.5"},
      {"T01720139", "hourly temperature 17.2 dew point 13.9 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 0172 is 17.2, 0139 "
       "is 13.9"},
      {"T10501072", "hourly temperature minus 5.0 dew point minus 7.2 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 1050 is minus 5.0, "
       "1072 is minus 7.2"},
      {"T00000000", "hourly temperature 0.0 dew point 0.0 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 0000 is 0.0, 0000 is "
       "0.0"},
      // Without a dew point, strokes or nothing in its place.
      {"T0243////", "hourly temperature 24.3 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 0243 is 24.3; //// "
       "is a missing dew point"},
      {"T0243", "hourly temperature 24.3 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 0243 is 24.3"},
      {"T0322", "hourly temperature 32.2 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 0322 is 32.2"},
      // A dew point as high as the temperature: saturated air.
      {"T01000100", "hourly temperature 10.0 dew point 10.0 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 0100 is 10.0, 0100 "
       "is 10.0"},
      {"T10501050", "hourly temperature minus 5.0 dew point minus 5.0 degrees celsius",
       "sign digit 0 is zero or above, 1 below zero, then tenths of a degree: 1050 is minus 5.0, "
       "1050 is minus 5.0"},
  };
  // Wrong lengths, a sign digit of 2, three strokes, and a minus zero (1000) must stay unread. So
  // must a dew point above its temperature: T01000200 puts 20.0 over 10.0, and T10501049 puts
  // minus 4.9 over minus 5.0. T2 SET splits into two unread words.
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
      // A dew point above its temperature.
      {"T01000200"},
      {"T10501049"},
      {"T10010000"},
  };
  ExpectKind("hourly temperature and dew point", kReads, kNearMisses);
}

// The three digits are tenths, and the hundreds in front depend on 500. For 982, which is 500 or
// more, a 9 goes in front: 998.2. For 125, which is below 500, a 10 goes in front: 1012.5. The
// rows at 499, 500 and 000 pin both sides of that edge.
TEST(KindTest, SeaLevelPressure) {
  const Reads kReads[] = {
      {"SLP982", "sea level pressure 998.2 hectopascals",
       "982 is 500 or more, so 9 goes before it; the last digit is tenths"},
      {"SLP125", "sea level pressure 1012.5 hectopascals",
       "125 is below 500, so 10 goes before it; the last digit is tenths"},
      // The edges of the 9 and the 10.
      {"SLP499", "sea level pressure 1049.9 hectopascals",
       "499 is below 500, so 10 goes before it; the last digit is tenths"},
      {"SLP500", "sea level pressure 950.0 hectopascals",
       "500 is 500 or more, so 9 goes before it; the last digit is tenths"},
      {"SLP000", "sea level pressure 1000.0 hectopascals",
       "000 is below 500, so 10 goes before it; the last digit is tenths"},
  };
  // Two or four digits, or a letter among the digits, keep the group whole and unread; SLP with
  // its number as a separate word splits into two unread words instead of joining.
  const NearMiss kNearMisses[] = {
      {"SLP98"},
      {"SLP9821"},
      {"SLP98X"},
      {"SLP 982", {{"SLP", "?"}, {"982", "?"}}},
  };
  ExpectKind("sea level pressure", kReads, kNearMisses);
}

// After the 5 come one characteristic digit from 0 to 8, each with its own wording and the
// direction of change it implies, and then three digits of tenths: 018 gives 1.8 hectopascals.
// 54000 checks that a zero change still reads 0.0.
TEST(KindTest, ThreeHourPressureTendency) {
  const Reads kReads[] = {
      {"50012", "3 hour pressure rising then falling 1.2 hectopascals",
       "characteristic 0: rising then falling, so the same as or higher than 3 hours before; 012: "
       "the change in tenths, 1.2 hectopascals"},
      {"51012", "3 hour pressure rising then steady or rising more slowly 1.2 hectopascals",
       "characteristic 1: rising then steady or rising more slowly, so higher than 3 hours before; "
       "012: the change in tenths, 1.2 hectopascals"},
      {"52032", "3 hour pressure rising 3.2 hectopascals",
       "characteristic 2: rising, so higher than 3 hours before; 032: the change in tenths, 3.2 "
       "hectopascals"},
      {"53012",
       "3 hour pressure falling or steady then rising or rising more rapidly 1.2 hectopascals",
       "characteristic 3: falling or steady then rising or rising more rapidly, so higher than 3 "
       "hours before; 012: the change in tenths, 1.2 hectopascals"},
      {"54000", "3 hour pressure steady 0.0 hectopascals",
       "characteristic 4: steady, so the same as 3 hours before; 000: the change in tenths, 0.0 "
       "hectopascals"},
      {"55012", "3 hour pressure falling then rising 1.2 hectopascals",
       "characteristic 5: falling then rising, so the same as or lower than 3 hours before; 012: "
       "the change in tenths, 1.2 hectopascals"},
      {"56012", "3 hour pressure falling then steady or falling more slowly 1.2 hectopascals",
       "characteristic 6: falling then steady or falling more slowly, so lower than 3 hours "
       "before; 012: the change in tenths, 1.2 hectopascals"},
      {"57018", "3 hour pressure falling 1.8 hectopascals",
       "characteristic 7: falling, so lower than 3 hours before; 018: the change in tenths, 1.8 "
       "hectopascals"},
      {"58003",
       "3 hour pressure steady or rising then falling or falling more rapidly 0.3 hectopascals",
       "characteristic 8: steady or rising then falling or falling more rapidly, so lower than 3 "
       "hours before; 003: the change in tenths, 0.3 hectopascals"},
  };
  // There is no characteristic 9.
  const NearMiss kNearMisses[] = {{"59018"}, {"5A018"}, {"5001"}, {"500120"}};
  // 59018 stays unread because 9 is no characteristic; a letter for the characteristic, a missing
  // digit and an extra digit also keep the group whole and unread.
  ExpectKind("3 hour pressure tendency", kReads, kNearMisses);
}

// VISNO or CHINO takes a following runway from 01 to 36 with an optional L, C or R, or a point or
// a range of points, into one group whose why names the runway or the place.
TEST(KindTest, SecondSensorStatus) {
  const Reads kReads[] = {
      {"VISNO RWY06", "visibility at runway 06 not available",
       "RWY06: the runway of the second sensor"},
      {"CHINO RWY24L", "sky condition at runway 24 left not available",
       "RWY24L: the runway of the second sensor"},
      {"CHINO RWY33", "sky condition at runway 33 not available",
       "RWY33: the runway of the second sensor"},
      // The edges of the runway's number, and its sides.
      {"VISNO RWY01", "visibility at runway 01 not available",
       "RWY01: the runway of the second sensor"},
      {"VISNO RWY36", "visibility at runway 36 not available",
       "RWY36: the runway of the second sensor"},
      {"VISNO RWY24C", "visibility at runway 24 center not available",
       "RWY24C: the runway of the second sensor"},
      {"VISNO RWY24R", "visibility at runway 24 right not available",
       "RWY24R: the runway of the second sensor"},
      // Or the direction where the sensor stands.
      {"VISNO N", "visibility north not available", "N: where the second sensor stands"},
      {"CHINO NE-SE", "sky condition northeast through southeast not available",
       "NE-SE: where the second sensor stands"},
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
  // When the runway is out of range, has a bad side letter or has one digit, VISNO and CHINO fall
  // back to their sensor-status reading and only the runway word stays unread; the sensor-status
  // kind must still claim the bare word.
  ExpectKind("second sensor status", kReads, kNearMisses);
}

// Fixed words for missing sensors and the maintenance mark; none has a value, so every why is
// empty.
TEST(KindTest, SensorStatus) {
  const Reads kReads[] = {
      {"$", "maintenance check indicator", kNoWhy},
      {"RVRNO", "runway visual range system not available", kNoWhy},
      {"PWINO", "precipitation identifier sensor not available", kNoWhy},
      {"PNO", "precipitation amount not available", kNoWhy},
      {"FZRANO", "freezing rain sensor not available", kNoWhy},
      {"TSNO", "thunderstorm information not available", kNoWhy},
      {"SLPNO", "sea level pressure not available", kNoWhy},
      {"VISNO", "visibility at secondary location not available", kNoWhy},
      {"CHINO", "sky condition at secondary location not available", kNoWhy},
  };
  // A zero keyed for the O of NO is not taken here, unlike the zero for the O of AO, and a doubled
  // $ is no mark.
  const NearMiss kNearMisses[] = {{"VISN0"}, {"TSN0"}, {"$$"}};
  ExpectKind("sensor status", kReads, kNearMisses);
}

// The 1 marks the maximum; then a sign digit and tenths follow, as in the hourly temperature: 1006
// is minus 0.6.
TEST(KindTest, SixHourMaximumTemperature) {
  const Reads kReads[] = {
      {"10142", "6 hour maximum temperature 14.2 degrees celsius",
       "1: the 6 hour maximum; sign digit 0 is zero or above, 1 below zero, then tenths of a "
       "degree: 0142 is 14.2"},
      {"11006", "6 hour maximum temperature minus 0.6 degrees celsius",
       "1: the 6 hour maximum; sign digit 0 is zero or above, 1 below zero, then tenths of a "
       "degree: 1006 is minus 0.6"},
      {"10000", "6 hour maximum temperature 0.0 degrees celsius",
       "1: the 6 hour maximum; sign digit 0 is zero or above, 1 below zero, then tenths of a "
       "degree: 0000 is 0.0"},
  };
  // 11000 is a minus zero and 12001 has a sign digit of 2; a short or long group stays unread as
  // well.
  const NearMiss kNearMisses[] = {{"11000"}, {"12001"}, {"1201"}, {"101420"}};
  ExpectKind("6 hour maximum temperature", kReads, kNearMisses);
}

// The 2 marks the minimum; 1001 is the smallest value below zero, minus 0.1.
TEST(KindTest, SixHourMinimumTemperature) {
  const Reads kReads[] = {
      {"21001", "6 hour minimum temperature minus 0.1 degrees celsius",
       "2: the 6 hour minimum; sign digit 0 is zero or above, 1 below zero, then tenths of a "
       "degree: 1001 is minus 0.1"},
      {"21017", "6 hour minimum temperature minus 1.7 degrees celsius",
       "2: the 6 hour minimum; sign digit 0 is zero or above, 1 below zero, then tenths of a "
       "degree: 1017 is minus 1.7"},
      {"20125", "6 hour minimum temperature 12.5 degrees celsius",
       "2: the 6 hour minimum; sign digit 0 is zero or above, 1 below zero, then tenths of a "
       "degree: 0125 is 12.5"},
  };
  // A minus zero, a sign digit of 2 and a missing digit keep each group whole and unread.
  const NearMiss kNearMisses[] = {{"21000"}, {"22001"}, {"2100"}};
  ExpectKind("6 hour minimum temperature", kReads, kNearMisses);
}

// Four digits of hundredths: 0125 gives 1.25 inches. All zeros reads as "trace", not as 0.00, and
// carries its own why. P1200, 12.00 inches, is the largest accepted.
TEST(KindTest, HourlyPrecipitation) {
  const Reads kReads[] = {
      {"P0009", "hourly precipitation 0.09 inches",
       "P: the past hour; 0009: hundredths of an inch"},
      {"P0125", "hourly precipitation 1.25 inches",
       "P: the past hour; 0125: hundredths of an inch"},
      {"P0100", "hourly precipitation 1.00 inches",
       "P: the past hour; 0100: hundredths of an inch"},
      // All zeros: less than a hundredth fell.
      {"P0000", "hourly precipitation trace",
       "P: the past hour; 0000: less than a hundredth of an inch, a trace"},
      {"P1200", "hourly precipitation 12.00 inches",
       "P: the past hour; 1200: hundredths of an inch"},
  };
  // Above the hour's record of about 12 inches.
  const NearMiss kNearMisses[] = {{"P009"}, {"P00009"}, {"P00//"}, {"P00A9"}, {"P9999"}, {"P1201"}};
  // Three or five digits, strokes, a letter, and values past 1200 such as P1201 and P9999 stay one
  // unread group.
  ExpectKind("hourly precipitation", kReads, kNearMisses);
}

// A direction of three digits in tens from 010 to 360, a speed of two digits or of three from 100,
// then a slash and a time. Two time digits read as minutes past the hour and four as hour and
// minutes, so "15" gives "at 15 past the hour" and "2316" gives "at 2316".
TEST(KindTest, PeakWind) {
  const Reads kReads[] = {
      {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15 past the hour",
       "280: degrees true; 45: knots; 15: minutes past the hour"},
      {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15 past the hour",
       "280: degrees true; 45: knots; 15: minutes past the hour"},
      {"PK WND 28045/15", "peak wind 280 at 45 occurred at 15 past the hour",
       "280: degrees true; 45: knots; 15: minutes past the hour"},
      {"PK WND 34050/38", "peak wind 340 at 50 occurred at 38 past the hour",
       "340: degrees true; 50: knots; 38: minutes past the hour"},
      {"PK WND 25030/2316", "peak wind 250 at 30 occurred at 2316",
       "250: degrees true; 30: knots; 2316: hour and minutes"},
      {"PK WND 090105/0102", "peak wind 090 at 105 occurred at 0102",
       "090: degrees true; 105: knots; 0102: hour and minutes"},
      {"PK WND", "peak wind", kNoWhy},
      // The edges of the direction and of the time.
      {"PK WND 01045/15", "peak wind 010 at 45 occurred at 15 past the hour",
       "010: degrees true; 45: knots; 15: minutes past the hour"},
      {"PK WND 36045/15", "peak wind 360 at 45 occurred at 15 past the hour",
       "360: degrees true; 45: knots; 15: minutes past the hour"},
      {"PK WND 28045/00", "peak wind 280 at 45 occurred at 00 past the hour",
       "280: degrees true; 45: knots; 00: minutes past the hour"},
      {"PK WND 28045/59", "peak wind 280 at 45 occurred at 59 past the hour",
       "280: degrees true; 45: knots; 59: minutes past the hour"},
      {"PK WND 28045/0000", "peak wind 280 at 45 occurred at 0000",
       "280: degrees true; 45: knots; 0000: hour and minutes"},
      {"PK WND 28045/2359", "peak wind 280 at 45 occurred at 2359",
       "280: degrees true; 45: knots; 2359: hour and minutes"},
      // The lowest peak reported, and the lowest of three digits.
      {"PK WND 28026/15", "peak wind 280 at 26 occurred at 15 past the hour",
       "280: degrees true; 26: knots; 15: minutes past the hour"},
      {"PK WND 280100/15", "peak wind 280 at 100 occurred at 15 past the hour",
       "280: degrees true; 100: knots; 15: minutes past the hour"},
  };
  // A direction not in tens or outside 010 to 360, or a time that cannot
  // be, leaves the value unread.
  const auto unread_value = [](const char* value) {
    // The split expected when the value is malformed: PK WND reads alone as "peak wind" and the
    // value word stays unread.
    return std::vector<Landed>{{"PK WND", "peak wind"}, {value, "?"}};
  };
  // Two kinds of failure are contrasted. A bad direction, a bad time or no time leaves PK WND read
  // and only the value unread, while a speed of 25 or below, or a zero-padded third speed digit,
  // makes the whole text one unread group.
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
      // A peak is reported only above 25 knots, and a third digit only from
      // 100: the group is no peak wind.
      {"PK WND 28025/15"},
      {"PK WND 28000/15"},
      {"PK WND 280045/15"},
      {"PK WND 280099/15"},
  };
  // The edge rows above pin 010, 360, minutes 00 and 59, and hours 0000 and 2359; the near misses
  // sit just past each of these edges.
  ExpectKind("peak wind", kReads, kNearMisses);
}

// Chains of weather codes, each followed by B and E events that alternate, with optional times:
// two digits are minutes past the hour, four are hour and minutes. A bare B or E is accepted only
// in a chain that has no times at all, as in TSB or RAE.
TEST(KindTest, BeginAndEndOfWeather) {
  const Reads kReads[] = {
      {"RAB05E30", "rain began at 05 past the hour ended at 30 past the hour",
       "B began, E ended; 05: minutes past the hour; 30: minutes past the hour"},
      {"RAB05E30SNB20E55",
       "rain began at 05 past the hour ended at 30 past the hour snow began at 20 past the hour "
       "ended at 55 past the hour",
       "B began, E ended; 05: minutes past the hour; 30: minutes past the hour; 20: minutes past "
       "the hour; 55: minutes past the hour"},
      {"TSB0159E30", "thunderstorm began at 0159 ended at 30 past the hour",
       "B began, E ended; 0159: hour and minutes; 30: minutes past the hour"},
      {"UPB12E15SNB15",
       "unknown precipitation began at 12 past the hour ended at 15 past the hour snow began at "
       "15 past the hour",
       "B began, E ended; 12: minutes past the hour; 15: minutes past the hour; 15: minutes past "
       "the hour"},
      {"DZE01RAB01", "drizzle ended at 01 past the hour rain began at 01 past the hour",
       "B began, E ended; 01: minutes past the hour; 01: minutes past the hour"},
      {"TSE24B26RAE11",
       "thunderstorm ended at 24 past the hour began at 26 past the hour rain ended at 11 past "
       "the hour",
       "B began, E ended; 24: minutes past the hour; 26: minutes past the hour; 11: minutes past "
       "the hour"},
      {"SHRAB05E30", "rain showers began at 05 past the hour ended at 30 past the hour",
       "B began, E ended; 05: minutes past the hour; 30: minutes past the hour"},
      {"FZRAB1650", "freezing rain began at 1650", "B began, E ended; 1650: hour and minutes"},
      {"TSB", "thunderstorm began", "B began, E ended"},
      {"RAE", "rain ended", "B began, E ended"},
      // A weather may end and begin again after another; its times run on.
      {"RAE11DZB11E18DZB26E31",
       "rain ended at 11 past the hour drizzle began at 11 past the hour ended at 18 past the "
       "hour drizzle began at 26 past the hour ended at 31 past the hour",
       "B began, E ended; 11: minutes past the hour; 11: minutes past the hour; 18: minutes past "
       "the hour; 26: minutes past the hour; 31: minutes past the hour"},
      {"DZE2156DZB10E22",
       "drizzle ended at 2156 drizzle began at 10 past the hour ended at 22 past the hour",
       "B began, E ended; 2156: hour and minutes; 10: minutes past the hour; 22: minutes past the "
       "hour"},
      // An earlier hour 12 hours or more back lies across midnight.
      {"SHRAB2200E0043", "rain showers began at 2200 ended at 0043",
       "B began, E ended; 2200: hour and minutes; 0043: hour and minutes"},
      {"RAB1200E0000", "rain began at 1200 ended at 0000",
       "B began, E ended; 1200: hour and minutes; 0000: hour and minutes"},
      {"RAB05E05", "rain began at 05 past the hour ended at 05 past the hour",
       "B began, E ended; 05: minutes past the hour; 05: minutes past the hour"},
      // The edges of the time.
      {"RAB00", "rain began at 00 past the hour", "B began, E ended; 00: minutes past the hour"},
      {"RAB59", "rain began at 59 past the hour", "B began, E ended; 59: minutes past the hour"},
      {"RAB0000", "rain began at 0000", "B began, E ended; 0000: hour and minutes"},
      {"RAB2359", "rain began at 2359", "B began, E ended; 2359: hour and minutes"},
  };
  // Out of order: RAB30E10 falls back in minutes, RAB05E2310 puts hour and minutes after minutes
  // alone, and RAB1159E0000 ends only 11 hours 59 back, short of the 12 that SHRAB2200E0043 and
  // RAB1200E0000 show as crossing midnight. RAB05E30RAB10 restarts rain at 10, before its end at
  // 30.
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
      // A letter without its time in a chain with times is a cut chain.
      {"RAB05SNB"},
      {"RAB05E"},
      // A weather's events alternate.
      {"RAB05B10"},
      {"RAE11DZB11E18DZB26B31"},
      // Its times run forward: minutes alone rise, an hour and minutes
      // never follow minutes alone, and an earlier hour less than 12 hours
      // back is out of order.
      {"RAB1830E1815"},
      {"RAB05E2310"},
      {"RAB30E10"},
      {"RAB1159E0000"},
      {"RAB05E30RAB10"},
      // A code twice in one weather's name.
      {"RARAB05"},
      {"SHRARAB05"},
  };
  // Repeated codes in one weather's name, RARA and SHRARA, are rejected, though the same weather
  // may appear again later in the chain.
  ExpectKind("begin and end of weather", kReads, kNearMisses);
}

// Frequency words first, then LTG with any run of type codes attached, then places. Each
// frequency, type and distance word adds its own clause to the why, joined by semicolons.
TEST(KindTest, Lightning) {
  const Reads kReads[] = {
      {"OCNL LTGICCG OHD", "occasional in cloud and cloud to ground lightning overhead",
       "OCNL: less than 1 flash a minute; ICCG: IC in cloud, CG cloud to ground; OHD: over the "
       "station"},
      {"FRQ LTGIC DSNT SW", "frequent in cloud lightning distant southwest",
       "FRQ: about 1 to 6 flashes a minute; IC: IC in cloud; DSNT: beyond 10 statute miles"},
      {"CONS LTGCCCG", "continuous cloud to cloud and cloud to ground lightning",
       "CONS: more than 6 flashes a minute; CCCG: CC cloud to cloud, CG cloud to ground"},
      {"LTGCA VC", "cloud to air lightning in the vicinity",
       "CA: CA cloud to air; VC: 5 to 10 statute miles"},
      {"LTG DSNT W", "lightning distant west", "DSNT: beyond 10 statute miles"},
      {"LTG", "lightning", kNoWhy},
      {"FRQ LTG VC", "frequent lightning in the vicinity",
       "FRQ: about 1 to 6 flashes a minute; VC: 5 to 10 statute miles"},
      // Places in a list, with AND or without.
      {"LTG DSNT N AND NE", "lightning distant north and northeast",
       "DSNT: beyond 10 statute miles"},
      {"LTG DSNT N NE", "lightning distant north and northeast", "DSNT: beyond 10 statute miles"},
      {"LTG DSNT N NE E", "lightning distant north and northeast and east",
       "DSNT: beyond 10 statute miles"},
      {"FRQ LTGICCG OHD AND DSNT W",
       "frequent in cloud and cloud to ground lightning overhead and distant west",
       "FRQ: about 1 to 6 flashes a minute; ICCG: IC in cloud, CG cloud to ground; OHD: over the "
       "station; DSNT: beyond 10 statute miles"},
      // Ranges of points.
      {"LTG DSNT NE-SE", "lightning distant northeast through southeast",
       "DSNT: beyond 10 statute miles"},
      {"LTG DSNT E THRU SW", "lightning distant east through southwest",
       "DSNT: beyond 10 statute miles"},
      {"LTG DSNT ALQDS", "lightning distant all quadrants", "DSNT: beyond 10 statute miles"},
  };
  // A type repeated inside the attached run rejects the whole group. In the doubled AND case the
  // lightning group stops at N, both ANDs stay unread, and NE is read on its own by the location
  // kind.
  const NearMiss kNearMisses[] = {
      {"LTGXX"},
      {"LTGICC"},
      // A type twice in one word, with what it would have taken.
      {"LTGICIC"},
      {"OCNL LTGICCGIC DSNT W"},
      // One AND joins two places; a second one joins nothing.
      {"LTG DSNT N AND AND NE",
       {{"LTG DSNT N", "lightning distant north"},
        {"AND", "?"},
        {"AND", "?"},
        {"NE", "northeast"}}},
  };
  // The place rows cover AND lists, bare lists, a dash range, THRU and ALQDS, which all read with
  // the same DSNT why.
  ExpectKind("lightning", kReads, kNearMisses);
}

// The 6 leads a 3 or 6 hour amount in hundredths: 0217 gives 2.17. All zeros reads "trace", four
// strokes read "indeterminate", and 3000 is the largest accepted.
TEST(KindTest, ThreeOrSixHourPrecipitation) {
  const Reads kReads[] = {
      {"60217", "3 or 6 hour precipitation 2.17 inches",
       "6: the past 3 hours in the 03, 09, 15 and 21 UTC reports, 6 in the others; 0217: "
       "hundredths of an inch"},
      {"60000", "3 or 6 hour precipitation trace",
       "6: the past 3 hours in the 03, 09, 15 and 21 UTC reports, 6 in the others; 0000: less than "
       "a hundredth of an inch, a trace"},
      {"6////", "3 or 6 hour precipitation indeterminate",
       "6: the past 3 hours in the 03, 09, 15 and 21 UTC reports, 6 in the others; ////: an amount "
       "that could not be measured"},
      {"63000", "3 or 6 hour precipitation 30.00 inches",
       "6: the past 3 hours in the 03, 09, 15 and 21 UTC reports, 6 in the others; 3000: "
       "hundredths of an inch"},
  };
  // Short or long groups, three strokes, and amounts past 3000 stay one unread group.
  const NearMiss kNearMisses[] = {{"6021"}, {"6///"}, {"602170"}, {"63001"}, {"69999"}};
  ExpectKind("3 or 6 hour precipitation", kReads, kNearMisses);
}

// A V range in hundreds of feet, or one height with a runway after it: 005V010 gives 500 to 1000
// feet, and 016 with RWY24L gives 1600 feet at runway 24 left.
TEST(KindTest, Ceiling) {
  const Reads kReads[] = {
      {"CIG 005V010", "ceiling variable between 500 and 1000 feet",
       "hundreds of feet, V between the lowest and the highest"},
      {"CIG 002 RWY11", "ceiling 200 feet at runway 11",
       "002: hundreds of feet; RWY11: the runway of the second sensor"},
      {"CIG 016 RWY24L", "ceiling 1600 feet at runway 24 left",
       "016: hundreds of feet; RWY24L: the runway of the second sensor"},
      {"CIG", "ceiling", kNoWhy},
  };
  // A range that falls or stays level, or an impossible runway, leaves CIG read alone as "ceiling"
  // and every following word unread, the height included.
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
       "4: the 24 hour maximum, then the minimum; sign digit 0 is zero or above, 1 below zero, "
       "then tenths of a degree: 0112 is 11.2, 0084 is 8.4"},
      {"410021015", "24 hour maximum temperature minus 0.2 minimum minus 1.5 degrees celsius",
       "4: the 24 hour maximum, then the minimum; sign digit 0 is zero or above, 1 below zero, "
       "then tenths of a degree: 1002 is minus 0.2, 1015 is minus 1.5"},
      {"401000100", "24 hour maximum temperature 10.0 minimum 10.0 degrees celsius",
       "4: the 24 hour maximum, then the minimum; sign digit 0 is zero or above, 1 below zero, "
       "then tenths of a degree: 0100 is 10.0, 0100 is 10.0"},
  };
  // A maximum below its minimum is no pair of extremes.
  const NearMiss kNearMisses[] = {{"401120"},    {"4011200841"}, {"410001000"},
                                  {"400001000"}, {"401000101"},  {"410020001"}};
  // Unread: wrong lengths; minus zeros in 410001000 and 400001000; 401000101, whose maximum of
  // 10.0 lies below a minimum of 10.1; and 410020001, whose maximum of minus 0.2 lies below a
  // minimum of 0.1.
  ExpectKind("24 hour maximum and minimum temperature", kReads, kNearMisses);
}

// WSHFT with an optional time, in minutes or in hour and minutes, and an optional FROPA; each part
// adds its own words to the reading.
TEST(KindTest, WindShift) {
  const Reads kReads[] = {
      {"WSHFT 30 FROPA", "wind shift at 30 past the hour due to frontal passage",
       "30: minutes past the hour"},
      {"WSHFT 0040", "wind shift at 0040", "0040: hour and minutes"},
      {"WSHFT FROPA", "wind shift due to frontal passage", kNoWhy},
      {"WSHFT", "wind shift", kNoWhy},
      // The edges of the time.
      {"WSHFT 00", "wind shift at 00 past the hour", "00: minutes past the hour"},
      {"WSHFT 59", "wind shift at 59 past the hour", "59: minutes past the hour"},
      {"WSHFT 0000", "wind shift at 0000", "0000: hour and minutes"},
      {"WSHFT 2359", "wind shift at 2359", "2359: hour and minutes"},
  };
  // An impossible time leaves WSHFT read alone and the time unread, and a FROPA after it is still
  // read separately by the frontal-passage kind.
  const NearMiss kNearMisses[] = {
      {"WSHFT 2515", {{"WSHFT", "wind shift"}, {"2515", "?"}}},
      {"WSHFT 60", {{"WSHFT", "wind shift"}, {"60", "?"}}},
      {"WSHFT 2360", {{"WSHFT", "wind shift"}, {"2360", "?"}}},
      {"WSHFT 2400", {{"WSHFT", "wind shift"}, {"2400", "?"}}},
      {"WSHFT 2515 FROPA", {{"WSHFT", "wind shift"}, {"2515", "?"}, {"FROPA", "frontal passage"}}},
  };
  ExpectKind("wind shift", kReads, kNearMisses);
}

// Only these two exact words; neither has a value, so neither has a why.
TEST(KindTest, PressureRisingOrFallingRapidly) {
  const Reads kReads[] = {
      {"PRESRR", "pressure rising rapidly", kNoWhy},
      {"PRESFR", "pressure falling rapidly", kNoWhy},
  };
  // A letter short or a letter too many makes no match.
  const NearMiss kNearMisses[] = {{"PRESR"}, {"PRESRRR"}};
  ExpectKind("pressure rising or falling rapidly", kReads, kNearMisses);
}

// The only fixed word of this kind; a trailing letter breaks it.
TEST(KindTest, FrontalPassage) {
  const Reads kReads[] = {{"FROPA", "frontal passage", kNoWhy}};
  const NearMiss kNearMisses[] = {{"FROPAS"}};
  ExpectKind("frontal passage", kReads, kNearMisses);
}

// Three fixed words; truncated or extended forms are checked below.
TEST(KindTest, ReportMarkers) {
  const Reads kReads[] = {
      {"NOSPECI", "no speci reports are taken at the station", kNoWhy},
      {"FIRST", "first observation after a break in coverage at a manual station", kNoWhy},
      {"LAST", "last observation before a break in coverage at a manual station", kNoWhy},
  };
  const NearMiss kNearMisses[] = {{"LASTS"}, {"NOSPEC"}};
  ExpectKind("report markers", kReads, kNearMisses);
}

// Every form ends in ESTMD; the words before it name what was estimated, and ALSTG/SLP reads as
// both items.
TEST(KindTest, EstimatedData) {
  const Reads kReads[] = {
      {"WND DATA ESTMD", "wind data estimated", kNoWhy},
      {"ALSTG/SLP ESTMD", "altimeter setting and sea level pressure estimated", kNoWhy},
      {"ALSTG ESTMD", "altimeter setting estimated", kNoWhy},
      {"SLP ESTMD", "sea level pressure estimated", kNoWhy},
  };
  // WND DATA without ESTMD splits into two unread words, and ESTMD alone reads as nothing.
  const NearMiss kNearMisses[] = {{"WND DATA", {{"WND", "?"}, {"DATA", "?"}}}, {"ESTMD"}};
  ExpectKind("estimated data", kReads, kNearMisses);
}

// The two-word ACFT MSHP is one remark, and BINOVC is a single word.
TEST(KindTest, OtherRemarks) {
  const Reads kReads[] = {
      {"ACFT MSHP", "aircraft mishap", kNoWhy},
      {"BINOVC", "breaks in overcast", kNoWhy},
  };
  // Either half of the two-word remark alone is unread.
  const NearMiss kNearMisses[] = {{"ACFT"}, {"MSHP"}};
  ExpectKind("other remarks", kReads, kNearMisses);
}

// Code-book placeholder forms read as the name of the kind they stand for, with no why. The three
// ice accretion forms read by their period even though one kind covers them.
TEST(KindTest, CodeBookForm) {
  const Reads kReads[] = {
      {"SLPppp", "sea level pressure", kNoWhy},
      {"5appp", "3 hour pressure tendency", kNoWhy},
      {"Prrrr", "hourly precipitation", kNoWhy},
      {"TsnT'T'T'snT'dT'dT'd", "hourly temperature and dew point", kNoWhy},
      {"4snTxTxTxsnTnTnTn", "24 hour maximum and minimum temperature", kNoWhy},
      {"1snTxTxTx", "6 hour maximum temperature", kNoWhy},
      {"2snTnTnTn", "6 hour minimum temperature", kNoWhy},
      {"6RRRR", "3 or 6 hour precipitation", kNoWhy},
      {"7RRRR", "24 hour precipitation", kNoWhy},
      {"4/sss", "snow depth", kNoWhy},
      {"933RRR", "water equivalent of snow", kNoWhy},
      {"98mmm", "duration of sunshine", kNoWhy},
      {"8/CLCMCH", "cloud types", kNoWhy},
      // Forms that are not a kind's one form.
      {"I1nnn", "hourly ice accretion", kNoWhy},
      {"I3nnn", "3 hour ice accretion", kNoWhy},
      {"I6nnn", "6 hour ice accretion", kNoWhy},
  };
  // A form is written as the code book writes it.
  const NearMiss kNearMisses[] = {{"SLPPPP"}, {"5APPP"}, {"prrrr"}, {"I2nnn"}};
  // Case is part of a form, so SLPPPP and prrrr stay unread, and I2nnn names no period.
  ExpectKind("code-book form", kReads, kNearMisses);
}

// Sizes in quarter inches from 1/4 to 8, whole, fractional or mixed. The unit is "inch" for 1 or
// less and "inches" above, as 1/2 and 1 against 1 3/4 and 2 show.
TEST(KindTest, Hailstones) {
  const Reads kReads[] = {
      {"GR 1 3/4", "largest hailstones 1 3/4 inches", "1 3/4: inches"},
      {"GR 1", "largest hailstones 1 inch", "1: inches"},
      {"GR 1/2", "largest hailstones 1/2 inch", "1/2: inches"},
      {"GR 2", "largest hailstones 2 inches", "2: inches"},
      // The edges: the smallest step, and the largest on record.
      {"GR 1/4", "largest hailstones 1/4 inch", "1/4: inches"},
      {"GR 7 3/4", "largest hailstones 7 3/4 inches", "7 3/4: inches"},
      {"GR 8", "largest hailstones 8 inches", "8: inches"},
  };
  // A fraction with equal parts or not in lowest terms leaves GR read as "hail" and the size
  // unread, while a well-formed size off the quarter steps, with M, at 0 or past 8, makes the
  // whole text one unread group.
  const NearMiss kNearMisses[] = {
      {"GR 3/3", {{"GR", "hail"}, {"3/3", "?"}}},
      {"GR 2/4", {{"GR", "hail"}, {"2/4", "?"}}},
      // Sizes off the 1/4 inch steps, or beyond the largest on record.
      {"GR 0"},
      {"GR 1/16"},
      {"GR 3/8"},
      {"GR 1 1/8"},
      {"GR M1/4"},
      {"GR 10"},
      {"GR 8 1/4"},
  };
  ExpectKind("hailstones", kReads, kNearMisses);
}

// A tornado, funnel cloud or waterspout with optional B and E times, a distance in statute miles,
// points and movement. An E with no digits after the time is the direction east, as in the funnel
// cloud row.
TEST(KindTest, TornadicActivity) {
  const Reads kReads[] = {
      {"TORNADO B13 6 NE", "tornado began at 13 past the hour 6 statute miles northeast",
       "B began, E ended; 13: minutes past the hour; 6: statute miles from the station"},
      {"TORNADO B13 6 NE", "tornado began at 13 past the hour 6 statute miles northeast",
       "B began, E ended; 13: minutes past the hour; 6: statute miles from the station"},
      // E after the time is the direction east.
      {"FUNNEL CLOUD B1315 E MOV NE", "funnel cloud began at 1315 east moving northeast",
       "B began, E ended; 1315: hour and minutes"},
      {"WATERSPOUT E10 3 S", "waterspout ended at 10 past the hour 3 statute miles south",
       "B began, E ended; 10: minutes past the hour; 3: statute miles from the station"},
      {"TORNADO B00", "tornado began at 00 past the hour",
       "B began, E ended; 00: minutes past the hour"},
      {"TORNADO E2359", "tornado ended at 2359", "B began, E ended; 2359: hour and minutes"},
      {"TORNADO B13E20", "tornado began at 13 past the hour ended at 20 past the hour",
       "B began, E ended; 13: minutes past the hour; 20: minutes past the hour"},
      {"TORNADO", "tornado", kNoWhy},
      {"FUNNEL CLOUD", "funnel cloud", kNoWhy},
      {"WATERSPOUT", "waterspout", kNoWhy},
  };
  // A bad or backward time leaves the phenomenon read alone and the event word unread. After B60,
  // the 6 also stays unread, because a number is a distance only right after what it locates,
  // while NE is read by the location kind. FUNNEL without CLOUD is nothing.
  const NearMiss kNearMisses[] = {
      {"TORNADO B60 6 NE", {{"TORNADO", "tornado"}, {"B60", "?"}, {"6", "?"}, {"NE", "northeast"}}},
      // Events that do not alternate or run backwards.
      {"TORNADO B13B20", {{"TORNADO", "tornado"}, {"B13B20", "?"}}},
      {"TORNADO B13E05", {{"TORNADO", "tornado"}, {"B13E05", "?"}}},
      {"TORNADO B13E", {{"TORNADO", "tornado"}, {"B13E", "?"}}},
      {"TORNADO B2400", {{"TORNADO", "tornado"}, {"B2400", "?"}}},
      {"FUNNEL"},
  };
  ExpectKind("tornadic activity", kReads, kNearMisses);
}

// An obscuration followed by a cover amount and a height in hundreds of feet; 000 reads "at the
// surface" and has its own why.
TEST(KindTest, Obscuration) {
  const Reads kReads[] = {
      {"FU BKN020", "smoke layer broken at 2000 feet", "020: hundreds of feet"},
      {"FG SCT000", "fog layer scattered at the surface", "000: the surface"},
      {"FG BKN000", "fog layer broken at the surface", "000: the surface"},
      {"FG OVC001", "fog layer overcast at 100 feet", "001: hundreds of feet"},
      {"BLSN FEW000", "blowing snow layer few at the surface", "000: the surface"},
      {"BR OVC010", "mist layer overcast at 1000 feet", "010: hundreds of feet"},
  };
  // A four-digit height or an unknown cover leaves the obscuration read alone. Precipitation or a
  // thunderstorm makes no layer, and an overcast at the surface is rejected whole.
  const NearMiss kNearMisses[] = {
      {"FU BKN0200", {{"FU", "smoke"}, {"BKN0200", "?"}}},
      {"FU XXX020", {{"FU", "smoke"}, {"XXX020", "?"}}},
      // Only an obscuration makes a layer, and at the surface at most a
      // broken one.
      {"RA BKN020"},
      {"TS SCT030"},
      {"FG OVC000"},
  };
  ExpectKind("obscuration", kReads, kNearMisses);
}

// A cloud or weather word followed by optional distance, points, ranges, movement and OVR MT. The
// why gains a clause only for words that carry a rule, DSNT, OHD or a number of miles, so most
// rows have none.
TEST(KindTest, CloudOrWeatherAndWhereItIs) {
  const Reads kReads[] = {
      // Clouds, where they are and where they go.
      {"CB", "cumulonimbus", kNoWhy},
      {"CBMAM DSNT S", "cumulonimbus mammatus distant south", "DSNT: beyond 10 statute miles"},
      {"CB DSNT N MOV E", "cumulonimbus distant north moving east",
       "DSNT: beyond 10 statute miles"},
      {"CB DSNT NE-SE", "cumulonimbus distant northeast through southeast",
       "DSNT: beyond 10 statute miles"},
      {"CB MOVD E", "cumulonimbus moved east", kNoWhy},
      {"CB MOV LTL", "cumulonimbus moving little", kNoWhy},
      {"TCU ALQDS", "towering cumulus all quadrants", kNoWhy},
      {"ACC NW", "altocumulus castellanus northwest", kNoWhy},
      {"ACSL SW-W", "altocumulus standing lenticular southwest through west", kNoWhy},
      {"CCSL OVR MT E", "cirrocumulus standing lenticular over the mountains east", kNoWhy},
      {"APRNT ROTOR CLD NE", "apparent rotor cloud northeast", kNoWhy},
      {"VIRGA", "virga", kNoWhy},
      {"VIRGA DSNT ALQDS", "virga distant all quadrants", "DSNT: beyond 10 statute miles"},
      {"MTNS OBSC N", "mountains obscured north", kNoWhy},
      // A distance in statute miles before the points, in one word or two.
      {"TS 8SE MOV NE", "thunderstorm 8 statute miles southeast moving northeast",
       "8: statute miles from the station"},
      {"CB 8 SE", "cumulonimbus 8 statute miles southeast", "8: statute miles from the station"},
      {"TS OHD MOV SE", "thunderstorm overhead moving southeast", "OHD: over the station"},
      {"TS W-NW MOV NE", "thunderstorm west through northwest moving northeast", kNoWhy},
      {"TS SE STNRY", "thunderstorm southeast stationary", kNoWhy},
      {"CB DSNT NW MOV STNRY", "cumulonimbus distant northwest stationary",
       "DSNT: beyond 10 statute miles"},
      // Weather, each descriptor with the phenomena it can describe.
      {"VCTS", "thunderstorm in the vicinity", kNoWhy},
      {"VCSH", "showers in the vicinity", kNoWhy},
      {"VCSH NE-SE", "showers in the vicinity northeast through southeast", kNoWhy},
      {"SHRA", "rain showers", kNoWhy},
      {"SHRA DSNT SW", "rain showers distant southwest", "DSNT: beyond 10 statute miles"},
      {"-SHRA", "light rain showers", kNoWhy},
      {"TSRA", "thunderstorm with rain", kNoWhy},
      {"FZRA", "freezing rain", kNoWhy},
      {"FZFG", "freezing fog", kNoWhy},
      {"BLSN", "blowing snow", kNoWhy},
      {"BLDU", "blowing dust", kNoWhy},
      {"DU", "widespread dust", kNoWhy},
      {"MIFG", "shallow fog", kNoWhy},
      {"BCFG", "patches of fog", kNoWhy},
      {"FU", "smoke", kNoWhy},
      {"GR", "hail", kNoWhy},
      {"+FC", "tornado or waterspout", kNoWhy},
      {"SH DSNT NE", "showers distant northeast", "DSNT: beyond 10 statute miles"},
      // The intensity first, belonging to the precipitation.
      {"-FZRA", "light freezing rain", kNoWhy},
      {"+FZDZ", "heavy freezing drizzle", kNoWhy},
      {"-TSRA", "thunderstorm with light rain", kNoWhy},
      {"+SHRASN", "heavy rain and snow showers", kNoWhy},
      {"+SS", "heavy sandstorm", kNoWhy},
      {"BLPY", "blowing spray", kNoWhy},
      {"VCBLSN", "blowing snow in the vicinity", kNoWhy},
      {"RASNPL", "rain and snow and ice pellets", kNoWhy},
      {"CB 12W", "cumulonimbus 12 statute miles west", "12: statute miles from the station"},
  };
  // Unread: descriptor and phenomenon pairs the rules do not pair, a sign with no precipitation,
  // trailing letters, a zero-padded or three-digit distance, a bare sign, a blown or drifting
  // phenomenon with an intensity, VC with an unlisted phenomenon, with a sign or with a shower
  // type, spray without BL, fog mixed with rain, a repeated type, four types, and a range from a
  // point to itself.
  const NearMiss kNearMisses[] = {
      {"MISG"},
      {"SHDZ"},
      {"BLRA"},
      {"FZSN"},
      {"+SH"},
      {"RAS"},
      {"CB 08SE", {{"CB", "cumulonimbus"}, {"08SE", "?"}}},
      {"CB 100SE", {{"CB", "cumulonimbus"}, {"100SE", "?"}}},
      // A sign alone is no weather, and a sign before places is plain text.
      {"-"},
      {"+"},
      {"- SE AND SW", {{"-", "?"}, {"SE AND SW", "southeast and southwest"}}},
      // Intensity only with precipitation that is not blown or drifting; a
      // sand or dust storm is never light.
      {"-SS"},
      {"-DS"},
      {"+BLSN"},
      {"-DRSN"},
      {"-GR"},
      {"+IC"},
      {"-UP"},
      {"+FG"},
      // VC only before what the rules list, never with an intensity or a
      // type of showers.
      {"VCBR"},
      {"VCSN"},
      {"-VCSN"},
      {"-VCTS"},
      {"VCSHRA"},
      // Spray only blowing; an obscuration alone, not with precipitation;
      // no more than three types, none twice.
      {"PY"},
      {"FGRA"},
      {"RAFG"},
      {"RARA"},
      {"RASNPLGR"},
      // A range runs between two points.
      {"CB NE-NE", {{"CB", "cumulonimbus"}, {"NE-NE", "?"}}},
  };
  ExpectKind("cloud or weather and where it is", kReads, kNearMisses);
}

// Visibility in statute miles as a rising V range, as a sector with a value, or as a value with a
// runway. M reads "less than", so M1/4V1 reads between less than 1/4 and 1 statute mile.
TEST(KindTest, Visibility) {
  const Reads kReads[] = {
      {"VIS 1/2V2", "visibility variable between 1/2 and 2 statute miles",
       "statute miles, V between the lowest and the highest"},
      {"VIS 3/4V1 1/2", "visibility variable between 3/4 and 1 1/2 statute miles",
       "statute miles, V between the lowest and the highest"},
      {"VIS 1 1/4V2 1/2", "visibility variable between 1 1/4 and 2 1/2 statute miles",
       "statute miles, V between the lowest and the highest"},
      {"VIS 1 1/2V2", "visibility variable between 1 1/2 and 2 statute miles",
       "statute miles, V between the lowest and the highest"},
      {"VIS M1/4V1", "visibility variable between less than 1/4 and 1 statute mile",
       "statute miles, V between the lowest and the highest"},
      {"VIS NE 2 1/2", "visibility northeast 2 1/2 statute miles",
       "NE: the sector; 2 1/2: statute miles"},
      {"VIS SW 1", "visibility southwest 1 statute mile", "SW: the sector; 1: statute miles"},
      {"VIS SW 1/2", "visibility southwest 1/2 statute mile", "SW: the sector; 1/2: statute miles"},
      {"VIS 2 1/2 RWY11", "visibility 2 1/2 statute miles at runway 11",
       "2 1/2: statute miles; RWY11: the runway of the second sensor"},
      {"VIS", "visibility", kNoWhy},
      // The edges of the reportable values.
      {"VIS 1/16V3/16", "visibility variable between 1/16 and 3/16 statute mile",
       "statute miles, V between the lowest and the highest"},
      {"VIS 2 3/4V15", "visibility variable between 2 3/4 and 15 statute miles",
       "statute miles, V between the lowest and the highest"},
      {"VIS 15V20", "visibility variable between 15 and 20 statute miles",
       "statute miles, V between the lowest and the highest"},
  };
  // A falling or level range, or a malformed fraction, leaves VIS read and the value unread. A
  // well-formed value outside the reportable ones, such as 7/16, 17, 3 1/2, 3 1/4, M1/8 or 2 1/8,
  // makes the whole text one unread group. In VIS 2 E the number is no distance.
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
      // A value outside the reportable ones, in any of the forms: the group
      // is no visibility.
      {"VIS 7/16V1"},
      {"VIS 1V17"},
      {"VIS 2 1/2V3 1/2"},
      {"VIS 3 1/4V4"},
      {"VIS M1/8V1"},
      {"VIS NE 3 1/2"},
      {"VIS 2 1/8 RWY11"},
      // A number before a point is no distance after VIS.
      {"VIS 2 E", {{"VIS", "visibility"}, {"2", "?"}, {"E", "east"}}},
  };
  ExpectKind("visibility", kReads, kNearMisses);
}

// TWR VIS and SFC VIS take one value from the same reportable set as VIS; the why repeats the
// value with its unit, M included.
TEST(KindTest, TowerOrSurfaceVisibility) {
  const Reads kReads[] = {
      {"TWR VIS 1 1/2", "tower visibility 1 1/2 statute miles", "1 1/2: statute miles"},
      {"TWR VIS 1", "tower visibility 1 statute mile", "1: statute miles"},
      {"TWR VIS 1/2", "tower visibility 1/2 statute mile", "1/2: statute miles"},
      {"TWR VIS M1/4", "tower visibility less than 1/4 statute mile",
       "less than 1/4: statute miles"},
      {"TWR VIS 2", "tower visibility 2 statute miles", "2: statute miles"},
      {"SFC VIS 1/2", "surface visibility 1/2 statute mile", "1/2: statute miles"},
      {"SFC VIS 3/16", "surface visibility 3/16 statute mile", "3/16: statute miles"},
      {"SFC VIS 2 3/4", "surface visibility 2 3/4 statute miles", "2 3/4: statute miles"},
      {"TWR VIS 35", "tower visibility 35 statute miles", "35: statute miles"},
      {"TWR VIS", "tower visibility", kNoWhy},
      {"SFC VIS", "surface visibility", kNoWhy},
  };
  // A four-digit value, a bad fraction or a doubled M leaves the two-word prefix read and the
  // value unread; an unreportable value such as 3 1/2, 2 1/8 or 17 rejects the whole text.
  const NearMiss kNearMisses[] = {
      {"TWR VIS 9999", {{"TWR VIS", "tower visibility"}, {"9999", "?"}}},
      {"TWR VIS 2/4", {{"TWR VIS", "tower visibility"}, {"2/4", "?"}}},
      {"TWR VIS MM1/4", {{"TWR VIS", "tower visibility"}, {"MM1/4", "?"}}},
      {"TWR VIS 3 1/2"},
      {"SFC VIS 2 1/8"},
      {"TWR VIS 17"},
  };
  ExpectKind("tower or surface visibility", kReads, kNearMisses);
}

TEST(KindTest, IceAccretion) {
  const Reads kReads[] = {
      {"I1001", "hourly ice accretion 0.01 inches",
       "I1: the past hour; 001: hundredths of an inch"},
      {"I3012", "3 hour ice accretion 0.12 inches",
       "I3: the past 3 hours; 012: hundredths of an inch"},
      {"I6012", "6 hour ice accretion 0.12 inches",
       "I6: the past 6 hours; 012: hundredths of an inch"},
      {"I6000", "6 hour ice accretion trace",
       "I6: the past 6 hours; 000: less than a hundredth of an inch, a trace"},
  };
  // A period of 2, strokes, and four digits stay unread.
  const NearMiss kNearMisses[] = {{"I2001"}, {"I1////"}, {"I10001"}};
  ExpectKind("ice accretion", kReads, kNearMisses);
}

// Two cover amounts around a V, the first with an optional height in hundreds of feet; 000 reads
// "at the surface".
TEST(KindTest, VariableSkyCondition) {
  const Reads kReads[] = {
      {"BKN V OVC", "sky condition variable between broken and overcast",
       "V: the layer's amount varies between the two"},
      {"BKN014 V OVC", "sky condition variable between broken and overcast at 1400 feet",
       "V: the layer's amount varies between the two; 014: hundreds of feet"},
      {"SCT000 V BKN", "sky condition variable between scattered and broken at the surface",
       "V: the layer's amount varies between the two; 000: the surface"},
  };
  // The same amount on both sides is no variation. A two-digit height leaves BKN01 unread, and V
  // and OVC then read as the contraction and sky-cover kinds.
  const NearMiss kNearMisses[] = {
      // A sky that varies varies between two amounts.
      {"BKN V BKN"},
      {"BKN014 V BKN"},
      {"BKN01 V OVC", {{"BKN01", "?"}, {"V", "variable"}, {"OVC", "overcast"}}},
  };
  ExpectKind("variable sky condition", kReads, kNearMisses);
}

// The 7 leads a 24 hour amount in hundredths: 0125 gives 1.25. All zeros reads "trace", four
// strokes read "indeterminate", and 7200 is the largest accepted.
TEST(KindTest, DayPrecipitation) {
  const Reads kReads[] = {
      {"70125", "24 hour precipitation 1.25 inches",
       "7: the past 24 hours; 0125: hundredths of an inch"},
      {"7////", "24 hour precipitation indeterminate",
       "7: the past 24 hours; ////: an amount that could not be measured"},
      {"70000", "24 hour precipitation trace",
       "7: the past 24 hours; 0000: less than a hundredth of an inch, a trace"},
      {"77200", "24 hour precipitation 72.00 inches",
       "7: the past 24 hours; 7200: hundredths of an inch"},
  };
  // Wrong lengths and amounts past 7200 stay one unread group.
  const NearMiss kNearMisses[] = {{"7012"}, {"701250"}, {"77201"}, {"79999"}};
  ExpectKind("24 hour precipitation", kReads, kNearMisses);
}

// After 4/ come three digits of whole inches, so 021 gives 21; the unit becomes "inch" for 1.
TEST(KindTest, SnowDepth) {
  const Reads kReads[] = {
      {"4/021", "snow depth 21 inches", "021: whole inches"},
      {"4/001", "snow depth 1 inch", "001: whole inches"},
  };
  // Only three digits are taken; two or four make no group.
  const NearMiss kNearMisses[] = {{"4/21"}, {"4/0021"}};
  ExpectKind("snow depth", kReads, kNearMisses);
}

// Before the stroke, the inches of the past hour; after it, the depth on the ground. 9/10 holds
// because 9 is at least 1 and no more than 10.
TEST(KindTest, SnowIncreasingRapidly) {
  const Reads kReads[] = {
      {"SNINCR 2/10", "snow increasing rapidly 2 inches in the past hour 10 inches on the ground",
       "before the stroke the inches of the past hour, after it the depth on the ground"},
      {"SNINCR 1/1", "snow increasing rapidly 1 inch in the past hour 1 inch on the ground",
       "before the stroke the inches of the past hour, after it the depth on the ground"},
      {"SNINCR 9/10", "snow increasing rapidly 9 inches in the past hour 10 inches on the ground",
       "before the stroke the inches of the past hour, after it the depth on the ground"},
      {"SNINCR", "snow increasing rapidly", kNoWhy},
  };
  // A missing depth leaves SNINCR read alone. 5/2 and 11/9 report more in an hour than lies on the
  // ground, and 0/10 reports less than an inch, so each is rejected whole.
  const NearMiss kNearMisses[] = {
      {"SNINCR 2/", {{"SNINCR", "snow increasing rapidly"}, {"2/", "?"}}},
      // Reported when an inch or more fell in the hour, never more than lies
      // on the ground.
      {"SNINCR 5/2"},
      {"SNINCR 0/10"},
      {"SNINCR 11/9"},
  };
  ExpectKind("snow increasing rapidly", kReads, kNearMisses);
}

// After 933 come three digits of tenths of an inch: 036 gives 3.6.
TEST(KindTest, WaterEquivalentOfSnow) {
  const Reads kReads[] = {
      {"933036", "water equivalent of snow 3.6 inches", "036: tenths of an inch"},
  };
  // A short value and a letter both make no group.
  const NearMiss kNearMisses[] = {{"93303"}, {"93303A"}};
  ExpectKind("water equivalent of snow", kReads, kNearMisses);
}

// After 98 come three digits of minutes, with "minute" for 1.
TEST(KindTest, DurationOfSunshine) {
  const Reads kReads[] = {
      {"98096", "duration of sunshine 96 minutes", "096: minutes"},
      {"98001", "duration of sunshine 1 minute", "001: minutes"},
  };
  // Two or four digits make no group.
  const NearMiss kNearMisses[] = {{"9809"}, {"980960"}};
  ExpectKind("duration of sunshine", kReads, kNearMisses);
}

// After 8/ come three figures, low, middle and high, each 0 to 9 or a stroke for clouds not seen.
// In 8/572, 5 is stratocumulus, 7 is altocumulus in layers and 2 is dense cirrus, and each figure
// adds a long description to the why.
TEST(KindTest, CloudTypes) {
  const Reads kReads[] = {
      {"8/101", "cloud types low fair weather cumulus middle none high cirrus filaments",
       "8/ then the low, middle and high cloud figures: 1 cumulus of fair weather (humilis or "
       "fractus), 0 no middle clouds, 1 cirrus filaments (fibratus or uncinus), not spreading"},
      // The handbook's own: an overcast of stratus, and a cumulonimbus
      // under dense cirrus.
      {"8/6//", "cloud types low stratus middle not seen high not seen",
       "8/ then the low, middle and high cloud figures: 6 stratus (nebulosus or fractus), / "
       "middle clouds not seen above an overcast, / high clouds not seen above an overcast"},
      {"8/903", "cloud types low cumulonimbus with anvil middle none high anvil cirrus",
       "8/ then the low, middle and high cloud figures: 9 cumulonimbus with anvil (capillatus), "
       "0 no middle clouds, 3 dense cirrus from a cumulonimbus (spissatus cumulonimbogenitus)"},
      {"8/000", "cloud types low none middle none high none",
       "8/ then the low, middle and high cloud figures: 0 no low clouds, 0 no middle clouds, 0 "
       "no high clouds"},
      {"8/572", "cloud types low stratocumulus middle altocumulus layers high dense cirrus",
       "8/ then the low, middle and high cloud figures: 5 stratocumulus not from cumulus, 7 "
       "altocumulus in layers, or with altostratus or nimbostratus, 2 dense cirrus in patches, "
       "or tufted (spissatus, castellanus, floccus)"},
      {"8/02/", "cloud types low none middle thick altostratus high not seen",
       "8/ then the low, middle and high cloud figures: 0 no low clouds, 2 thick altostratus or "
       "nimbostratus, / high clouds not seen above an overcast"},
      {"8/389",
       "cloud types low cumulonimbus without anvil middle altocumulus castellanus high "
       "cirrocumulus",
       "8/ then the low, middle and high cloud figures: 3 cumulonimbus without anvil (calvus), 8 "
       "altocumulus with turrets or tufts (castellanus or floccus), 9 cirrocumulus alone or "
       "predominant"},
      {"8////", "cloud types low not seen middle not seen high not seen",
       "8/ then the low, middle and high cloud figures: / low clouds not seen, the sky hidden, / "
       "middle clouds not seen above an overcast, / high clouds not seen above an overcast"},
  };
  // A hidden layer hides those above it, so 8/6/3 and 8//03 fail; short, long and lettered groups
  // fail, and so does a leading 9.
  const NearMiss kNearMisses[] = {
      // What an overcast hides, it hides above it too.
      {"8/6/3"}, {"8//03"}, {"8/90"}, {"8/9030"}, {"8/9A3"}, {"9/903"},
  };
  ExpectKind("cloud types", kReads, kNearMisses);
}

// The four cover words read alone, without a height.
TEST(KindTest, SkyCover) {
  const Reads kReads[] = {
      {"FEW", "few", kNoWhy},
      {"SCT", "scattered", kNoWhy},
      {"BKN", "broken", kNoWhy},
      {"OVC", "overcast", kNoWhy},
  };
  // A misspelled cover is nothing.
  const NearMiss kNearMisses[] = {{"SKT"}};
  ExpectKind("sky cover", kReads, kNearMisses);
}

// MOV with an optional direction or LTL, MOVD for a past move, STNRY alone; MOV STNRY reads as the
// single word "stationary".
TEST(KindTest, Movement) {
  const Reads kReads[] = {
      {"MOV", "moving", kNoWhy},
      {"MOV E", "moving east", kNoWhy},
      {"MOVD E", "moved east", kNoWhy},
      {"MOV LTL", "moving little", kNoWhy},
      {"STNRY", "stationary", kNoWhy},
      // Moving not at all is one movement.
      {"MOV STNRY", "stationary", kNoWhy},
  };
  // MOVG is not a movement form.
  const NearMiss kNearMisses[] = {{"MOVG"}};
  ExpectKind("movement", kReads, kNearMisses);
}

// DSNT, OHD and VC carry a why for the distance they imply; points, ALQDS and AND lists have none.
TEST(KindTest, Location) {
  const Reads kReads[] = {
      {"DSNT", "distant", "DSNT: beyond 10 statute miles"},
      {"DSNT NW", "distant northwest", "DSNT: beyond 10 statute miles"},
      {"OHD", "overhead", "OHD: over the station"},
      {"VC", "in the vicinity", "VC: 5 to 10 statute miles"},
      {"ALQDS", "all quadrants", kNoWhy},
      {"N AND NE", "north and northeast", kNoWhy},
  };
  // ALQS and NNE are not words of the kind, and a range must run between two different points. A
  // leading number is a distance only after what it locates, so 3 stays unread while SW is read.
  // In the lightning row, a lone dash breaks the list: it stays unread and SE AND SW reads on its
  // own.
  const NearMiss kNearMisses[] = {
      {"ALQS"},
      {"NNE"},
      // A range runs between two points.
      {"NE-NE"},
      {"N-NE-NE"},
      // A number before points is a distance only after what it locates.
      {"8SE"},
      {"3 SW", {{"3", "?"}, {"SW", "southwest"}}},
      {"SEA 0 SWELL 3 SW",
       {{"SEA", "?"}, {"0", "?"}, {"SWELL", "?"}, {"3", "?"}, {"SW", "southwest"}}},
      {"LTG DSNT N - SE AND SW",
       {{"LTG DSNT N", "lightning distant north"},
        {"-", "?"},
        {"SE AND SW", "southeast and southwest"}}},
  };
  ExpectKind("location", kReads, kNearMisses);
}

// Plain contractions with fixed readings; V and RWY read alone here, apart from the kinds that use
// them.
TEST(KindTest, Contraction) {
  const Reads kReads[] = {
      {"FRQ", "frequent", kNoWhy},
      {"OCNL", "occasional", kNoWhy},
      {"RVR", "runway visual range", kNoWhy},
      {"TWR", "tower", kNoWhy},
      {"SFC", "surface", kNoWhy},
      {"V", "variable", kNoWhy},
      {"RWY", "runway", kNoWhy},
      {"FT", "feet", kNoWhy},
      {"INTMT", "intermittent", kNoWhy},
  };
  // A trailing letter breaks the match.
  const NearMiss kNearMisses[] = {{"RVRS"}};
  ExpectKind("contraction", kReads, kNearMisses);
}

// The guide shows each kind by its example, so the example must read as
// that kind, and the name must find the kind again.
TEST(KindsTest, EachKindReadsItsOwnExample) {
  // The loop runs over every entry of Kinds(), so a kind added to the table is checked without a
  // row here.
  for (const TKind& kind : Remarks::Kinds()) {
    SCOPED_TRACE(kind.name);
    // The name must find this very entry, so two kinds sharing a name would fail here for at least
    // one of them.
    EXPECT_EQ(Remarks::KindNamed(kind.name), &kind);
    // The example must come back whole as one group of this kind, with a real reading rather than
    // an empty one or the unread mark.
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
    // A kind with an empty code_book has no code-book form and is skipped.
    if (kind.code_book.empty()) continue;
    SCOPED_TRACE(kind.code_book);
    // The form must read back as exactly one group whose reading is the kind's name.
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
    // Exactly one of make and fixed_groups is set: the comparison fails when both are present or
    // both are null.
    EXPECT_NE(kind.make == nullptr, kind.fixed_groups == nullptr);
    // A maker comes with a positive share, and a kind with a list must have none.
    EXPECT_EQ(kind.make != nullptr, kind.share > 0);
    std::vector<std::string> texts;
    // A listed kind returns its whole list at once.
    if (kind.fixed_groups) texts = kind.fixed_groups();
    if (kind.make) {
      // Three fixed seeds with 300 draws each give 900 made texts per maker, on top of any listed
      // texts.
      for (std::uint64_t seed : {1u, 52u, 1995u}) {
        Remarks::TDraw draw(seed);
        for (int i = 0; i < 300; ++i) texts.push_back(kind.make(draw));
      }
    }
    // Neither source may come up empty, or the check below would pass vacuously.
    EXPECT_FALSE(texts.empty());
    for (const std::string& text : texts) {
      const std::vector<TGroup> groups = Remarks::Read(text);
      // A text passes only if it comes back whole as one group claimed by this very kind object,
      // not merely by one with the same reading.
      if (groups.size() == 1 && groups[0].text == text && groups[0].kind == &kind) continue;
      // The first stray group of a kind says enough; the draws repeat it.
      ADD_FAILURE() << text << " reads as " << Describe(groups);
      // Only the first stray text of a kind is reported, then the loop moves on to the next kind.
      break;
    }
  }
}

// A named report, its full text, and the groups that Read must return for it, in order.
struct SectionCase {
  // Passed to SCOPED_TRACE, so a failure names the case.
  const char* name;
  const char* text;
  // An empty list means the report has no remarks to read.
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
  // The cases pin where the section is found: after the first RMK when it is found in time, the
  // whole text when there is no RMK and no body, and nothing when a body has no RMK or an RMK ends
  // it. A trailing = is dropped, while an = inside stays an unread word.
  for (const SectionCase& c : kSections) {
    SCOPED_TRACE(c.name);
    // Comparing through Describe checks the split and the readings; kinds and whys are already
    // covered by the kind tables.
    EXPECT_EQ(Describe(Remarks::Read(c.text)), Describe(c.groups));
  }
}

// Words, each the same remark, before an RMK and what follows it.
std::string Report(std::string_view body, std::size_t words, std::string_view after) {
  // Builds the body, then the given number of AO2 words, then a space and the tail. For example,
  // Report("", 2, "RMK X") gives "AO2 AO2 RMK X"; an empty body gives the first AO2 no leading
  // space.
  std::string text(body);
  for (std::size_t i = 0; i < words; ++i) text += (text.empty() ? "" : " ") + std::string("AO2");
  return text + " " + std::string(after);
}

// A report's body is far shorter than the reader looks ahead, so an RMK
// further in is a word of the section, not its start.
TEST(SectionTest, AnRmkCountsOnlyAmongTheFirstWords) {
  // kMaxGroupWords bounds both how far a group reaches and how many leading words are searched for
  // RMK.
  const std::size_t limit = Remarks::kMaxGroupWords;
  // With limit - 1 AO2 words before it, RMK is word number limit, the last place where it still
  // opens the section, so only SLP982 remains.
  const std::vector<TGroup> last_counted = Remarks::Read(Report("", limit - 1, "RMK SLP982"));
  EXPECT_EQ(Describe(last_counted), "[SLP982] sea level pressure 998.2 hectopascals");

  // One more AO2 puts RMK at word number limit + 1. With no body, the whole text is the section:
  // limit AO2 groups, then RMK unread, then SLP982, which makes limit + 2 groups.
  const std::vector<TGroup> too_far = Remarks::Read(Report("", limit, "RMK SLP982"));
  // The count is asserted before indexing, so the index limit + 1 below stays in range.
  ASSERT_EQ(too_far.size(), limit + 2);
  EXPECT_EQ(too_far[0].reading, "automated station with precipitation discriminator");
  EXPECT_EQ(too_far[limit].text, "RMK");
  EXPECT_EQ(too_far[limit].reading, "?");
  EXPECT_EQ(too_far[limit + 1].text, "SLP982");

  // Three body words plus limit - 4 AO2 words again put RMK at word number limit, so it still
  // opens the section.
  const std::vector<TGroup> body_counted =
      Remarks::Read(Report("METAR KXYZ 171853Z", limit - 4, "RMK SLP982"));
  EXPECT_EQ(Describe(body_counted), "[SLP982] sea level pressure 998.2 hectopascals");

  // A body whose RMK comes too late has none, so no remarks.
  const std::vector<TGroup> body_too_far =
      Remarks::Read(Report("METAR KXYZ 171853Z", limit - 3, "RMK SLP982"));
  // One word later the RMK is out of reach, and because a body is present the report has no
  // remarks, rather than the whole text being read as a section.
  EXPECT_EQ(Describe(body_too_far), "");
}

// Whatever the input, the groups give back the section's words in order.
TEST(SectionTest, TheGroupsJoinedAreTheSectionsWords) {
  // The texts mix near misses, signs, tabs, non-printing bytes, RMK inside a word and = in several
  // places, so the check covers splitting as well as reading.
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
    // The test helper's SectionWords gives the section's words, and joining them with single
    // spaces gives the expected text.
    for (const std::string_view word : RemarksTesting::SectionWords(text)) {
      section += (section.empty() ? "" : " ") + std::string(word);
    }
    std::string joined;
    for (const TGroup& group : Remarks::Read(text)) {
      // No group may be empty in its text or its reading, whatever the input.
      EXPECT_FALSE(group.text.empty());
      EXPECT_FALSE(group.reading.empty());
      joined += (joined.empty() ? "" : " ") + group.text;
    }
    // The joined texts must equal the section exactly, so Read drops, duplicates or reorders no
    // word.
    EXPECT_EQ(joined, section);
  }
}

TEST(SectionTest, AWordLongerThanTheLimitIsCutAndNotRead) {
  // Ten characters past kMaxWordLength, so the word must be cut.
  const std::string long_word(Remarks::kMaxWordLength + 10, 'N');
  const std::vector<TGroup> groups = Remarks::Read("AO2 " + long_word + " $");
  // The long word stays a single group; its tail does not become a separate word.
  ASSERT_EQ(groups.size(), 3u);
  // The group keeps exactly the first kMaxWordLength characters.
  EXPECT_EQ(groups[1].text, long_word.substr(0, Remarks::kMaxWordLength));
  EXPECT_EQ(groups[1].reading, "?");
  // Reading resumes after the cut word, so the $ still gets its own reading.
  EXPECT_EQ(groups[2].reading, "maintenance check indicator");
}

// Long runs of what a kind takes step by step end; a group takes no more
// words than the reader looks ahead, and the rest read on.
TEST(SectionTest, HostileRunsReadWithoutEnd) {
  // Ten thousand AND N pairs after LTG DSNT N; each pair adds two words to the starting three.
  std::string points = "LTG DSNT N";
  for (int i = 0; i < 10000; ++i) points += " AND N";
  const std::vector<TGroup> groups = Remarks::Read(points);
  // Asserted first, since the limit must cut the run into more than one group.
  ASSERT_GT(groups.size(), 1u);
  // The first group is expected to stop at kMaxGroupWords - 1 words, and the rest reads on as
  // further groups.
  EXPECT_EQ(Remarks::Words(groups[0].text).size(), Remarks::kMaxGroupWords - 1);
  std::string chain = "RA";
  for (int i = 0; i < 10000; ++i) chain += "BE";
  // One word of RA with 10000 BE pairs must come back as exactly one group, so the chain scan ends
  // within that word.
  EXPECT_EQ(Remarks::Read(chain).size(), 1u);
  std::string ranges = "CB N";
  for (int i = 0; i < 10000; ++i) ranges += "-NE-N";
  // A single word of alternating point ranges must likewise come back as one group.
  EXPECT_EQ(Remarks::Read(ranges).size(), 1u);
}

}  // namespace
