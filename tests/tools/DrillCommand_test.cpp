// Tests of ktw52-data drill as a user runs it: generated sets held to the
// reader, the label widths and the shares of real reports; sets made from a
// file of reports; the usage and exit statuses; and the memory a large input
// of reports takes.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "QuizRules.h"
#include "RealShares.h"
#include "Remarks.h"
#include "SetMix.h"
#include "ToolFixture.h"
#include "ToolProcess.h"

namespace {

using Lines = std::vector<std::string>;
using set_mix::ExpectTheMixTeaches;
using set_mix::MixOf;
using set_mix::TMix;

const std::string kSampleReports = KTW52_SOURCE_DIR "/tests/tools/reports/sample-reports.txt";

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TQuestion {
  std::string code;
  std::string answer;
};

TQuestion Split(const std::string& line) {
  const std::size_t slash = line.find('\\');
  if (slash == std::string::npos) return {line, ""};
  return {line.substr(0, slash), line.substr(slash + 1)};
}

// The one group the reader reads code as, or nothing when it reads it as
// several, or as a group whose words are not the code's.
std::optional<Remarks::TGroup> OneGroup(const std::string& code) {
  std::vector<Remarks::TGroup> groups = Remarks::Read(code);
  if (groups.size() != 1 || groups[0].text != code) return std::nullopt;
  return groups[0];
}

const Remarks::TKind* KindOf(const std::string& code) {
  const auto group = OneGroup(code);
  return group ? group->kind : nullptr;
}

// Whether a group can be a question of a set of line_count lines: the reader
// reads it, its code holds no backslash and fits the question label, and its
// answer fits beside the index.
bool Fits(const Remarks::TGroup& group, std::size_t line_count) {
  return group.reading != Remarks::kUnread && group.text.find('\\') == std::string::npos &&
         group.text.size() <= QuizRules::kMaxCodeLength &&
         QuizRules::AnswerWidth(group.reading) <= QuizRules::AnswerRoom(line_count);
}

TProcess Generate(std::size_t count, std::uint64_t seed) {
  return RunTool({"drill", "--generate", std::to_string(count), "--seed", std::to_string(seed)});
}

// A set the tool generated, line by line, with the kind each code reads as.
struct TGeneratedSet {
  Lines lines;
  std::vector<TQuestion> questions;
  std::map<const Remarks::TKind*, Lines> codes_of_kind;
};

TGeneratedSet GeneratedSet(std::size_t count, std::uint64_t seed) {
  const TProcess run = Generate(count, seed);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  TGeneratedSet set;
  set.lines = SplitLines(run.out);
  for (const std::string& line : set.lines) {
    TQuestion question = Split(line);
    set.codes_of_kind[KindOf(question.code)].push_back(question.code);
    set.questions.push_back(std::move(question));
  }
  return set;
}

TEST(DrillGenerateTest, EveryLineIsAFittingQuestionOfItsCodesReading) {
  struct Case {
    std::size_t count;
    std::uint64_t seed;
  };
  for (const Case& c :
       {Case{2, 5}, Case{20, 5}, Case{60, 11}, Case{200, 1}, Case{1500, 3}, Case{30000, 7}}) {
    SCOPED_TRACE(c.count);
    const TGeneratedSet set = GeneratedSet(c.count, c.seed);
    EXPECT_EQ(set.lines.size(), c.count);
    for (const TQuestion& question : set.questions) {
      SCOPED_TRACE(question.code);
      const auto group = OneGroup(question.code);
      ASSERT_TRUE(group) << "not read as one group";
      EXPECT_EQ(question.answer, group->reading);
      EXPECT_TRUE(Fits(*group, c.count));
    }
  }
}

// Where values repeat, codes do: a trace is the commonest hourly amount.
TEST(DrillGenerateTest, CodesRepeatAsTheirValuesDo) {
  const TGeneratedSet set = GeneratedSet(20000, 4);
  const Lines& hourly = set.codes_of_kind.at(Remarks::KindNamed("hourly precipitation"));
  const auto traces = std::count(hourly.begin(), hourly.end(), "P0000");
  EXPECT_GT(static_cast<double>(traces), 0.35 * static_cast<double>(hourly.size()));
}

TEST(DrillGenerateTest, TheSameSeedGivesTheSameSetAndAnotherSeedAnother) {
  for (const std::size_t count : {std::size_t{200}, std::size_t{1500}}) {
    SCOPED_TRACE(count);
    const TProcess first = Generate(count, 3);
    const TProcess again = Generate(count, 3);
    const TProcess other = Generate(count, 4);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_NE(other.out, first.out);
  }
  // Without a seed, the system's entropy gives each run its own.
  const TProcess unseeded = RunTool({"drill", "--generate", "1500"});
  const TProcess unseeded_again = RunTool({"drill", "--generate", "1500"});
  EXPECT_EQ(unseeded.code, 0) << unseeded.err;
  EXPECT_EQ(SplitLines(unseeded.out).size(), 1500u);
  EXPECT_NE(unseeded.out, unseeded_again.out);
}

Lines CodesOf(const TGeneratedSet& set) {
  Lines codes;
  for (const TQuestion& question : set.questions) codes.push_back(question.code);
  return codes;
}

TEST(DrillGenerateTest, LargeSetsKeepTheMixThatTeaches) {
  for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}}) {
    SCOPED_TRACE(seed);
    ExpectTheMixTeaches(CodesOf(GeneratedSet(20000, seed)));
  }
  ExpectTheMixTeaches(CodesOf(GeneratedSet(2000, 9)));
}

