// Tests of the ktw52-data program as a user runs it: its help, version and
// usage messages, - for standard input and output, and how pack reports a
// file it cannot read or write.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "LineFileWriter.h"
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
                           ktw52data::kReadSynopsis + "\n       " + ktw52data::kGuideSynopsis +
                           "\n       " + ktw52data::kDrillSynopsis + "\n";

TEST_F(ToolTest, HelpAndVersionGoToStandardOutputAndBadCommandsAreNamed) {
  struct Case {
    Lines args;
    int code;
    std::string out;  // all of standard output, or with "..." its start
    std::string err;  // all of standard error
  };
  const std::string try_help = "Try 'ktw52-data --help' for more information.\n";
  const std::string version = std::string("ktw52-data (KTW52) ") + KTW52_VERSION + "\n";
  const auto usage_of = [](const char* synopsis) {
    return std::string("usage: ") + synopsis +
           "\nRun 'ktw52-data --help' for every command and option.\n";
  };
  const Case kCases[] = {
      {{"--help"}, 0, kUsage + "Packs and reads...", ""},
      {{"--version"}, 0, std::string("ktw52-data (KTW52) ") + KTW52_VERSION + "\n", ""},
      {{}, 2, "", "ktw52-data: no command given\n" + kUsage + try_help},
      {{"frobnicate"}, 2, "", "ktw52-data: unknown command 'frobnicate'\n" + kUsage + try_help},
      {{"--frobnicate", "pack"},
       2,
       "",
       "ktw52-data: unknown option '--frobnicate'\n" + kUsage + try_help},
      // After a command, wherever options stand; the first of them answers.
      {{"pack", "--help"}, 0, usage_of(ktw52data::kPackSynopsis), ""},
      {{"unpack", "QSet.bin", "--help"}, 0, usage_of(ktw52data::kUnpackSynopsis), ""},
      {{"check", "--help", "--bogus"}, 0, usage_of(ktw52data::kCheckSynopsis), ""},
      {{"captions", "q.txt", "--help", "c.txt"}, 0, usage_of(ktw52data::kCaptionsSynopsis), ""},
      {{"read", "RMK", "-RA", "--help"}, 0, usage_of(ktw52data::kReadSynopsis), ""},
      {{"guide", "--help"}, 0, usage_of(ktw52data::kGuideSynopsis), ""},
      {{"drill", "--generate", "5", "--help"}, 0, usage_of(ktw52data::kDrillSynopsis), ""},
      {{"pack", "q.txt", "--version", "out.bin"}, 0, version, ""},
      {{"read", "--version", "RMK"}, 0, version, ""},
      {{"check", "--bogus", "--help"},
       2,
       "",
       "ktw52-data: unknown option '--bogus'\nusage: " + std::string(ktw52data::kCheckSynopsis) +
           "\n"},
      {{"guide", "--help=all"},
       2,
       "",
       "ktw52-data: option '--help' takes no value\nusage: " +
           std::string(ktw52data::kGuideSynopsis) + "\n"},
      // After --, --help is a report word.
      {{"read", "--", "--help"}, 1, "--help\t?\n\n", ""},
  };
  for (const Case& c : kCases) {
    std::string named;
    for (const std::string& arg : c.args) named += " " + arg;
    SCOPED_TRACE(c.args.empty() ? "no arguments" : named);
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
  const std::string source = WriteFile("s.txt", "Header47\nline one\n\nline\tthree\n");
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
// file, and the system's error text and number. However SOURCE and OUT are
// named, a pack into its own source is one of them, and so is one whose
// standard input or output is the source; the source stays as it was.
TEST_F(ToolTest, EachFileErrorOfPackIsSaidOnceWithTheFilesName) {
  const std::string text = "Header47\nbody\n";
  const std::string source = WriteFile("s.txt", text);
  std::filesystem::create_directory(PathOf("folder"));
  ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("s.txt", PathOf("link.txt"));
  std::filesystem::create_hard_link(source, PathOf("hard.txt"));
  const std::string not_regular = ": not a regular file (a folder, a FIFO or a device)\n";
  const auto own_source = [&source](const std::string& out) {
    return "ktw52-data: " + out + " is the same file as the source " + source +
           "; it is left as it is\n";
  };
  const auto append_to_source = [source] {
    dup2(open(source.c_str(), O_WRONLY | O_APPEND), STDOUT_FILENO);
  };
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
      {"a FIFO without a writer as the source",
       {"pack", PathOf("fifo"), PathOf("out.bin")},
       [] { alarm(10); },
       "ktw52-data: cannot read " + PathOf("fifo") + not_regular},
      {"a device that never ends as the source",
       {"pack", "/dev/zero", PathOf("out.bin")},
       [] { alarm(10); },
       "ktw52-data: cannot read /dev/zero" + not_regular},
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
      {"the source as the output", {"pack", source, source}, {}, own_source(source)},
      {"another path to the source",
       {"pack", source, PathOf("./s.txt")},
       {},
       own_source(PathOf("./s.txt"))},
      {"a symbolic link to the source",
       {"pack", source, PathOf("link.txt")},
       {},
       own_source(PathOf("link.txt"))},
      {"a hard link to the source",
       {"pack", source, PathOf("hard.txt")},
       {},
       own_source(PathOf("hard.txt"))},
      {"standard input that is the output",
       {"pack", "-", source},
       InputFrom(source),
       "ktw52-data: " + source +
           " is the same file as the source standard input; it is left as "
           "it is\n"},
      {"standard output that is the source",
       {"pack", source, "-"},
       append_to_source,
       own_source("standard output")},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool(c.args, c.in_child);
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(FilesInFolder(),
              (Lines{"bad.txt", "fifo", "folder", "hard.txt", "link.txt", "s.txt"}));
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("folder")));
    EXPECT_EQ(ReadFile("s.txt"), text);
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("link.txt")));
  }
}

