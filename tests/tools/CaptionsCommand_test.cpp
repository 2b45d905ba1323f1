// Tests of ktw52-data captions: for a candidate caption set it tells which
// core remarks and questions the buttons build, the words the rest need, what
// each caption builds, and the share of each group.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RuntimeErrors.h"
#include "ToolFixture.h"
#include "ToolProcess.h"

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

// A source past the largest data file the quiz reads cannot become one: it
// is refused, before a byte of it is read where its size is known, and as
// soon as it passes the bound from a pipe. One at the bound is taken.
TEST_F(CaptionsTest, ASourcePastTheLargestDataFileIsRefusedNamingTheBound) {
  constexpr std::size_t kBound = scrambled::kMaxDataFileBytes;
  const std::string captions = WriteFile("captions.txt", "peak\nwind\n");
  // Lines of 1 MiB, "peak" and blanks, the last one short enough to end the
  // source at size.
  const auto source_of = [this](const std::string& name, std::size_t size) {
    std::ofstream file(PathOf(name), std::ios::binary);
    std::size_t written = 0;
    for (const std::string header = "HD\\peak\n"; written == 0; written += header.size()) {
      file << header;
    }
    for (std::size_t line = std::size_t{1} << 20; written < size; written += line) {
      line = std::min(line, size - written);
      file << "Q\\peak" << std::string(line - 7, ' ') << '\n';
    }
    return PathOf(name);
  };
  const std::string at_bound = source_of("at-bound.txt", kBound);
  const std::string past_bound = source_of("past-bound.txt", kBound + 1);
  // Never read: its size alone refuses it.
  const std::string huge = PathOf("huge.txt");
  std::ofstream(huge) << "HD\\peak\n";
  std::filesystem::resize_file(huge, 500'000'000);
  const std::string too_large = ": larger than 16 MiB, the largest data file the quiz reads\n";
  struct Case {
    const char* name;
    Lines args;
    std::string source_for_input;  // fed through a pipe, for "-"
    int code;
    std::string err;
  };
  const Case kCases[] = {
      {"a source at the bound", {"captions", at_bound, captions}, "", 0, ""},
      {"a source a byte past it",
       {"captions", past_bound, captions},
       "",
       2,
       "ktw52-data: cannot read " + past_bound + too_large},
      {"a caption source a byte past it",
       {"captions", at_bound, past_bound},
       "",
       2,
       "ktw52-data: cannot read " + past_bound + too_large},
      {"a source of 500 MB",
       {"captions", huge, captions},
       "",
       2,
       "ktw52-data: cannot read " + huge + too_large},
      {"a pipe at the bound", {"captions", "-", captions}, at_bound, 0, ""},
      {"a pipe past it",
       {"captions", "-", captions},
       past_bound,
       2,
       "ktw52-data: cannot read standard input" + too_large},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool(c.args, [&c] {
      if (c.source_for_input.empty()) return;
      int ends[2];
      if (pipe(ends) != 0) _exit(126);
      if (fork() == 0) {
        // A writer the tool stops reading from ends by SIGPIPE.
        close(ends[0]);
        const int source = open(c.source_for_input.c_str(), O_RDONLY);
        char block[1 << 16];
        for (ssize_t n; (n = read(source, block, sizeof block)) > 0;) {
          if (write(ends[1], block, static_cast<std::size_t>(n)) != n) _exit(1);
        }
        _exit(0);
      }
      dup2(ends[0], STDIN_FILENO);
      close(ends[0]);
      close(ends[1]);
    });
    EXPECT_FALSE(run.signaled) << "signal " << run.code;
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.err, c.err);
    if (c.code == 0) {
      EXPECT_NE(run.out.find("questions built: 17 of 17 (100.0 %)"), std::string::npos) << run.out;
    }
  }
}

// 4,000,000 lines in a source within the bound: captions holds the source's
// text and a byte a question, so the run stays within 64 MiB, where a record
// per line took several GB. The sanitizer's runtime alone takes more.
TEST_F(CaptionsTest, FourMillionLinesAreSurveyedInBoundedMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's runtime takes more than that";
  constexpr long kBoundKib = 64 * 1024;
  constexpr std::size_t kLines = 4'000'000;
  {
    std::ofstream file(PathOf("questions.txt"), std::ios::binary);
    file << "HD\\b\n";
    for (std::size_t line = 1; line < kLines; ++line) file << "a\\b\n";
  }
  WriteFile("captions.txt", "b\n");
  TToolProcess tool({"captions", PathOf("questions.txt"), PathOf("captions.txt")}, {},
                    TPeak::kMeasured);
  const TProcess run = tool.Wait(std::chrono::minutes(2));
  EXPECT_FALSE(run.signaled) << "signal " << run.code;
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("questions built: 4000000 of 4000000 (100.0 %)\n"), std::string::npos)
      << run.out;
  ASSERT_TRUE(run.peak_kib) << "no peak measured";
  EXPECT_LT(*run.peak_kib, kBoundKib) << "peak " << *run.peak_kib << " KiB";
  RecordProperty("peak_kib", std::to_string(*run.peak_kib));
}

}  // namespace