// A small set is mostly lines with values, each without values at most once,
// wherever its lines fall.
TEST(DrillGenerateTest, SmallSetsAreMostlyLinesWithValues) {
  for (const std::size_t count : {std::size_t{20}, std::size_t{60}, std::size_t{99}}) {
    SCOPED_TRACE(count);
    const TMix mix = MixOf(CodesOf(GeneratedSet(count, 6)));
    EXPECT_GE(mix.frequent_lines + mix.rarer_lines, count * 8 / 10);
    EXPECT_LE(mix.most_of_one_code_without_values, 1u);
  }
}

// Each kind's groups in a set of 20,000 lines are spread as real reports
// spread them: every feature of a frequent kind within a total-variation
// distance of 0.15 of the real shares.
TEST(DrillGenerateTest, EachKindsValuesAreSpreadAsInRealReports) {
  for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}}) {
    SCOPED_TRACE(seed);
    for (const auto& [feature, distance] :
         set_mix::ExpectSpreadAsInRealReports(CodesOf(GeneratedSet(20000, seed)), 0.15, 1)) {
      ::testing::Test::RecordProperty(feature + " " + std::to_string(seed),
                                      std::to_string(distance));
    }
  }
}

class DrillTest : public ToolTest {
 protected:
  // Runs drill with standard input from the file at path.
  TProcess DrillInput(const std::string& path, const Lines& args = {"drill"}) {
    return RunTool(args, [path] { dup2(open(path.c_str(), O_RDONLY), STDIN_FILENO); });
  }

  // Packs the question source and checks it against the captions the build
  // ships; the check's run.
  TProcess PackAndCheck(const std::string& source) {
    const std::string source_path = WriteFile("questions.txt", source);
    const std::string packed = PathOf("QSet.bin");
    const TProcess pack = RunTool({"pack", source_path, packed});
    EXPECT_EQ(pack.code, 0) << pack.err;
    return RunTool({"check", packed, KTW52_DATA_DIR "/ButtonText.bin"});
  }
};

TEST_F(DrillTest, AGeneratedSetPacksAndPassesTheCheckWithTheShippedCaptions) {
  const TProcess drill = RunTool({"drill", "--generate", "1500", "--seed", "3"});
  ASSERT_EQ(drill.code, 0) << drill.err;
  const TProcess check = PackAndCheck(drill.out);
  EXPECT_EQ(check.code, 0) << check.out << check.err;
}

