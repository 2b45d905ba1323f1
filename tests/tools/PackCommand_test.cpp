// Tests of ktw52-data pack: what it refuses, and that it never leaves a
// partial file or damages an existing one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "LineFileWriter.h"
#include "ToolFixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST_F(ToolTest, PackedSourceUnpacksToItsLines) {
  const std::string source = "PK WND\\peak wind\nAO1\\a\tb\n\nx\nlast without line end";
  const auto packed = Pack({WriteFile("q.txt", source), PathOf("q.bin")});
  ASSERT_EQ(packed.exit_status, 0) << packed.err;
  const auto unpacked = Unpack({PathOf("q.bin")});
  EXPECT_EQ(unpacked.exit_status, 0);
  EXPECT_EQ(unpacked.out, source + "\n");
  EXPECT_EQ(unpacked.err, "");
}

TEST_F(ToolTest, SameSeedGivesTheSameBytesAndAnotherSeedOthers) {
  const std::string source = WriteFile("s.txt", "Head\nline one\nline two\n");
  Pack({source, PathOf("a.bin")});
  Pack({source, PathOf("b.bin"), "--seed", "52"});
  Pack({source, PathOf("c.bin"), "--seed", "7"});
  EXPECT_EQ(ReadFile("a.bin"), ReadFile("b.bin"));
  EXPECT_NE(ReadFile("a.bin"), ReadFile("c.bin"));
  EXPECT_EQ(Unpack({PathOf("c.bin")}).out, "Head\nline one\nline two\n");
}

TEST_F(ToolTest, UnusableSourcesAreRefusedNamingLineAndColumn) {
  struct Case {
    const char* name;
    std::string source;
    std::string where;
  };
  const Case kCases[] = {
      {"an empty source", "", ":1:1: "},
      {"a one-character header", "H\nbody\n", ":1:1: "},
      {"a CR in the header", "He\rad\nbody\n", ":1:3: "},
      {"a header alone", "Header\n", ":2:1: "},
      {"a control character in the body", "Header\nok\nbad\x01here\n", ":3:4: "},
      {"a CR in the body", "Header\nline\r\n", ":2:5: "},
      {"a character above 126 in the body", "Header\ncaf\xe9\n", ":2:4: "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string source = WriteFile("bad.txt", c.source);
    WriteFile("out.bin", "existing");
    const auto run = Pack({source, PathOf("out.bin")});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(run.err.find(source + c.where), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile("out.bin"), "existing");
    EXPECT_EQ(FilesInFolder(), (Lines{"bad.txt", "out.bin"}));
  }
}

TEST_F(ToolTest, UnusableOutputsAreRefusedAndLeaveNothingBehind) {
  const std::string source = WriteFile("s.txt", "Header\nbody\n");
  std::filesystem::create_directory(PathOf("folder"));
  std::filesystem::create_directory(PathOf("locked"));
  chmod(PathOf("locked").c_str(), 0555);
  struct Case {
    const char* name;
    std::string output;
    bool needs_non_root;
  };
  const Case kCases[] = {
      {"a folder", PathOf("folder"), false},
      {"a missing folder", PathOf("nowhere/out.bin"), false},
      {"a read-only folder", PathOf("locked/out.bin"), true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.needs_non_root && geteuid() == 0) continue;  // root writes anywhere
    const auto run = Pack({source, c.output});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(run.err.find(c.output), std::string::npos) << run.err;
  }
  EXPECT_EQ(FilesInFolder(), (Lines{"folder", "locked", "s.txt"}));
  EXPECT_TRUE(std::filesystem::is_empty(PathOf("folder")));
}

// A source of several MiB: lines of 20 to 80 characters, and among them one
// line longer than any block the source is read in.
Lines LargeSource() {
  Lines lines{"Large source 47"};
  std::mt19937 random(11);
  for (std::size_t size = 0; size < 3 * 1024 * 1024;) {
    std::string line(20 + random() % 61, ' ');
    for (char& c : line) c = static_cast<char>(32 + random() % 95);
    size += line.size() + 1;
    lines.push_back(std::move(line));
    if (lines.size() == 20000) lines.push_back(std::string(400 * 1024, 'L'));
  }
  return lines;
}

std::string Joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_F(ToolTest, LargeSourcePacksToTheBytesOfItsLinesPackedWhole) {
  const Lines lines = LargeSource();
  const auto packed = Pack({WriteFile("large.txt", Joined(lines)), PathOf("large.bin")});
  ASSERT_EQ(packed.exit_status, 0) << packed.err;
  ktw52data::TLineFileWriter whole(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) whole.AddLine(lines[i]);
  EXPECT_TRUE(ReadFile("large.bin") == whole.Bytes()) << "the packed bytes differ";
  EXPECT_TRUE(Unpack({PathOf("large.bin")}).out == Joined(lines)) << "the lines differ";
}

// A fault far into the source is found after packed bytes have been written
// out; it is reported all the same, and the output stays as it was.
TEST_F(ToolTest, FaultDeepInALargeSourceIsReportedAndLeavesTheOutputAlone) {
  const Lines lines = LargeSource();
  struct Case {
    const char* name;
    std::size_t line;  // 0-based index into lines
    std::size_t column;
    char bad;
  };
  const Case kCases[] = {
      {"a control character near the end", lines.size() - 3, 5, '\x01'},
      {"a CR deep into the long line", 20000, 300 * 1024, '\r'},
      {"a byte above 126 at the end of the source", lines.size() - 1, 1, '\xff'},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines faulty = lines;
    faulty[c.line][c.column - 1] = c.bad;
    const std::string source = WriteFile("faulty.txt", Joined(faulty));
    WriteFile("out.bin", "existing");
    const auto run = Pack({source, PathOf("out.bin")});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.err.rfind(source + ":" + std::to_string(c.line + 1) + ":" +
                                std::to_string(c.column) + ": character ",
                            0),
              0u)
        << run.err;
    EXPECT_EQ(ReadFile("out.bin"), "existing");
    EXPECT_EQ(FilesInFolder(), (Lines{"faulty.txt", "out.bin"}));
  }
}

TEST_F(ToolTest, BadUsageIsRefused) {
  const std::string source = WriteFile("s.txt", "Header\nbody\n");
  for (const Lines& args :
       {Lines{}, Lines{source}, Lines{source, PathOf("o"), "--seed"},
        Lines{source, PathOf("o"), "--seed", "-1"}, Lines{source, PathOf("o"), "--seed", "12x"}}) {
    EXPECT_EQ(Pack(args).exit_status, 2);
  }
  EXPECT_EQ(Pack({PathOf("missing.txt"), PathOf("o")}).exit_status, 2);
  EXPECT_EQ(Pack({PathOf("."), PathOf("o")}).exit_status, 2);
}

}  // namespace
