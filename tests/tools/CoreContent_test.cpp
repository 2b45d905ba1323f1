// Tests of the core remarks and groups by code: which codes ask a core
// remark, and which group a code falls in.
// SPDX-License-Identifier: MIT
#include "CoreContent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using ktw52data::CoreRemarks;
using ktw52data::Groups;

std::optional<std::size_t> CoreIndex(std::string_view name) {
  for (std::size_t i = 0; i < CoreRemarks().size(); ++i) {
    if (CoreRemarks()[i].name == name) return i;
  }
  return std::nullopt;
}

TEST(CoreContentTest, ACoreRemarkIsAskedOnlyByTheCodesOfItsForm) {
  struct Case {
    const char* remark;
    const char* code;
    bool asks;
  };
  const Case kCases[] = {
      {"$", "$", true},
      {"$", "$ RMK", false},
      {"PK WND", "PK WND", true},
      {"PK WND", "PK WND 34050/38", false},
      {"PK WND with values", "PK WND 34050/38", true},
      {"PK WND with values", "PK WND 340105/1738", true},
      {"PK WND with values", "PK WND 3405/38", false},
      {"WSHFT with a time", "WSHFT 30", true},
      {"WSHFT with a time", "WSHFT 1715", true},
      {"WSHFT with a time", "WSHFT 30 FROPA", true},
      {"WSHFT with a time", "WSHFT", false},
      {"hourly temperature and dew point", "T01720139", true},
      {"hourly temperature and dew point", "T0172013", false},
      {"hourly temperature and dew point", "T21720139", false},
      {"variable visibility", "VIS 1/2V2", true},
      {"variable visibility", "VIS 1 1/4V2 1/2", true},
      {"variable visibility", "VIS NE 2 1/2", false},
      {"variable ceiling", "CIG 005V010", true},
      {"variable ceiling", "CIG 002 RWY11", false},
      {"LTG DSNT with a direction", "LTG DSNT NW", true},
      {"LTG DSNT with a direction", "DSNT NW", false},
      {"LTG DSNT with a direction", "LTG DSNT", false},
      {"TSB with a time", "TSB05", true},
      {"TSB with a time", "TSB15E40", true},
      {"TSB with a time", "TSB", false},
      {"TSE with a time", "TSE1420", true},
      {"TSE with a time", "TSB15E40", true},
      {"TSE with a time", "TSB05", false},
      {"RAB with a time", "RAB15", true},
      {"RAE with a time", "RAB05E30", true},
      {"RAE with a time", "RAE", false},
      {"CB", "CB", true},
      {"CB", "CB NE", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.remark) + " | " + c.code);
    const auto remark = CoreIndex(c.remark);
    ASSERT_TRUE(remark);
    EXPECT_EQ(ktw52data::IsCoreRemark(*remark, c.code), c.asks);
  }
}

TEST(CoreContentTest, EachCodeFallsInItsGlossaryGroup) {
  struct Case {
    const char* code;
    const char* group;  // null: no group
  };
  const Case kCases[] = {
      {"AO2", "station type and report markers"},
      {"FIRST", "station type and report markers"},
      {"$", "sensor status and maintenance"},
      {"SLPNO", "sensor status and maintenance"},
      {"VISNO RWY06", "sensor status and maintenance"},
      {"PK WND 34050/38", "wind"},
      {"WSHFT 30 FROPA", "wind"},
      {"FROPA", "wind"},
      {"TWR VIS 1 1/2", "visibility"},
      {"VIS 1/2V2", "visibility"},
      {"VIS", "location, movement and other words"},
      {"LTG DSNT W", "lightning and thunderstorm"},
      {"OCNL LTGICCG", "lightning and thunderstorm"},
      {"LTGCG DSNT SW", "lightning and thunderstorm"},
      {"LTGIC", "location, movement and other words"},
      {"OCNL", "location, movement and other words"},
      {"TSB0159E30", "lightning and thunderstorm"},
      {"TS SE MOV NE", "lightning and thunderstorm"},
      {"VCTS", "lightning and thunderstorm"},
      {"TS", "weather codes"},
      {"TSRA", "weather codes"},
      {"TSNO", "sensor status and maintenance"},
      {"RAB05E30SNB20E55", "precipitation and other weather"},
      {"FZRAB", "precipitation and other weather"},
      {"VIRGA DSNT E", "precipitation and other weather"},
      {"GR 1 3/4", "precipitation and other weather"},
      {"GR", "weather codes"},
      {"+FC", "precipitation and other weather"},
      {"+", "weather codes"},
      {"CB DSNT N MOV E", "clouds and sky"},
      {"CIG 005V010", "clouds and sky"},
      {"CIG", "location, movement and other words"},
      {"PRESFR", "pressure"},
      {"SLPppp", "coded groups"},
      {"SLP982", "coded groups"},
      {"T01720139", "coded groups"},
      {"401120084", "coded groups"},
      {"4/021", "coded groups"},
      {"52018", "coded groups"},
      {"VC", "location, movement and other words"},
      {"DSNT NW", nullptr},
      {"SNOW", nullptr},
      {"59018", nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    const auto group = ktw52data::GroupOf(c.code);
    if (c.group == nullptr) {
      EXPECT_FALSE(group);
      continue;
    }
    ASSERT_TRUE(group);
    EXPECT_EQ(Groups()[*group].name, c.group);
    // No code may count for two groups.
    for (std::size_t other = *group + 1; other < Groups().size(); ++other) {
      EXPECT_FALSE(ktw52data::IsInGroup(other, c.code)) << Groups()[other].name;
    }
  }
}

}  // namespace