// The questions the reports of the file should give: one for each different
// group read that fits, in the order met.
Lines ExpectedQuestions(const std::string& reports) {
  std::vector<Remarks::TGroup> groups;
  std::set<std::string> codes;
  for (const std::string& report : SplitLines(reports)) {
    Remarks::ReadEach(report, [&](const Remarks::TGroup& group) {
      if (Fits(group, 1) && codes.insert(group.text).second) groups.push_back(group);
    });
  }
  Lines lines;
  for (const Remarks::TGroup& group : groups) {
    if (Fits(group, groups.size())) lines.push_back(group.text + "\\" + group.reading);
  }
  return lines;
}

TEST_F(DrillTest, ReportsGiveOneQuestionForEachDifferentGroupInTheOrderMet) {
  const std::string reports = ReadTextFile(kSampleReports);
  ASSERT_FALSE(reports.empty()) << kSampleReports;
  const TProcess run = DrillInput(kSampleReports);
  EXPECT_EQ(run.code, 0) << run.err;
  const Lines lines = SplitLines(run.out);
  EXPECT_EQ(lines, ExpectedQuestions(reports));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "AO2\\automated station with precipitation discriminator");
  // The "=" that ends a report does not stay on its last group.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "70012\\24 hour precipitation 0.12 inches"),
            lines.end());
  // Each word the reader does not read is told each time it comes, and a
  // code too long for the label once.
  const std::string unread = "\": left out: the reader does not read it\n";
  EXPECT_EQ(run.err, "ktw52-data drill: \"VIA" + unread + "ktw52-data drill: \"AUTODIAL" + unread +
                         "ktw52-data drill: \"RAE1205UPB1205SNB1236\": left out: the code has 21 "
                         "characters; the question label shows 18\n" +
                         "ktw52-data drill: \"VIA" + unread + "ktw52-data drill: \"AUTODIAL" +
                         unread);
}

TEST_F(DrillTest, QuestionsOfReportsPackAndPassTheCheckWithTheShippedCaptions) {
  const TProcess drill = DrillInput(kSampleReports);
  ASSERT_EQ(drill.code, 0) << drill.err;
  const TProcess check = PackAndCheck(drill.out);
  EXPECT_EQ(check.code, 0) << check.out << check.err;
}

TEST_F(DrillTest, AReportWithoutRemarksAddsNothing) {
  const std::string without_remarks = "METAR KCLE 171851Z 24010KT 10SM FEW050 25/14 A3000";
  const std::string reports = ReadTextFile(kSampleReports);
  ASSERT_NE(reports.find(without_remarks), std::string::npos);
  std::string others;
  for (const std::string& report : SplitLines(reports)) {
    if (report != without_remarks) others += report + "\n";
  }
  const TProcess all = DrillInput(kSampleReports);
  const TProcess without = DrillInput(WriteFile("others.txt", others));
  EXPECT_EQ(all.code, 0) << all.err;
  EXPECT_EQ(all.out, without.out);
  EXPECT_EQ(all.err, without.err);
  const TProcess alone = DrillInput(WriteFile("alone.txt", without_remarks + "\n"));
  EXPECT_EQ(alone.code, 1);
  EXPECT_EQ(alone.out, "");
}

TEST_F(DrillTest, AReportAsArgumentsGivesTheQuestionsItGivesOnStandardInput) {
  for (const std::string& report : SplitLines(ReadTextFile(kSampleReports))) {
    SCOPED_TRACE(report);
    Lines args = {"drill"};
    for (const std::string_view word : Remarks::Words(report)) args.emplace_back(word);
    const TProcess from_arguments = RunTool(args);
    const TProcess from_input = DrillInput(WriteFile("report.txt", report + "\n"));
    EXPECT_EQ(from_arguments.code, from_input.code);
    EXPECT_EQ(from_arguments.out, from_input.out);
    EXPECT_EQ(from_arguments.err, from_input.err);
  }
}

