// Tests of ktw52-data read as a user runs it: reports from the arguments or
// from standard input, the printed groups, the exit status and hostile input.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Remarks.h"
#include "ToolFixture.h"
#include "ToolProcess.h"

namespace {

using Lines = std::vector<std::string>;

class ReadTest : public ToolTest {
 protected:
  // Runs read with standard input from a file holding input.
  TProcess ReadInput(const std::string& input, const Lines& args = {"read"}) {
    const std::string path = WriteFile("reports.txt", input);
    return RunTool(args, [path] { dup2(open(path.c_str(), O_RDONLY), STDIN_FILENO); });
  }
};

TEST_F(ReadTest, ArgumentsAreOneReportWordsWithADashIncluded) {
  const TProcess run = RunTool(
      {"read", "KXYZ", "-RA", "RMK", "AO2", "PK", "WND", "28045/15", "SLP982 T01720139", "$"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "AO2\tautomated station with precipitation discriminator\n"
            "PK WND 28045/15\tpeak wind 280 at 45 occurred at 15\n"
            "SLP982\tsea level pressure 998.2 hectopascals\n"
            "T01720139\ttemperature 17.2 dew point 13.9 degrees celsius\n"
            "$\tmaintenance check indicator\n"
            "\n");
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
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = ReadInput(c.input, c.args);
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(run.out, c.out);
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

TEST_F(ReadTest, AFailedReadOrWriteGivesTwoAndSaysWhat) {
  std::filesystem::create_directory(PathOf("folder"));
  const TProcess from_folder =
      RunTool({"read"}, [this] { dup2(open(PathOf("folder").c_str(), O_RDONLY), STDIN_FILENO); });
  EXPECT_EQ(from_folder.code, 2);
  EXPECT_EQ(from_folder.err, "ktw52-data: cannot read standard input: Is a directory (error 21)\n");
  const std::string input = WriteFile("reports.txt", "AO2\n");
  for (const Lines& args : {Lines{"read", "AO2"}, Lines{"read"}}) {
    const TProcess to_full = RunTool(args, [input] {
      dup2(open(input.c_str(), O_RDONLY), STDIN_FILENO);
      dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    });
    EXPECT_EQ(to_full.code, 2);
    EXPECT_EQ(to_full.err,
              "ktw52-data: cannot write standard output: No space left on device (error 28)\n");
  }
}

}  // namespace
