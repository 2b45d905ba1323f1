// Tests of ktw52-data unpack: plain and JSON output, and exit statuses.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "LineFileWriter.h"
#include "ToolFixture.h"

namespace {

TEST_F(ToolTest, JsonGivesStatusLinesAsLatin1CodePointsAndNoError) {
  ktw52data::TLineFileWriter writer("caf\xe9 \"q\"\\");
  writer.AddLine("tab\there");
  writer.AddChars(std::string("\x01", 1));
  const auto run = Unpack({"--json", WriteFile("f.bin", writer.Bytes())});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out,
            "{\"lines\": [\"caf\xc3\xa9 \\\"q\\\"\\\\\", \"tab\\u0009here\", \"*\"], "
            "\"status\": 0, \"error\": null, \"messages\": []}\n");
}

// Dropping the last byte cuts the final line, so the lines list stops at the last whole one, with
// status 0, error code 100 and exit status 2.
TEST_F(ToolTest, JsonAfterAnIoErrorGivesTheStateAtTheFault) {
  ktw52data::TLineFileWriter writer("K");
  writer.AddLine("complete");
  writer.AddLine("cut");
  const std::string bytes = writer.Bytes();
  const auto run = Unpack({"--json", WriteFile("f.bin", bytes.substr(0, bytes.size() - 1))});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.out,
            "{\"lines\": [\"K\", \"complete\"], \"status\": 0, "
            "\"error\": {\"code\": 100, \"message\": \"Read beyond end of file\"}, "
            "\"messages\": [\"There is a problem in CD81pvn, ID:2005oct9\"]}\n");
}

// Exit 1 means the file loaded with a nonzero load status (here 2); exit 2 means the load failed
// outright.
TEST_F(ToolTest, ExitStatusTellsCleanFaultyAndFailedLoads) {
  ktw52data::TLineFileWriter faulty("Hd");
  faulty.AddChars("x");
  faulty.AddLineEnd('y');
  const auto status_run = Unpack({WriteFile("faulty.bin", faulty.Bytes())});
  EXPECT_EQ(status_run.exit_status, 1);
  EXPECT_EQ(status_run.out, "Hd\nx\n");
  EXPECT_NE(status_run.err.find("load status 2"), std::string::npos);

  // A file that does not exist is an I/O error, never a status, so it gives 2.
  const auto missing = Unpack({PathOf("missing.bin")});
  EXPECT_EQ(missing.exit_status, 2);
  EXPECT_NE(missing.err.find("I/O error 2: File not found"), std::string::npos);

  // Wrong arguments: no file, an option without a file, two files.
  const std::vector<std::string> kUsageErrors[] = {{}, {"--json"}, {"a", "b"}};
  // Each is traced by its argument count, 0, 1 or 2, which tells the three apart.
  for (const auto& args : kUsageErrors) {
    SCOPED_TRACE(args.size());
    EXPECT_EQ(Unpack(args).exit_status, 2);
  }
}

// The installed program, run as a process: the command table, usage, and
// that nothing it is handed ends it by a signal.
TEST_F(ToolTest, ProgramRunsItsCommandsAndRefusesOthers) {
  const std::string source = WriteFile("s.txt", "Header\nbody\n");
  const std::string tool = KTW52_DATA_TOOL;
  // std::system returns a wait status; a run ended by a signal maps to -1, which matches no
  // expected status.
  const auto exit_status = [](const std::string& command) {
    const int raw = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  struct Case {
    std::string args;
    int exit_status;
  };
  // The cases run in order: the second unpacks the s.bin the first packs, and the plain-text
  // source is no data file, so unpacking it gives 2.
  const Case kCases[] = {
      {" pack " + source + " " + PathOf("s.bin"), 0},
      {" unpack " + PathOf("s.bin"), 0},
      {" unpack " + source, 2},
      {"", 2},
      {" frobnicate", 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(exit_status(tool + c.args), c.exit_status);
  }
}

}  // namespace