// 0 with questions; 1 when none is left or the set cannot fit in the file
// the quiz reads; 2 for bad usage and an input or output that fails. Only a
// 0 comes with anything on standard output.
TEST_F(DrillTest, ExitStatusSaysWhetherASetWasWritten) {
  const std::string folder = PathOf("folder");
  std::filesystem::create_directory(folder);
  const std::string reports = WriteFile("reports.txt", "RMK AO2 SLP982\n");
  const std::string full_device = "cannot write standard output";
  struct Case {
    const char* name;
    Lines args;
    std::string input;  // the file on standard input, or none
    bool to_full_device;
    int code;
    std::string err_holds;
  };
  const Case kCases[] = {
      {"an unknown option", {"drill", "--bogus"}, "", false, 2, "--bogus"},
      {"an unknown option after report words", {"drill", "AO2", "--bogus"}, "", false, 2, ""},
      {"--generate without a number", {"drill", "--generate"}, "", false, 2, "--generate"},
      {"--generate 0", {"drill", "--generate", "0"}, "", false, 2, "--generate"},
      {"--generate x", {"drill", "--generate", "x"}, "", false, 2, "--generate"},
      {"--generate -5", {"drill", "--generate", "-5"}, "", false, 2, "--generate"},
      {"--generate with reports", {"drill", "--generate", "5", "RMK", "AO2"}, "", false, 2, ""},
      {"--generate with reports before it", {"drill", "AO2", "--generate", "5"}, "", false, 2, ""},
      {"--seed without --generate", {"drill", "--seed", "4"}, "", false, 2, "--seed"},
      {"--seed without --generate, with reports",
       {"drill", "AO2", "--seed", "4"},
       "",
       false,
       2,
       ""},
      {"--seed that is not a number",
       {"drill", "--generate", "5", "--seed", "x"},
       "",
       false,
       2,
       "--seed"},
      {"a set too large for the file the quiz reads",
       {"drill", "--generate", "99999999"},
       "",
       false,
       2,
       "16 MiB"},
      {"a set of one line, which has no question after its header",
       {"drill", "--generate", "1"},
       "",
       false,
       1,
       "2 lines or more"},
      {"a set that would pack past the file the quiz reads",
       {"drill", "--generate", "1000000", "--seed", "1"},
       "",
       false,
       1,
       "would pack past the 16 MiB"},
      {"reports with nothing readable", {"drill", "VIA", "AUTODIAL"}, "", false, 1, ""},
      // A set's first line is its header, and a file needs a line after it.
      {"reports with one readable group", {"drill", "RMK", "AO2"}, "", false, 1, "needs two"},
      {"reports with one readable group among others",
       {"drill", "RMK", "AO2", "VIA", "AO2"},
       "",
       false,
       1,
       "needs two"},
      {"standard input with nothing readable",
       {"drill"},
       WriteFile("unread.txt", "VIA AUTODIAL\n\n"),
       false,
       1,
       ""},
      {"empty standard input", {"drill"}, WriteFile("empty.txt", ""), false, 1, ""},
      {"a generated set to a full device",
       {"drill", "--generate", "10", "--seed", "1"},
       "",
       true,
       2,
       full_device},
      {"questions of reports to a full device", {"drill"}, reports, true, 2, full_device},
      {"standard input that cannot be read", {"drill"}, folder, false, 2, "standard input"},
      {"a word with one dash is report text",
       {"drill", "KXYZ", "171853Z", "-RA", "RMK", "AO2", "SLP982"},
       "",
       false,
       0,
       ""},
      {"a lone - reads standard input", {"drill", "-"}, reports, false, 0, ""},
      {"-- ends the options", {"drill", "--", "AO2", "SLP982"}, "", false, 0, ""},
      {"the value after =", {"drill", "--generate=3", "--seed=1"}, "", false, 0, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool(c.args, [&c] {
      if (!c.input.empty()) dup2(open(c.input.c_str(), O_RDONLY), STDIN_FILENO);
      if (c.to_full_device) dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    });
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(run.out.empty(), c.code != 0) << run.out;
    EXPECT_NE(run.err.find(c.err_holds), std::string::npos) << run.err;
    if (c.code != 0) {
      EXPECT_NE(run.err, "");
    }
  }
}

// Whatever drill writes, pack takes; a set pack would refuse is not
// written, and drill says why.
TEST_F(DrillTest, WhatDrillWritesPackTakes) {
  const Lines kRuns[] = {
      {"drill", "RMK", "AO2"},
      {"drill", "RMK", "AO2", "VIA"},
      {"drill", "RMK", "AO2", "SLP982"},
      {"drill", "--generate", "2", "--seed", "1"},
  };
  for (const Lines& args : kRuns) {
    SCOPED_TRACE(args.back());
    const TProcess drill = RunTool(args);
    if (drill.code != 0) {
      EXPECT_EQ(drill.code, 1);
      EXPECT_EQ(drill.out, "");
      EXPECT_NE(drill.err, "");
      continue;
    }
    const TProcess pack = RunTool({"pack", WriteFile("set.txt", drill.out), PathOf("QSet.bin")});
    EXPECT_EQ(pack.code, 0) << pack.err;
  }
}

// A count of more lines than the shortest line drill writes, packed, lets
// fit in the 16 MiB the quiz reads is bad usage, told before a line is drawn
// however large the count: none runs away.
TEST_F(DrillTest, ACountThatCannotFitIsRefusedAtOnce) {
  // The shortest lines drill writes, as the fixed groups and a large set of
  // drawn ones show them: each character packs to a byte at least, and the
  // line end to two.
  std::size_t shortest = SIZE_MAX;
  for (const std::string& line : GeneratedSet(30000, 7).lines) {
    shortest = std::min(shortest, line.size());
  }
  const std::size_t most_lines = (std::size_t{16} << 20) / (shortest + 2);
  const std::string kCounts[] = {
      std::to_string(most_lines + 1), "2097152", "99999999",
      "2305843009213693952",  // times 8, it wraps to 0
      "9999999999999999999",  // the largest the option takes
  };
  for (const std::string& count : kCounts) {
    SCOPED_TRACE(count);
    TToolProcess tool({"drill", "--generate", count});
    const TProcess run = tool.Wait(std::chrono::seconds(5));
    EXPECT_FALSE(run.signaled) << "ran on";
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "ktw52-data: --generate " + count + ": a set of more than " +
                           std::to_string(most_lines) +
                           " lines cannot fit in the 16 MiB the quiz reads\nusage: ktw52-data "
                           "drill [--generate COUNT [--seed N]] [REPORT...]\n");
  }
}

