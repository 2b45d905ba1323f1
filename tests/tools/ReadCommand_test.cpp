// Tests of ktw52-data read as a user runs it: reports from the arguments or
// from standard input, the options among the words, the printed groups, the
// exit status, hostile input and the memory a line of any length takes.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Remarks.h"
#include "ToolFixture.h"
#include "ToolProcess.h"

namespace {

using Lines = std::vector<std::string>;

// Readings that stay as they are while others are reworded.
const std::string kAo2 = "automated station with precipitation discriminator";
const std::string kSlp982 = "sea level pressure 998.2 hectopascals";
const std::string kSlp982Why = "982 is 500 or more, so 9 goes before it; the last digit is tenths";
const std::string kTsno = "thunderstorm information not available";
const std::string kDollar = "maintenance check indicator";
const std::string kReadUsage = "usage: ktw52-data read [--why] [REPORT...]\n";

class ReadTest : public ToolTest {
 protected:
  // Runs read with standard input from a file holding input.
  TProcess ReadInput(const std::string& input, const Lines& args = {"read"}) {
    const std::string path = WriteFile("reports.txt", input);
    return RunTool(args, [path] { dup2(open(path.c_str(), O_RDONLY), STDIN_FILENO); });
  }
};

TEST_F(ReadTest, ArgumentsAreOneReportWordsWithADashIncluded) {
  const TProcess run =
      RunTool({"read", "KXYZ", "171853Z", "-RA", "22/14", "RMK", "AO2", "SLP982 TSNO", "$"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "AO2\t" + kAo2 + "\nSLP982\t" + kSlp982 + "\nTSNO\t" + kTsno + "\n$\t" +
                         kDollar + "\n\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(ReadTest, EachLineOfStandardInputIsAReport) {
  struct Case {
    const char* name;
    std::string input;
    Lines args;
    std::string out;
    int code;
  };
  const Case kCases[] = {
      {"two reports, CR LF and a last line without its end",
       "RMK AO2\r\nKXYZ RMK \t SLPNO",
       {"read"},
       "AO2\tautomated station with precipitation discriminator\n\n"
       "SLPNO\tsea level pressure not available\n\n",
       0},
      {"an empty line is a report without groups",
       "\nAO2\n",
       {"read", "-"},
       "\nAO2\tautomated station with precipitation discriminator\n\n",
       0},
      {"nothing in, nothing out", "", {"read"}, "", 0},
      {"a group read as ? gives 1, the next report still reads",
       "AO2 VIA\nTSNO\n",
       {"read"},
       "AO2\tautomated station with precipitation discriminator\nVIA\t?\n\n"
       "TSNO\tthunderstorm information not available\n\n",
       1},
      {"bytes a terminal would take print as ?",
       "\x01\xffX\x1b[2J\n",
       {"read"},
       "??X?[2J\t?\n\n",
       1},
      {"only the CR just before the line end is dropped",
       "AO2\r\r\nAO2\r TSNO\n",
       {"read"},
       "AO2?\t?\n\nAO2?\t?\nTSNO\t" + kTsno + "\n\n",
       1},
      {"a CR that ends the last line is dropped too",
       "AO2\r",
       {"read"},
       "AO2\t" + kAo2 + "\n\n",
       0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = ReadInput(c.input, c.args);
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

// Options begin with two dashes and stand anywhere; every other argument is
// a word of the report.
TEST_F(ReadTest, OnlyArgumentsThatBeginWithTwoDashesAreOptions) {
  struct Case {
    const char* name;
    Lines args;
    std::optional<std::string> input;  // standard input, when the run reads it
    std::string out;
    int code;
  };
  const Case kCases[] = {
      {"--why after a word adds the rule, empty for a group without values",
       {"read", "AO2", "--why", "SLP982"},
       std::nullopt,
       "AO2\t" + kAo2 + "\t\nSLP982\t" + kSlp982 + "\t" + kSlp982Why + "\n\n",
       0},
      {"a group read as ? has no rule either",
       {"read", "--why", "VIA"},
       std::nullopt,
       "VIA\t?\t\n\n",
       1},
      {"-- ends the options, so --why after it is report text",
       {"read", "--", "AO2", "--why"},
       std::nullopt,
       "AO2\t" + kAo2 + "\n--why\t?\n\n",
       1},
      {"a lone - among other words is report text",
       {"read", "KXYZ", "171853Z", "-", "RMK", "AO2"},
       std::nullopt,
       "AO2\t" + kAo2 + "\n\n",
       0},
      {"--why with a lone - reads standard input",
       {"read", "--why", "-"},
       "SLP982\nAO2\n",
       "SLP982\t" + kSlp982 + "\t" + kSlp982Why + "\n\nAO2\t" + kAo2 + "\t\n\n",
       0},
      {"--why without words reads standard input",
       {"read", "--why"},
       "$\n",
       "$\t" + kDollar + "\t\n\n",
       0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = c.input ? ReadInput(*c.input, c.args) : RunTool(c.args);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(ReadTest, AWordLongerThanTheLimitIsPrintedCutAndReadAsUnread) {
  const std::string word(3 * Remarks::kMaxWordLength, 'N');
  const TProcess run = ReadInput("AO2 " + word + " $\n");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "AO2\tautomated station with precipitation discriminator\n" +
                         word.substr(0, Remarks::kMaxWordLength) +
                         "\t?\n$\tmaintenance check indicator\n\n");
}

// 0 when every group was read, 1 when some group read ?, 2 for bad usage or
// an input or output that fails; a 2 comes with nothing on standard output.
TEST_F(ReadTest, ExitStatusSaysWhetherEveryGroupWasRead) {
  const std::string all_read = WriteFile("all-read.txt", "AO2 SLP982\n$\n");
  const std::string one_unread = WriteFile("one-unread.txt", "AO2\nVIA SLP982\n");
  const std::string folder = PathOf("folder");
  std::filesystem::create_directory(folder);
  const std::string full_device =
      "ktw52-data: cannot write standard output: No space left on device (error 28)\n";
  struct Case {
    const char* name;
    Lines args;
    std::string input;  // the file on standard input, or none
    bool to_full_device;
    int code;
    std::string err;
  };
  const Case kCases[] = {
      {"every group of the arguments read", {"read", "AO2", "SLP982"}, "", false, 0, ""},
      {"every group of standard input read", {"read", "--why"}, all_read, false, 0, ""},
      {"a group of the arguments read as ?", {"read", "AO2", "VIA"}, "", false, 1, ""},
      {"a group of standard input read as ?", {"read"}, one_unread, false, 1, ""},
      {"an unknown option, after the words too",
       {"read", "AO2", "--json"},
       "",
       false,
       2,
       "ktw52-data: unknown option '--json'\n" + kReadUsage},
      {"a value for an option that takes none",
       {"read", "--why=yes", "AO2"},
       "",
       false,
       2,
       "ktw52-data: option '--why' takes no value\n" + kReadUsage},
      {"--help after the command, answered as by every command",
       {"read", "--help"},
       "",
       false,
       0,
       ""},
      {"the arguments' groups to a full device", {"read", "AO2"}, "", true, 2, full_device},
      {"standard input's groups to a full device", {"read"}, all_read, true, 2, full_device},
      {"standard input that cannot be read",
       {"read"},
       folder,
       false,
       2,
       "ktw52-data: cannot read standard input: Is a directory (error 21)\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool(c.args, [&c] {
      if (!c.input.empty()) dup2(open(c.input.c_str(), O_RDONLY), STDIN_FILENO);
      if (c.to_full_device) dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    });
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.err, c.err);
    if (c.code == ktw52data::kExitError) {
      EXPECT_EQ(run.out, "");
    }
  }
}

// Reads fd to its end and gives the offset of the first byte that differs
// from pattern repeated times and then an LF, or nothing when all is alike.
// Compared as it comes, so the test holds no more of it than a chunk.
std::optional<std::size_t> FirstDifference(int fd, std::string_view pattern, std::size_t times) {
  const std::size_t expected_size = pattern.size() * times + 1;
  std::optional<std::size_t> first;
  std::size_t offset = 0;
  std::size_t in_pattern = 0;
  char chunk[1 << 16];
  for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) {
    for (ssize_t i = 0; i < got && !first; ++i, ++offset) {
      const char expected = offset + 1 < expected_size ? pattern[in_pattern] : '\n';
      if (offset >= expected_size || chunk[i] != expected) first = offset;
      in_pattern = in_pattern + 1 == pattern.size() ? 0 : in_pattern + 1;
    }
  }
  if (!first && offset != expected_size) first = offset;
  return first;
}

// A line of 100 MB and 18 million words, with no line end until the last
// byte: each group is printed as it is read, so the whole run, output of
// 900 MB included, fits in a few MiB. The output is checked as it comes,
// through a pipe. The sanitizer's runtime alone takes more than the bound.
TEST_F(ReadTest, AHundredMegabyteLineIsReadInFlatMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's runtime takes more than that";
  constexpr long kBoundKib = 16 * 1024;
  constexpr std::size_t kPieces = 90;
  constexpr std::size_t kPairsInPiece = 100'000;
  const std::string line_path = PathOf("long-line.txt");
  {
    std::string piece;
    for (std::size_t i = 0; i < kPairsInPiece; ++i) piece += "AO2 SLP982 ";
    std::ofstream line(line_path, std::ios::binary);
    for (std::size_t i = 0; i < kPieces; ++i) line << piece;
    line << '\n';
  }
  // What one pair prints, as the reader reads it.
  std::string pair_lines;
  for (const Remarks::TGroup& group : Remarks::Read("AO2 SLP982")) {
    pair_lines += group.text + '\t' + group.reading + '\n';
  }
  int output[2];
  ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
  TToolProcess tool(
      {"read"},
      [&] {
        dup2(open(line_path.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        // A tool that stops writing but keeps the pipe open would hold the
        // test up for good.
        alarm(300);
      },
      TPeak::kMeasured);
  close(output[1]);
  const std::optional<std::size_t> difference =
      FirstDifference(output[0], pair_lines, kPieces * kPairsInPiece);
  close(output[0]);
  const TProcess run = tool.Wait();
  EXPECT_FALSE(run.signaled) << "signal " << run.code;
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(difference, std::nullopt) << "the output differs at byte " << difference.value_or(0);
  ASSERT_TRUE(run.peak_kib) << "no peak measured";
  EXPECT_LT(*run.peak_kib, kBoundKib) << "peak " << *run.peak_kib << " KiB";
  RecordProperty("peak_kib", std::to_string(*run.peak_kib));
}

}  // namespace
