// The question set the build ships, as the quiz reads it: it asks every core
// remark, every code is one group the reader reads, it holds at least 250
// questions, keeps each group at a quarter of the
// set or less, and puts each code in exactly one group.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CoreContent.h"
#include "LoadedFile.h"
#include "QuizRules.h"
#include "Remarks.h"

namespace {

using ktw52data::CoreRemarks;
using ktw52data::Groups;

std::vector<std::string> ShippedCodes() {
  const ktw52data::TLoadedFile load = ktw52data::LoadLineFile(KTW52_DATA_DIR "/QSet.bin");
  EXPECT_FALSE(load.error) << "QSet.bin does not load";
  std::vector<std::string> codes;
  for (const std::string& line : load.store.Lines()) {
    codes.emplace_back(QuizRules::SplitQuestionLine(line).question);
  }
  return codes;
}

TEST(ShippedContentTest, EveryCoreRemarkIsAsked) {
  const std::vector<std::string> codes = ShippedCodes();
  for (std::size_t remark = 0; remark < CoreRemarks().size(); ++remark) {
    const auto asks = [remark](const std::string& code) {
      return ktw52data::IsCoreRemark(remark, code);
    };
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), asks))
        << "no question asks the core remark " << CoreRemarks()[remark].name;
  }
}

// A change of the reader that stops reading a shipped code, or splits it in
// several groups, would leave the set teaching what the reader no longer
// says; check only notes such a code, so it fails here.
TEST(ShippedContentTest, EveryCodeIsOneGroupTheReaderReads) {
  for (const std::string& code : ShippedCodes()) {
    SCOPED_TRACE(code);
    const std::vector<Remarks::TGroup> groups = Remarks::Read(code);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].text, code);
    EXPECT_NE(groups[0].reading, Remarks::kUnread);
  }
}

TEST(ShippedContentTest, AtLeast250Questions) { EXPECT_GE(ShippedCodes().size(), 250u); }

TEST(ShippedContentTest, EachCodeBelongsToExactlyOneGroup) {
  for (const std::string& code : ShippedCodes()) {
    std::vector<std::string_view> groups;
    for (std::size_t group = 0; group < Groups().size(); ++group) {
      if (ktw52data::IsInGroup(group, code)) groups.push_back(Groups()[group].name);
    }
    EXPECT_EQ(groups.size(), 1u) << "\"" << code << "\" falls in " << groups.size()
                                 << " groups; each code needs exactly one";
  }
}

// Every group is asked, and none takes more than a quarter of the set: the
// temperature and pressure groups of nearly every report take the most.
TEST(ShippedContentTest, EachGroupHoldsSomeQuestionsAndAtMostAQuarter) {
  const std::vector<std::string> codes = ShippedCodes();
  for (std::size_t group = 0; group < Groups().size(); ++group) {
    SCOPED_TRACE(std::string(Groups()[group].name));
    const auto count = static_cast<std::size_t>(std::count_if(
        codes.begin(), codes.end(),
        [group](const std::string& code) { return ktw52data::GroupOf(code) == group; }));
    EXPECT_GT(count, 0u);
    EXPECT_LE(count * 4, codes.size()) << count << " of " << codes.size() << " questions";
  }
}

}  // namespace