// The README's recipe for a learner's own reports, run as written: a drill
// that fails never reaches pack, so the QSet.bin the learner had stays.
TEST_F(DrillTest, TheReadmesRecipePacksOnlyAfterADrillThatSucceeded) {
  std::string recipe;
  for (const std::string& line : SplitLines(ReadTextFile(KTW52_SOURCE_DIR "/README.md"))) {
    if (line.find("ktw52-data drill < today.txt") != std::string::npos) recipe = line;
  }
  ASSERT_NE(recipe.find("> today-set.txt && ktw52-data pack today-set.txt QSet.bin"),
            std::string::npos)
      << recipe;
  const std::string bin = PathOf("bin");
  std::filesystem::create_directory(bin);
  std::filesystem::create_symlink(KTW52_DATA_TOOL, bin + "/ktw52-data");
  struct Case {
    const char* name;
    std::string reports;
    bool packed;
  };
  const Case kCases[] = {
      {"reports that make a set", "RMK AO2 SLP982\n", true},
      {"reports with one readable group", "RMK AO2\n", false},
      {"reports with none", "RMK VIA\n", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteFile("today.txt", c.reports);
    WriteFile("QSet.bin", "the learner's set");
    const std::string command = "cd '" + PathOf("") + "' && PATH='" + bin + "':\"$PATH\" sh -c '" +
                                recipe + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status == 0, c.packed) << status;
    if (c.packed) {
      EXPECT_EQ(RunTool({"unpack", PathOf("QSet.bin")}).out,
                "AO2\\automated station with precipitation discriminator\n"
                "SLP982\\sea level pressure 998.2 hectopascals\n");
    } else {
      EXPECT_EQ(ReadFile("QSet.bin"), "the learner's set");
    }
  }
}

