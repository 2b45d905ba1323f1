// Tests of the ktw52-data program as a user runs it: its help, version and
// usage messages, - for standard input and output, and how pack reports a
// file it cannot read or write.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ToolFixture.h"
#include "ToolProcess.h"

namespace {

using Lines = std::vector<std::string>;

// Opens path as the tool's standard input, in the child.
std::function<void()> InputFrom(const std::string& path) {
  return [path] { dup2(open(path.c_str(), O_RDONLY), STDIN_FILENO); };
}

const std::string kUsage = std::string("usage: ") + ktw52data::kPackSynopsis + "\n       " +
                           ktw52data::kUnpackSynopsis + "\n       " + ktw52data::kCheckSynopsis +
                           "\n       " + ktw52data::kCaptionsSynopsis + "\n       " +
                           ktw52data::kReadSynopsis + "\n";

TEST_F(ToolTest, HelpAndVersionGoToStandardOutputAndBadCommandsAreNamed) {
  struct Case {
    Lines args;
    int code;
    std::string out;  // all of standard output, or with "..." its start
    std::string err;  // all of standard error
  };
  const std::string try_help = "Try 'ktw52-data --help' for more information.\n";
  const Case kCases[] = {
      {{"--help"}, 0, kUsage + "Packs and reads...", ""},
      {{"--version"}, 0, std::string("ktw52-data (KTW52) ") + KTW52_VERSION + "\n", ""},
      {{}, 2, "", "ktw52-data: no command given\n" + kUsage + try_help},
      {{"frobnicate"}, 2, "", "ktw52-data: unknown command 'frobnicate'\n" + kUsage + try_help},
      {{"--frobnicate", "pack"},
       2,
       "",
       "ktw52-data: unknown option '--frobnicate'\n" + kUsage + try_help},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args[0]);
    const TProcess run = RunTool(c.args);
    EXPECT_EQ(run.code, c.code);
    if (c.out.ends_with("...")) {
      EXPECT_TRUE(run.out.starts_with(c.out.substr(0, c.out.size() - 3))) << run.out;
    } else {
      EXPECT_EQ(run.out, c.out);
    }
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(ToolTest, DashPacksFromStandardInputAndToStandardOutput) {
  const std::string source = WriteFile("s.txt", "Header47\nline one\n\nline\tthree");
  ASSERT_EQ(Pack({source, PathOf("expected.bin")}).exit_status, 0);
  const std::string expected = ReadFile("expected.bin");
  struct Case {
    const char* name;
    std::string source;
    std::string output;
  };
  const Case kCases[] = {
      {"standard input to a file", "-", PathOf("out.bin")},
      {"a file to standard output", source, "-"},
      {"standard input to standard output", "-", "-"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(PathOf("out.bin"));
    const TProcess run = RunTool({"pack", c.source, c.output}, InputFrom(source));
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    const bool to_file = c.output != "-";
    EXPECT_TRUE((to_file ? ReadFile("out.bin") : run.out) == expected) << "the bytes differ";
    EXPECT_EQ(FilesInFolder(), to_file ? (Lines{"expected.bin", "out.bin", "s.txt"})
                                       : (Lines{"expected.bin", "s.txt"}));
  }
}

// Each failure is one line: the program, what it could not do with which
// file, and the system's error text and number.
TEST_F(ToolTest, EachFileErrorOfPackIsSaidOnceWithTheFilesName) {
  const std::string source = WriteFile("s.txt", "Header47\nbody\n");
  std::filesystem::create_directory(PathOf("folder"));
  struct Case {
    const char* name;
    Lines args;
    std::function<void()> in_child;
    std::string err;
  };
  const auto error = [](int number) {
    return std::string(": ") + std::strerror(number) + " (error " + std::to_string(number) + ")\n";
  };
  const Case kCases[] = {
      {"a missing source",
       {"pack", PathOf("missing.txt"), PathOf("out.bin")},
       {},
       "ktw52-data: cannot read " + PathOf("missing.txt") + error(ENOENT)},
      {"a folder as the source",
       {"pack", PathOf("folder"), PathOf("out.bin")},
       {},
       "ktw52-data: cannot read " + PathOf("folder") +
           ": not a regular file (a folder, a FIFO or a device)\n"},
      {"a folder as standard input",
       {"pack", "-", PathOf("out.bin")},
       InputFrom(PathOf("folder")),
       "ktw52-data: cannot read standard input" + error(EISDIR)},
      {"an output in a missing folder",
       {"pack", source, PathOf("nowhere/out.bin")},
       {},
       "ktw52-data: cannot create a file beside " + PathOf("nowhere/out.bin") + error(ENOENT)},
      {"a folder as the output",
       {"pack", source, PathOf("folder")},
       {},
       "ktw52-data: cannot replace " + PathOf("folder") + error(EISDIR)},
      {"standard output closed",
       {"pack", source, "-"},
       [] { close(STDOUT_FILENO); },
       "ktw52-data: cannot write standard output" + error(EBADF)},
      {"standard output on a full device",
       {"pack", source, "-"},
       [] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); },
       "ktw52-data: cannot write standard output" + error(ENOSPC)},
      {"a fault on standard input",
       {"pack", "-", "-"},
       InputFrom(WriteFile("bad.txt", "Hd\n\x7f\n")),
       "standard input:2:1: character 0x7F cannot stand in a body line (TAB and 32 to 126 only)\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool(c.args, c.in_child);
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(FilesInFolder(), (Lines{"bad.txt", "folder", "s.txt"}));
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("folder")));
  }
}

}  // namespace