// Options stand anywhere among the file names, GNU style, and -- ends them;
// an unknown one is an error that writes nothing. For read only two dashes
// make an option, so report words such as -RA stay report text.
TEST_F(ToolTest, OptionsAreTakenAnywhereAndAnUnknownOneWritesNothing) {
  const std::string source = WriteFile("q.txt", "Header47\nline\n");
  WriteFile("-x", "Dash file 47\nline\n");
  ASSERT_EQ(RunTool({"pack", source, PathOf("seeded.bin"), "--seed", "7"}).code, 0);
  const std::string seeded = ReadFile("seeded.bin");
  const Lines kFiles = {"-x", "q.txt", "seeded.bin"};
  // In the test's folder, where the file named -x is.
  const std::string folder = PathOf(".");
  const auto in_folder = [folder] {
    if (chdir(folder.c_str()) != 0) _exit(126);
  };
  struct Case {
    const char* name;
    Lines args;
    int code;
    std::string err_begins;
    std::string created;  // the file the run leaves, if any
  };
  const Case kCases[] = {
      {"an unknown option after the files",
       {"pack", source, PathOf("out.bin"), "--verbose"},
       2,
       "ktw52-data: unknown option '--verbose'\nusage: ",
       ""},
      {"an unknown option before the files",
       {"pack", "--bogus", source, PathOf("out.bin")},
       2,
       "ktw52-data: unknown option '--bogus'\nusage: ",
       ""},
      {"an unknown short option",
       {"pack", source, "-v", PathOf("out.bin")},
       2,
       "ktw52-data: unknown option '-v'\n",
       ""},
      {"a value to an option that takes none",
       {"unpack", "--json=yes", PathOf("seeded.bin")},
       2,
       "ktw52-data: option '--json' takes no value\n",
       ""},
      {"--seed without its value",
       {"pack", source, PathOf("out.bin"), "--seed"},
       2,
       "ktw52-data: option '--seed' needs a value\n",
       ""},
      {"an unknown option to check",
       {"check", "--strict", source, source},
       2,
       "ktw52-data: unknown option '--strict'\n",
       ""},
      {"an unknown option to captions",
       {"captions", source, source, "--all"},
       2,
       "ktw52-data: unknown option '--all'\n",
       ""},
      {"an unknown option to guide",
       {"guide", "--all"},
       2,
       "ktw52-data: unknown option '--all'\n",
       ""},
      {"--seed before the files",
       {"pack", "--seed", "7", source, PathOf("out.bin")},
       0,
       "",
       "out.bin"},
      {"--seed=N between the files",
       {"pack", source, "--seed=7", PathOf("out.bin")},
       0,
       "",
       "out.bin"},
      {"-- before a file named like an option",
       {"pack", "--", "-x", PathOf("out.bin")},
       0,
       "",
       "out.bin"},
      {"--json after the file", {"unpack", PathOf("seeded.bin"), "--json"}, 0, "", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(PathOf("out.bin"));
    const TProcess run = RunTool(c.args, in_folder);
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(run.err.rfind(c.err_begins, 0), 0u) << run.err;
    if (c.code != 0) {
      EXPECT_EQ(run.out, "");
    }
    Lines expected = kFiles;
    if (!c.created.empty()) expected.push_back(c.created);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesInFolder(), expected);
  }
  EXPECT_EQ(RunTool({"pack", "--seed", "7", source, PathOf("out.bin")}).code, 0);
  EXPECT_TRUE(ReadFile("out.bin") == seeded) << "--seed before the files seeds alike";
  EXPECT_EQ(RunTool({"pack", "--", "-x", PathOf("out.bin")}, in_folder).code, 0);
  EXPECT_EQ(Unpack({PathOf("out.bin")}).out, "Dash file 47\nline\n");
  EXPECT_EQ(RunTool({"unpack", PathOf("seeded.bin"), "--json"}).out.rfind("{\"lines\": [", 0), 0u);
  // read takes -RA as report text, --bogus as an option, and after -- as text.
  const TProcess read = RunTool({"read", "RMK", "-RA", "--bogus"});
  EXPECT_EQ(read.code, 2);
  EXPECT_EQ(read.out, "");
  EXPECT_EQ(read.err.rfind("ktw52-data: unknown option '--bogus'\n", 0), 0u) << read.err;
  const TProcess read_text = RunTool({"read", "RMK", "-RA", "--", "--bogus"});
  EXPECT_EQ(read_text.code, 1) << read_text.err;
  EXPECT_NE(read_text.out.find("--bogus\t?"), std::string::npos) << read_text.out;
  EXPECT_EQ(read_text.err, "");
}