// A count whose set would pack past what the quiz reads is refused when the
// lines drawn reach the bound, never after a draw of them all, holding no
// more than the 16 MiB of source the bound allows.
TEST_F(DrillTest, ASetPastTheBoundStopsThereInBoundedMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's runtime takes more than that";
  constexpr long kBoundKib = 48 * 1024;
  TToolProcess tool({"drill", "--generate", "1800000", "--seed", "1"}, {}, TPeak::kMeasured);
  const TProcess run = tool.Wait(std::chrono::minutes(1));
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_EQ(run.out, "");
  ASSERT_TRUE(run.peak_kib) << "no peak measured";
  EXPECT_LT(*run.peak_kib, kBoundKib) << "peak " << *run.peak_kib << " KiB";
  RecordProperty("peak_kib", std::to_string(*run.peak_kib));
}

// "-RA" in the report's body is skipped as the body is; in its remarks it is
// a group like any other.
TEST_F(DrillTest, AWordWithOneDashAmongReportWordsIsReportText) {
  const TProcess run = RunTool({"drill", "KXYZ", "171853Z", "-RA", "RMK", "AO2", "-RA"});
  EXPECT_EQ(run.code, 0) << run.err;
  const auto light_rain = OneGroup("-RA");
  ASSERT_TRUE(light_rain);
  ASSERT_NE(light_rain->reading, Remarks::kUnread);
  EXPECT_EQ(run.out, "AO2\\automated station with precipitation discriminator\n-RA\\" +
                         light_rain->reading + "\n");
  EXPECT_EQ(run.err, "");
}

// 100 MB of reports whose groups mostly repeat, with more distinct groups
// among them than the largest set the quiz reads holds: what is kept stays
// within that set, so the whole run fits in a few times its 16 MiB. The
// sanitizer's runtime alone takes more than the bound.
TEST_F(DrillTest, AHundredMegabytesOfReportsAreDrilledInBoundedMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's runtime takes more than that";
  constexpr long kBoundKib = 64 * 1024;
  constexpr std::size_t kInputBytes = 100'000'000;
  // More distinct hourly temperatures than 16 MiB of questions hold.
  constexpr int kDistinctTemperatures = 300'000;
  const std::string input_path = PathOf("many-reports.txt");
  {
    std::ofstream input(input_path, std::ios::binary);
    char temperature[16];
    for (std::size_t bytes = 0, i = 0; bytes < kInputBytes; ++i) {
      const int distinct = static_cast<int>(i % kDistinctTemperatures);
      std::snprintf(temperature, sizeof temperature, "T0%03d0%03d", distinct % 1000,
                    distinct / 1000);
      const std::string report = "METAR KXYZ 171853Z 22014KT 10SM FEW045 29/19 A2992 RMK AO2 SLP" +
                                 std::to_string(100 + i % 800) + " " + temperature +
                                 " 10294 20239 58003 PK WND 22028/1812 TSNO $\n";
      input << report;
      bytes += report.size();
    }
  }
  const std::string err_path = PathOf("drill-errors.txt");
  TToolProcess tool(
      {"drill"},
      [&] {
        dup2(open(input_path.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
      },
      TPeak::kMeasured);
  const TProcess run = tool.Wait(std::chrono::minutes(5));
  EXPECT_FALSE(run.signaled) << "signal " << run.code;
  EXPECT_EQ(run.code, 0);
  const Lines lines = SplitLines(run.out);
  EXPECT_GT(lines.size(), 1000u);
  EXPECT_LE(run.out.size(), std::size_t{16} << 20);
  std::unordered_set<std::string> codes;
  for (const std::string& line : lines) codes.insert(Split(line).code);
  EXPECT_EQ(codes.size(), lines.size()) << "some code comes twice";
  EXPECT_NE(ReadFile("drill-errors.txt").find("left out: the set is full"), std::string::npos);
  ASSERT_TRUE(run.peak_kib) << "no peak measured";
  EXPECT_LT(*run.peak_kib, kBoundKib) << "peak " << *run.peak_kib << " KiB";
  RecordProperty("peak_kib", std::to_string(*run.peak_kib));
}

}  // namespace
