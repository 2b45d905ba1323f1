// The question set the build ships, as the quiz reads it: it asks every core
// remark, every code is one group the reader reads, it holds at least 250
// questions, each in exactly one group, its kinds with values weighted as
// real reports hold them and made by the drill command.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CoreContent.h"
#include "LoadedFile.h"
#include "QuizRules.h"
#include "Remarks.h"
#include "ToolProcess.h"

namespace {

using ktw52data::CoreRemarks;
using ktw52data::Groups;

// The drill command that made the source's lines with values, as
// data/CMakeLists.txt writes it, split at its spaces.
std::vector<std::string> ShippedDrill() {
  std::vector<std::string> args;
  std::istringstream words(KTW52_SHIPPED_DRILL);
  for (std::string word; words >> word;) args.push_back(word);
  return args;
}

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

// Every group is asked.
TEST(ShippedContentTest, EachGroupHoldsSomeQuestions) {
  const std::vector<std::string> codes = ShippedCodes();
  for (std::size_t group = 0; group < Groups().size(); ++group) {
    SCOPED_TRACE(std::string(Groups()[group].name));
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [group](const std::string& code) {
      return ktw52data::GroupOf(code) == group;
    }));
  }
}

// The kinds with values are weighted as real reports hold them: each of
// those met in one group of two hundred or more has its share of the set's
// questions with values, give or take a quarter of it (the rarer ones have
// a question or two, whatever their share).
TEST(ShippedContentTest, KindsWithValuesTakeTheirSharesOfRealReports) {
  std::map<const Remarks::TKind*, std::size_t> counts;
  std::size_t with_values = 0;
  for (const std::string& code : ShippedCodes()) {
    const std::vector<Remarks::TGroup> groups = Remarks::Read(code);
    if (groups.size() != 1 || groups[0].kind == nullptr || groups[0].kind->make == nullptr)
      continue;
    ++counts[groups[0].kind];
    ++with_values;
  }
  double total_share = 0;
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    if (kind.make != nullptr) total_share += kind.share;
  }
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    if (kind.make == nullptr || kind.share < 0.5) continue;
    SCOPED_TRACE(std::string(kind.name));
    const double expected = static_cast<double>(with_values) * kind.share / total_share;
    EXPECT_NEAR(static_cast<double>(counts[&kind]), expected, expected / 4);
  }
}

// Every line but a few hand-chosen ones at the start is what the drill
// command written beside the source makes, in its order: the groups that
// never change as the reader's tables list them, and the values drawn for
// the kinds that carry them, never typed by hand.
TEST(ShippedContentTest, TheLinesAfterTheHandChosenOnesAreTheDrillsOwn) {
  const TProcess drill = RunTool(ShippedDrill());
  ASSERT_EQ(drill.code, 0) << drill.err;
  std::vector<std::string> drilled;
  std::istringstream lines(drill.out);
  for (std::string line; std::getline(lines, line);) drilled.push_back(line);
  std::ifstream source(KTW52_SOURCE_DIR "/data/questions.txt");
  std::vector<std::string> shipped;
  for (std::string line; std::getline(source, line);) shipped.push_back(line);
  ASSERT_GE(shipped.size(), drilled.size());
  const std::vector<std::string> tail(shipped.end() - static_cast<std::ptrdiff_t>(drilled.size()),
                                      shipped.end());
  EXPECT_TRUE(tail == drilled) << "the source's last " << drilled.size()
                               << " lines are not what the drill command makes";
}

// The quiz draws at random, never the same line twice in a row: in 100
// draws a player meets at least 95 different codes on average, so that a
// learner reads each value by its rule, not by knowing the code.
TEST(ShippedContentTest, AHundredDrawsMeetAtLeastNinetyFiveCodes) {
  const std::size_t lines = ShippedCodes().size();
  std::mt19937 engine(7);
  constexpr int kPlays = 2000;
  double met = 0;
  for (int play = 0; play < kPlays; ++play) {
    std::set<std::size_t> drawn;
    std::size_t last = lines;
    for (int draw = 0; draw < 100; ++draw) {
      std::size_t next;
      do {
        next = engine() % lines;
      } while (next == last);
      drawn.insert(next);
      last = next;
    }
    met += static_cast<double>(drawn.size());
  }
  EXPECT_GE(met / kPlays, 95.0);
}

}  // namespace