// Each command's results on a full disk: the failed write is said, with the
// output's name and the error, and the status is 2, never 0; so for output
// too small to fill a buffer, which fails only when flushed.
TEST_F(ToolTest, EachCommandSaysAFailedWriteOfItsOutputAndGivesTwo) {
  ktw52data::TLineFileWriter small("Small 47");
  small.AddLine("PK WND\\peak wind");
  const std::string small_file = WriteFile("small.bin", small.Bytes());
  ktw52data::TLineFileWriter large("Large 47");
  for (int i = 0; i < 100000; ++i) large.AddLine("line " + std::to_string(i));
  const std::string large_file = WriteFile("large.bin", large.Bytes());
  const std::string questions = WriteFile("questions.txt", "HD\\peak\nPK WND\\peak wind\n");
  const std::string captions = WriteFile("captions.txt", "peak\nwind\n");
  // A clean set of its own for check, so its output does not hang on what
  // the shipped set holds: one caption a question, every caption used.
  ktw52data::TLineFileWriter clean_questions("XQ\\aa");
  ktw52data::TLineFileWriter clean_captions("aa");
  for (int i = 1; i < 56; ++i) {
    const std::string caption = {static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
    clean_questions.AddLine("XQ" + caption + "\\" + caption);
    clean_captions.AddLine(caption);
  }
  const std::string clean_set = WriteFile("clean-questions.bin", clean_questions.Bytes());
  const std::string clean_buttons = WriteFile("clean-buttons.bin", clean_captions.Bytes());
  const auto to_full_disk = [] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); };
  const Lines kCases[] = {
      {"unpack", small_file},
      {"unpack", large_file},
      {"unpack", "--json", small_file},
      {"unpack", "--json", large_file},
      {"check", clean_set, clean_buttons},
      {"captions", questions, captions},
      {"read", "RMK", "AO2", "SLP982"},
      {"guide"},
      {"guide", KTW52_GUIDE_TEMPLATE},
      {"drill", "--generate", "50", "--seed", "1"},
      {"drill", "RMK", "AO2", "SLP982"},
      {"pack", questions, "-"},
      {"--help"},
      {"--version"},
      {"pack", "--help"},
      {"read", "--version"},
  };
  for (const Lines& args : kCases) {
    SCOPED_TRACE(args[0] + " " + args.back());
    const TProcess run = RunTool(args, to_full_disk);
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err,
              "ktw52-data: cannot write standard output: " + std::string(strerror(ENOSPC)) +
                  " (error " + std::to_string(ENOSPC) + ")\n");
  }
}

}  // namespace

