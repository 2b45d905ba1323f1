// The word tables the guide lists are the reader's own: each entry, placed
// in a group as a report writes it, reads as its words say, so a table
// copied for the guide and then left behind by the reader fails here.
// SPDX-License-Identifier: MIT
#include "Tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Remarks.h"

namespace {

const std::string kNotRead = "(not read as one group)";

// The reading of text when the reader reads it as one group of a kind.
std::string ReadingOf(const std::string& text) {
  const auto group = Remarks::ReadOneGroup(text);
  if (!group || group->kind == nullptr) return kNotRead;
  return group->reading;
}

// How an entry of a table stands in a group, and what that group reads.
// Spray stands only in blowing spray, so an obscuration alone may be no
// group; each that is reads as its words.
struct Table {
  const char* name;
  std::vector<Remarks::TTableEntry> entries;
  std::string (*code)(const Remarks::TTableEntry&);
  std::string (*reading)(const Remarks::TTableEntry&);
  bool each_a_group;
};

std::string Code(const Remarks::TTableEntry& entry) { return entry.code; }
std::string Words(const Remarks::TTableEntry& entry) { return entry.words; }

TEST(TablesTest, EachEntryReadsAsItsWordsInAGroup) {
  const Table kTables[] = {
      {"precipitation", Remarks::Precipitation(), Code, Words, true},
      {"obscurations", Remarks::Obscurations(), Code, Words, false},
      {"other phenomena", Remarks::OtherPhenomena(), Code, Words, true},
      {"intensities", Remarks::Intensities(), [](const auto& e) { return e.code + "SN"; },
       [](const auto& e) { return e.words + " snow"; }, true},
      {"compass points", Remarks::CompassPoints(), [](const auto& e) { return "CB " + e.code; },
       [](const auto& e) { return "cumulonimbus " + e.words; }, true},
      {"runway sides", Remarks::RunwaySides(), [](const auto& e) { return "VISNO RWY24" + e.code; },
       [](const auto& e) { return "visibility at runway 24 " + e.words + " not available"; }, true},
      {"clouds", Remarks::Clouds(), [](const auto& e) { return e.code + " OHD"; },
       [](const auto& e) { return e.words + " overhead"; }, true},
      {"lightning frequencies", Remarks::LightningFrequencies(),
       [](const auto& e) { return e.code + " LTG OHD"; },
       [](const auto& e) { return e.words + " lightning overhead"; }, true},
      {"lightning types", Remarks::LightningTypes(), [](const auto& e) { return "LTG" + e.code; },
       [](const auto& e) { return e.words + " lightning"; }, true},
      // Steady ends where it began; every other characteristic may change.
      {"tendency characteristics", Remarks::TendencyCharacteristics(),
       [](const auto& e) { return "5" + e.code + (e.code == "4" ? "000" : "010"); },
       [](const auto& e) {
         return "3 hour pressure " + e.words + (e.code == "4" ? " 0.0" : " 1.0") + " hectopascals";
       },
       true},
  };
  for (const Table& table : kTables) {
    SCOPED_TRACE(table.name);
    std::size_t groups = 0;
    for (const Remarks::TTableEntry& entry : table.entries) {
      const std::string code = table.code(entry);
      const std::string reading = ReadingOf(code);
      if (!table.each_a_group && reading == kNotRead) continue;
      EXPECT_EQ(reading, table.reading(entry)) << code;
      ++groups;
    }
    EXPECT_GT(groups, 0u);
  }
}

// Every weather of a descriptor and a phenomenon it goes with is read, and
// reads with the descriptor's word and the phenomenon's.
TEST(TablesTest, EachDescribedWeatherIsReadWithItsWords) {
  const std::vector<std::string> weathers = Remarks::DescribedWeathers();
  ASSERT_FALSE(weathers.empty());
  for (const Remarks::TTableEntry& descriptor : Remarks::Descriptors()) {
    std::size_t found = 0;
    for (const std::string& code : weathers) {
      if (!code.starts_with(descriptor.code)) continue;
      ++found;
      EXPECT_NE(ReadingOf(code).find(descriptor.words), std::string::npos) << code;
    }
    EXPECT_GT(found, 0u) << descriptor.code;
  }
}

}  // namespace
