// The question set the build ships, as the quiz reads it: it asks every core
// remark and every kind, every code is one group the reader reads, it holds
// at least 250 questions, each in exactly one group, its mix teaches, its
// values are spread as in real reports, and it is made by the drill command.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CoreContent.h"
#include "LoadedFile.h"
#include "QuizRules.h"
#include "Remarks.h"
#include "SetMix.h"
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

// The set teaches with the mix of the drill, and each kind it holds 100 lines
// of is spread as real reports spread it, within a total-variation distance
// of 0.25 (a set of this size gives each kind a few hundred lines at most).
TEST(ShippedContentTest, TheMixTeachesAndEachKindIsSpreadAsInRealReports) {
  const std::vector<std::string> codes = ShippedCodes();
  set_mix::ExpectTheMixTeaches(codes);
  for (const auto& [feature, distance] : set_mix::ExpectSpreadAsInRealReports(codes, 0.25, 100)) {
    RecordProperty(feature, std::to_string(distance));
  }
}

// The remarks a learner must have met, each asked by one line at least:
// a code of the kind that matches the whole pattern.
TEST(ShippedContentTest, EveryRemarkALearnerMustMeetIsAsked) {
  struct Case {
    const char* kind;
    const char* codes;
  };
  const Case kCases[] = {
      {"station type", "AO1"},
      {"station type", "AO2"},
      {"station type", "A01"},
      {"station type", "A02"},
      {"station type", "AO2A"},
      {"peak wind", "PK WND"},
      {"peak wind", "PK WND .*"},
      {"wind shift", "WSHFT .*"},
      {"frontal passage", "FROPA"},
      {"tower or surface visibility", "TWR VIS .*"},
      {"tower or surface visibility", "SFC VIS .*"},
      {"cloud or weather and where it is", "VIRGA"},
      {"cloud or weather and where it is", "CB"},
      {"cloud or weather and where it is", "TCU"},
      {"lightning", ".*LTG.*"},
      {"pressure rising or falling rapidly", "PRESRR"},
      {"pressure rising or falling rapidly", "PRESFR"},
      {"sensor status", "SLPNO"},
      {"sensor status", "RVRNO"},
      {"sensor status", "PWINO"},
      {"sensor status", "PNO"},
      {"sensor status", "FZRANO"},
      {"sensor status", "TSNO"},
      {"sensor status", "VISNO"},
      {"sensor status", "CHINO"},
      {"sensor status", "\\$"},
      {"ceiling", "CIG \\d{3}V\\d{3}"},
      {"visibility", "VIS .+V.+"},
      {"hourly precipitation", "P0000"},
      {"3 or 6 hour precipitation", "60000"},
      {"3 or 6 hour precipitation", "6////"},
      {"snow depth", "4/\\d{3}"},
      {"ice accretion", "I[136]\\d{3}"},
      {"hailstones", "GR .*"},
      {"snow increasing rapidly", "SNINCR .*"},
      {"obscuration", ".*"},
      {"cloud or weather and where it is", "FU"},
      {"cloud or weather and where it is", "HZ"},
      {"cloud or weather and where it is", "BR"},
  };
  const std::vector<std::string> codes = ShippedCodes();
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.kind) + " | " + c.codes);
    const std::regex pattern(c.codes);
    const Remarks::TKind* kind = Remarks::KindNamed(c.kind);
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [&](const std::string& code) {
      return set_mix::KindOf(code) == kind && std::regex_match(code, pattern);
    }));
  }
}

// Every kind the reader reads is asked, but for those whose groups cannot
// fit the labels.
TEST(ShippedContentTest, EveryKindIsAsked) {
  std::set<const Remarks::TKind*> asked;
  for (const std::string& code : ShippedCodes()) asked.insert(set_mix::KindOf(code));
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    EXPECT_TRUE(asked.contains(&kind)) << kind.name;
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

// The quiz draws at random, never the same line twice in a row, nor the
// same code while another line has another: in 100 draws a player meets at
// least 85 different codes on average, so that a learner reads each value
// by its rule, not by knowing the code. A code may stand on several lines,
// as a trace does.
TEST(ShippedContentTest, AHundredDrawsMeetAtLeastEightyFiveCodes) {
  const std::vector<std::string> codes = ShippedCodes();
  const std::size_t lines = codes.size();
  std::mt19937 engine(7);
  constexpr int kPlays = 2000;
  double met = 0;
  for (int play = 0; play < kPlays; ++play) {
    std::set<std::string> drawn;
    std::size_t last = lines;
    for (int draw = 0; draw < 100; ++draw) {
      std::size_t next;
      do {
        next = engine() % lines;
      } while (next == last || (last < lines && codes[next] == codes[last]));
      drawn.insert(codes[next]);
      last = next;
    }
    met += static_cast<double>(drawn.size());
  }
  RecordProperty("codes_in_100_draws", std::to_string(met / kPlays));
  EXPECT_GE(met / kPlays, 85.0);
}

}  // namespace
