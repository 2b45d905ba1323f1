// Tests of the core remarks and groups by code: which codes ask a core
// remark, and which group a code falls in.
// SPDX-License-Identifier: MIT
#include "CoreContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "Remarks.h"

namespace {

using ktw52data::CoreRemarks;
using ktw52data::Groups;

// Finds where a core remark stands in CoreRemarks() by its name, since IsCoreRemark is given that
// position rather than the name. It gives nothing when no remark has the name; the list is walked
// in order, so the first remark with that name is the one found.
std::optional<std::size_t> CoreIndex(std::string_view name) {
  for (std::size_t i = 0; i < CoreRemarks().size(); ++i) {
    if (CoreRemarks()[i].name == name) return i;
  }
  return std::nullopt;
}

// Each case names a core remark by its name, a code, and whether IsCoreRemark should hold for that
// pair. Several codes come twice, under two remarks of near forms, so that each form is shown to
// take its own codes and to refuse its neighbour's.
TEST(CoreContentTest, ACoreRemarkIsAskedOnlyByTheCodesOfItsForm) {
  struct Case {
    const char* remark;
    const char* code;
    bool asks;
  };
  // For example, "SLP982" asks "SLP with the 9 in front" but not "SLP with the 10 in front". "PK
  // WND 34050/38" asks the form with minutes only, not the one with hour and minutes.
  const Case kCases[] = {
      {"$", "$", true},
      {"$", "$ RMK", false},
      {"AO2A", "A02A", true},
      {"AO2A", "AO2", false},
      {"SLP with the 10 in front", "SLP1250", false},
      {"PK WND with minutes", "PK WND 37050/38", false},
      {"PK WND with hour and minutes", "PK WND 25030/2316", true},
      {"PK WND with hour and minutes", "PK WND 340105/1738", true},
      {"PK WND with hour and minutes", "PK WND 34050/38", false},
      {"PK WND with minutes", "PK WND 34050/38", true},
      {"PK WND with minutes", "PK WND 3405/38", false},
      {"WSHFT with a time", "WSHFT 30 FROPA", true},
      {"WSHFT with a time", "WSHFT", false},
      {"LTG DSNT at one point", "LTG DSNT NW", true},
      {"LTG DSNT at one point", "LTG DSNT N AND NE", false},
      {"LTG DSNT at several points", "LTG DSNT N AND NE", true},
      {"LTG DSNT at several points", "LTG DSNT NE-SE", true},
      {"LTG DSNT at several points", "LTG DSNT NE", false},
      {"rain begin or end", "RAE12B40", true},
      {"rain begin or end", "RAB", false},
      {"thunderstorm begin or end", "TSB0159E30", true},
      {"SLP with the 10 in front", "SLP125", true},
      {"SLP with the 10 in front", "SLP982", false},
      {"SLP with the 9 in front", "SLP982", true},
      {"hourly precipitation trace", "P0000", true},
      {"hourly precipitation trace", "P0001", false},
      {"temperature below zero", "T10061017", true},
      {"temperature below zero", "T00261015", false},
      {"temperature only", "T0322", true},
      {"temperature only", "T0243////", true},
      {"temperature only", "T01720139", false},
      {"6 hour minimum below zero", "21001", true},
      {"tendency decreasing faster", "58003", true},
      {"tendency decreasing faster", "57003", false},
  };
  for (const Case& c : kCases) {
    // Both the remark and the code go into the trace, because one code can appear under two
    // remarks and only the pair tells the failing case apart.
    SCOPED_TRACE(std::string(c.remark) + " | " + c.code);
    const auto remark = CoreIndex(c.remark);
    // A remark name missing from the list ends this case with a failure before the empty optional
    // could be dereferenced.
    ASSERT_TRUE(remark);
    EXPECT_EQ(ktw52data::IsCoreRemark(*remark, c.code), c.asks);
  }
}

TEST(CoreContentTest, EachCodeFallsInItsGroup) {
  struct Case {
    const char* code;
    const char* group;  // null: no group
  };
  // A null group marks a code that every group must refuse, such as "SNOW", "59018" and "TSNO
  // RMK".
  const Case kCases[] = {
      {"AO2", "station type"},
      {"A02A", "station type"},
      {"$", "sensor status and maintenance"},
      {"VISNO RWY06", "sensor status and maintenance"},
      {"T01720139", "hourly temperature"},
      {"T0243////", "hourly temperature"},
      {"SLP982", "sea level pressure"},
      {"52018", "pressure tendency"},
      {"21001", "6 and 24 hour temperatures"},
      {"401120084", "6 and 24 hour temperatures"},
      {"6////", "precipitation amounts"},
      {"P0009", "precipitation amounts"},
      {"PK WND 34050/38", "wind"},
      {"WSHFT 30 FROPA", "wind"},
      {"LTG DSNT W", "lightning"},
      {"OCNL LTGICCG OHD", "lightning"},
      {"RAB05E30SNB20E55", "begin and end of weather"},
      {"SHRAB05E30", "begin and end of weather"},
      {"TS SE MOV NE", "clouds and weather where they are"},
      {"VCTS", "clouds and weather where they are"},
      {"FU", "clouds and weather where they are"},
      {"CIG 005V010", "visibility, ceiling and sky"},
      {"BKN V OVC", "visibility, ceiling and sky"},
      {"PRESFR", "pressure change and other data"},
      {"I1000", "pressure change and other data"},
      {"NOSPECI", "report markers and estimated data"},
      {"ALSTG/SLP ESTMD", "report markers and estimated data"},
      {"5appp", "code-book forms"},
      {"DSNT", "contractions"},
      {"DSNT NW", "contractions"},
      {"TORNADO B13 6 NE", "clouds and weather where they are"},
      {"FU BKN020", "clouds and weather where they are"},
      {"SNOW", nullptr},
      {"59018", nullptr},
      {"TSNO RMK", nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    // GroupOf gives a position in Groups(), or nothing when the code falls in no group.
    const auto group = ktw52data::GroupOf(c.code);
    if (c.group == nullptr) {
      EXPECT_FALSE(group);
      continue;
    }
    ASSERT_TRUE(group);
    // The group is compared by its name, so a case shows which group was expected when the
    // positions differ.
    EXPECT_EQ(Groups()[*group].name, c.group);
    // No code may count for two groups.
    for (std::size_t other = *group + 1; other < Groups().size(); ++other) {
      // Only the groups after the one found are asked here; the groups before it are not checked
      // by this loop.
      EXPECT_FALSE(ktw52data::IsInGroup(other, c.code)) << Groups()[other].name;
    }
  }
}

// A new kind of the reader must be given its group, or its codes would fall
// in none.
TEST(CoreContentTest, EveryKindOfTheReaderIsInExactlyOneGroup) {
  // Each kind the reader has must be listed by name in exactly one group's kinds. A count of 0
  // fails when a kind was never given a group, and 2 fails when it was given two.
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    SCOPED_TRACE(std::string(kind.name));
    // The kind's name is matched against each name a group lists by plain equality, so a name
    // spelt in any other way counts as not listed.
    const auto holds = [&kind](const ktw52data::TGroupOfKinds& group) {
      return std::find(group.kinds.begin(), group.kinds.end(), kind.name) != group.kinds.end();
    };
    EXPECT_EQ(std::count_if(Groups().begin(), Groups().end(), holds), 1);
  }
}

// Each core remark names a kind the reader has, so a renamed kind cannot
// leave a core remark that nothing asks.
TEST(CoreContentTest, EveryCoreRemarkNamesAKindOfTheReader) {
  for (const ktw52data::TCoreRemark& core : CoreRemarks()) {
    // KindNamed gives null for a name that no kind of the reader has. The failure message carries
    // the core remark's name, so the remark that named it can be found.
    EXPECT_NE(Remarks::KindNamed(core.kind), nullptr) << core.name;
  }
}

}  // namespace