namespace {

// A name that would set a terminal's colour and break a message in two, and
// how every message shows it, quoted as coreutils quotes it.
std::string OddName(const std::string& end) { return "\x1b[31mred\n" + end; }
std::string Shown(const std::string& end) { return "''$'\\033''[31mred'$'\\n''" + end + "'"; }

// Each kind of message that names a file, with such a name: quoted, and on
// one line, so the terminal takes no sequence from it and a script reading
// the messages line by line gets one message a line.
TEST_F(ToolTest, AFileNameWithControlsIsQuotedOnOneLineInEveryKindOfMessage) {
  const auto in_folder = [folder = PathOf(".")] {
    if (chdir(folder.c_str()) != 0) _exit(126);
  };
  WriteFile("good.txt", "Header47\nbody\n");
  WriteFile(OddName("bad.txt"), "Hd\n\x7f\n");
  WriteFile(OddName("s.txt"), "Header47\nbody\n");
  WriteFile(OddName("t.txt"), "no marker here\n");
  std::filesystem::create_directory(PathOf(OddName("folder")));
  ktw52data::TLineFileWriter cut("Cut 47");
  cut.AddChars("CLD\\clou");
  WriteFile(OddName("cut.bin"), cut.Bytes());
  ktw52data::TLineFileWriter questions("HD\\aa");
  questions.AddLine("X");
  WriteFile(OddName("q.bin"), questions.Bytes());
  ktw52data::TLineFileWriter captions("aa");
  captions.AddLine("ab");
  WriteFile("captions.bin", captions.Bytes());
  const auto error = [](int number) {
    return std::string(": ") + std::strerror(number) + " (error " + std::to_string(number) + ")\n";
  };
  struct Case {
    const char* name;
    Lines args;
    std::string err;  // all of it, or with "..." its start
  };
  const Case kCases[] = {
      {"a source that cannot be opened",
       {"pack", OddName("missing.txt"), "out.bin"},
       "ktw52-data: cannot read " + Shown("missing.txt") + error(ENOENT)},
      {"a source that is not a regular file",
       {"pack", OddName("folder"), "out.bin"},
       "ktw52-data: cannot read " + Shown("folder") +
           ": not a regular file (a folder, a FIFO or a device)\n"},
      {"a place in a source",
       {"pack", OddName("bad.txt"), "out.bin"},
       Shown("bad.txt") +
           ":2:1: character 0x7F cannot stand in a body line (TAB and 32 to 126 only)\n"},
      {"an output that cannot be made",
       {"pack", "good.txt", OddName("nowhere/out.bin")},
       "ktw52-data: cannot create a file beside " + Shown("nowhere/out.bin") + error(ENOENT)},
      {"an output that is the source",
       {"pack", OddName("s.txt"), OddName("s.txt")},
       "ktw52-data: " + Shown("s.txt") + " is the same file as the source " + Shown("s.txt") +
           "; it is left as it is\n"},
      {"a data file the reader cannot open",
       {"unpack", OddName("missing.bin")},
       Shown("missing.bin") + ": I/O error 2: File not found\n"},
      {"a warning of the reader",
       {"unpack", OddName("cut.bin")},
       Shown("cut.bin") + ": warning: the last line has no line end: the file may have been cut "
                          "short\n"},
      {"a data file check cannot load",
       {"check", OddName("missing.bin"), "captions.bin"},
       Shown("missing.bin") + ": I/O error 2: File not found\n"},
      {"a broken content rule",
       {"check", OddName("q.bin"), "captions.bin"},
       Shown("q.bin") + " line 1 (source line 2): \"X\": separator: ..."},
      {"a template without its marker",
       {"guide", OddName("t.txt")},
       Shown("t.txt") + ": no line @KINDS@, where the kinds' rows go\n"},
      {"a caption source that cannot be opened",
       {"captions", "good.txt", OddName("missing.txt")},
       "ktw52-data: cannot read " + Shown("missing.txt") + error(ENOENT)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool(c.args, in_folder);
    EXPECT_FALSE(run.signaled);
    if (c.err.ends_with("...")) {
      EXPECT_NE(run.err.find(c.err.substr(0, c.err.size() - 3)), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
  }
}

// Bytes a file or a report may hold that a terminal takes as commands: a
// colour (ESC [31m), a window title (OSC ... BEL), a C1 control both in UTF-8
// and as a byte alone, and a byte that is no UTF-8 at all; and how a message
// shows them after printable characters, escaped as a name's are (a
// printable character after them opens plain quotes again).
const std::string kHostile = "\x1b[31m\x1b]0;owned\x07\xc2\x9b\x9b\xff";
const std::string kHostileShown = R"('$'\033''[31m'$'\033'']0;owned'$'\a\302\233\233\377')";

// Whether a terminal shows every byte of text as it is, line ends apart.
bool AllShowable(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '\n' || (c >= 32 && c < 127); });
}

// Each command that reports on content shows it escaped in its messages
// and reports, so a file cannot set the terminal's colours or title while it
// is checked; what a command writes as its data stays as it is.
TEST_F(ToolTest, ContentWithControlsIsEscapedInEveryMessageThatShowsIt) {
  const auto in_folder = [folder = PathOf(".")] {
    if (chdir(folder.c_str()) != 0) _exit(126);
  };
  const std::string ao2 = "AO2\\automated station with precipitation discriminator";
  // A packed header holds any byte but CR; a body line only TAB and 32 to 126.
  ktw52data::TLineFileWriter questions("H" + kHostile + "47");
  questions.AddLine(ao2);
  WriteFile("q.bin", questions.Bytes());
  ktw52data::TLineFileWriter captions("c" + kHostile);
  captions.AddLine("automated");
  WriteFile("c.bin", captions.Bytes());
  ktw52data::TLineFileWriter cut("H" + kHostile + "47");
  cut.AddChars("AO2\\x");
  WriteFile("cut.bin", cut.Bytes());
  WriteFile("q.txt", "K" + kHostile + "1\\typed" + kHostile + " word\n" + ao2 + "\n");
  WriteFile("c.txt", "bad" + kHostile + "\nautomated\n");
  WriteFile("t.txt", "@READ A" + kHostile + "O2@\n@KINDS@\n");
  WriteFile("p.txt", "Header\nAO2\\a" + kHostile + "\n");
  struct Case {
    const char* name;
    Lines args;
    std::vector<std::string> shows;  // in the messages and reports
    bool out_is_data;
  };
  const Case kCases[] = {
      {"check of a header and a caption",
       {"check", "q.bin", "c.bin"},
       {"q.bin line 0 (source line 1): 'H" + kHostileShown + "'47': showable: ",
        "c.bin line 0 (source line 1): 'c" + kHostileShown + ": caption-word: "},
       false},
      {"captions of a code, a typed word and a caption",
       {"captions", "q.txt", "c.txt"},
       {"  source line 1, 'K" + kHostileShown + "'1': typed 'typed" + kHostileShown + ", word\n",
        "  'bad" + kHostileShown + ": 0, 0\n"},
       false},
      {"guide of an example",
       {"guide", "t.txt"},
       {"the example 'A" + kHostileShown + "'O2' "},
       true},
      {"drill of a report's group",
       {"drill", "RMK", "AO2", kHostile, "SLP982"},
       {"ktw52-data drill: '" + kHostileShown + ": left out: "},
       true},
      {"pack of a body line", {"pack", "p.txt", "p.bin"}, {"p.txt:2:6: character 0x1B "}, true},
      {"unpack of a cut file", {"unpack", "cut.bin"}, {"cut.bin: warning: "}, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool(c.args, in_folder);
    EXPECT_FALSE(run.signaled);
    EXPECT_TRUE(AllShowable(run.err)) << run.err;
    if (!c.out_is_data) {
      EXPECT_TRUE(AllShowable(run.out)) << run.out;
    }
    for (const std::string& shown : c.shows) {
      EXPECT_NE((run.err + run.out).find(shown), std::string::npos) << shown << "\n" << run.err;
    }
  }
  // The lines unpack prints are the file's, bytes and all.
  EXPECT_EQ(RunTool({"unpack", PathOf("q.bin")}).out, "H" + kHostile + "47\n" + ao2 + "\n");
}

}  // namespace
