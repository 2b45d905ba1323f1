// Tests of ktw52-data captions: for a candidate caption set it tells which
// core remarks and questions the buttons build, the words the rest need, what
// each caption builds, and the share of each group.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ToolFixture.h"

namespace {

using Lines = std::vector<std::string>;

std::string Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// Two core remarks (AO2, a peak wind), two questions that are none, and a
// line without a backslash, which asks nothing.
const Lines kQuestions = {
    "AO2\\automated station with precipitation discriminator",
    "PK WND 25030/16\\peak wind 250 at 30",
    "FROPA\\frontal passage",
    "VIS NE 2\\visibility northeast 2",
    "no backslash",
};

class CaptionsTest : public ToolTest {
 protected:
  TRun Captions(const Lines& captions) {
    return Run(ktw52data::Captions, {WriteFile("questions.txt", Text(kQuestions)),
                                     WriteFile("captions.txt", Text(captions))});
  }
};

TEST_F(CaptionsTest, ReportsWhatTheCandidateBuildsAndWhatTheRestNeed) {
  const auto run = Captions({"automated", "station", "with", "precipitation", "discriminator",
                             "peak", "wind", "at", "visibility", "unused"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string expected[] = {
      "note: 10 captions for 56 buttons\n",
      "core remarks built: 2 of ",
      "  $: not asked\n",
      "questions built: 3 of 4 (75.0 %)\n"
      "  source line 3, FROPA: typed frontal, passage\n",
      // The cheapest caption first: unused builds nothing, visibility no
      // core remark, the others one core remark each, in word order.
      "captions by what they build (core remarks, questions), fewest first:\n"
      "  unused: 0, 0\n"
      "  visibility: 0, 1\n"
      "  at: 1, 1\n",
      "typed words by what a caption of their own would build (core remarks, questions; "
      "questions that need it):\n"
      "  passage: 0, 0; 1\n"
      "  frontal: 0, 0; 1\n",
      "  station type: 1, 1, 25.0 %\n",
      "  wind: 2, 1, 50.0 %\n",
      "  visibility, ceiling and sky: 1, 1, 25.0 %\n",
  };
  for (const std::string& part : expected) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part << "\nin:\n" << run.out;
  }
}

TEST_F(CaptionsTest, ACoreRemarkThatNeedsAWordShowsIt) {
  const auto run = Captions({"automated", "station", "with", "precipitation", "peak", "wind"});
  EXPECT_NE(run.out.find("  AO2: typed discriminator\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  discriminator: 1, 1; 1\n"), std::string::npos) << run.out;
}

// Only the 56 buttons of the grid bear captions.
TEST_F(CaptionsTest, ACaptionPastTheGridBuildsNothing) {
  Lines captions(56, "");
  for (std::size_t i = 0; i < captions.size(); ++i)
    captions[i] = "w" + std::string(1, 'a' + i % 26) + std::string(1, 'a' + i / 26);
  captions.push_back("peak");
  captions.push_back("wind");
  const auto run = Captions(captions);
  EXPECT_NE(run.out.find("source line 2, PK WND 25030/16: typed at, peak, wind\n"),
            std::string::npos)
      << run.out;
}

TEST_F(CaptionsTest, BadUsageAndUnreadableFilesGiveStatusTwo) {
  const std::string questions = WriteFile("questions.txt", Text(kQuestions));
  EXPECT_EQ(Run(ktw52data::Captions, {questions}).exit_status, 2);
  std::filesystem::create_directory(PathOf("folder"));
  const std::string not_regular = ": not a regular file (a folder, a FIFO or a device)\n";
  struct Case {
    const char* name;
    std::string captions;
    std::string err;  // all of it
  };
  const Case kCases[] = {
      {"a missing file", PathOf("missing.txt"),
       "ktw52-data: cannot read " + PathOf("missing.txt") +
           ": No such file or directory (error 2)\n"},
      {"a folder", PathOf("folder"), "ktw52-data: cannot read " + PathOf("folder") + not_regular},
      {"a device that never ends", "/dev/zero", "ktw52-data: cannot read /dev/zero" + not_regular},
      {"a binary file", WriteFile("binary.txt", std::string("ok\nab\0cd\n", 9)),
       PathOf("binary.txt") +
           ":2:3: character 0x00 cannot stand in a body line (TAB and 32 to 126 only)\n"},
      {"a CR in the header line", WriteFile("cr.txt", "ab\r\ncd\n"),
       PathOf("cr.txt") + ":1:3: a CR cannot stand in the header line\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto run = Run(ktw52data::Captions, {questions, c.captions});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// Of a line the survey keeps what the quiz would get, so a line of any
// length costs no more than that; the words past it count for nothing.
TEST_F(CaptionsTest, OfALongLineOnlyWhatTheQuizGetsCounts) {
  const std::string long_answer = "peak wind" + std::string(5000, ' ') + "zzzz";
  const std::string questions =
      WriteFile("questions.txt", "HD\\peak\nPK WND\\" + long_answer + "\n");
  const std::string captions = WriteFile("captions.txt", "peak\nwind\n");
  const auto run = Run(ktw52data::Captions, {questions, captions});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_NE(run.out.find("questions built: 2 of 2"), std::string::npos) << run.out;
}

}  // namespace
