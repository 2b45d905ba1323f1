// Tests of ktw52-data pack: what it refuses, and that it never leaves a
// partial file or damages an existing one.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <utility>

#include "LineFileWriter.h"
#include "ReplacingFile.h"
#include "ToolFixture.h"
#include "ToolProcess.h"

namespace {

using Lines = std::vector<std::string>;

// Lines without a backslash are not questions, and an answer may be a
// backslash itself: only what follows the first counts.
TEST_F(ToolTest, PackedSourceUnpacksToItsLines) {
  const std::string source = "PK WND\\peak wind\nAO1\\a\tb\n\nx\nslash\\\\\n\\no code\n";
  const auto packed = Pack({WriteFile("q.txt", source), PathOf("q.bin")});
  ASSERT_EQ(packed.exit_status, 0) << packed.err;
  const auto unpacked = Unpack({PathOf("q.bin")});
  EXPECT_EQ(unpacked.exit_status, 0);
  EXPECT_EQ(unpacked.out, source);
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
    std::string says;
  };
  const std::string cut = "the last line has no line end, so the source may have been cut short";
  const std::string empty_answer = "the answer after the backslash is empty";
  const Case kCases[] = {
      {"an empty source", "", ":1:1: ", "at least 2 characters"},
      {"a one-character header", "H\nbody\n", ":1:1: ", "at least 2 characters"},
      {"a CR in the header", "He\rad\nbody\n", ":1:3: ", "CR"},
      {"a header alone", "Header\n", ":2:1: ", "at least one body line"},
      {"a control character in the body", "Header\nok\nbad\x01here\n", ":3:4: ", "TAB and 32"},
      {"a CR in the body", "Header\nline\r\n", ":2:5: ", "TAB and 32"},
      {"a character above 126 in the body", "Header\ncaf\xe9\n", ":2:4: ", "TAB and 32"},
      // As a drill killed while it wrote leaves its source.
      {"a source cut mid-code", "AO2\\automated station\nT00", ":2:4: ", cut},
      {"a source cut after a backslash", "AO2\\automated station\nT001\\", ":2:6: ", cut},
      {"a last line without its line end", "Header\nlast line", ":2:10: ", "end its last line"},
      {"a question whose answer is empty", "Header\nAO2\\\nok\n", ":2:5: ", empty_answer},
      {"a header whose answer is empty", "AO2\\\nok\n", ":1:5: ", empty_answer},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string source = WriteFile("bad.txt", c.source);
    WriteFile("out.bin", "existing");
    const auto run = Pack({source, PathOf("out.bin")});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(run.err.find(source + c.where), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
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

// An OUT that is a symbolic link, or a chain of them, keeps the link; the
// file it leads to is replaced, or made where the link points to none yet.
TEST_F(ToolTest, AnOutputThatIsALinkKeepsTheLinkAndTheFileItLeadsToIsReplaced) {
  const std::string source = WriteFile("s.txt", "Header47\nbody\n");
  std::filesystem::create_directory(PathOf("data"));
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
    bool target_exists;
    std::string target;  // the file replaced, in the test folder
  };
  const Case kCases[] = {
      {"a link beside its file", {{"out.bin", "real.bin"}}, true, "real.bin"},
      {"a link into a folder", {{"out.bin", "data/real.bin"}}, true, "data/real.bin"},
      {"a link by its full path", {{"out.bin", PathOf("data/real.bin")}}, true, "data/real.bin"},
      {"a chain of two links",
       {{"out.bin", "data/middle.bin"}, {"data/middle.bin", "real.bin"}},
       true,
       "data/real.bin"},
      {"a link to no file yet", {{"out.bin", "data/real.bin"}}, false, "data/real.bin"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"out.bin", "real.bin", "data/real.bin", "data/middle.bin"}) {
      std::filesystem::remove(PathOf(name));
    }
    if (c.target_exists) {
      WriteFile(c.target, "existing");
      chmod(PathOf(c.target).c_str(), 0640);
    }
    for (const auto& [link, points_to] : c.links) {
      std::filesystem::create_symlink(points_to, PathOf(link));
    }
    const auto run = Pack({source, PathOf("out.bin")});
    EXPECT_EQ(run.exit_status, 0) << run.err;
    for (const auto& [link, points_to] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(PathOf(link))) << link;
      EXPECT_EQ(std::filesystem::read_symlink(PathOf(link)), points_to) << link;
    }
    EXPECT_FALSE(std::filesystem::is_symlink(PathOf(c.target)));
    EXPECT_EQ(Unpack({PathOf(c.target)}).out, "Header47\nbody\n");
    if (c.target_exists) {
      struct stat status {};
      stat(PathOf(c.target).c_str(), &status);
      EXPECT_EQ(status.st_mode & 07777, 0640u) << "the mode of the file replaced";
    }
    Lines in_data;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf("data"))) {
      in_data.push_back(entry.path().filename().string());
    }
    std::sort(in_data.begin(), in_data.end());
    const std::size_t expected_in_data =
        (c.target.rfind("data/", 0) == 0 ? 1 : 0) + (c.links.size() == 2 ? 1 : 0);
    EXPECT_EQ(in_data.size(), expected_in_data) << "a file left beside the target";
  }
}

// Points the replacing file at another folder of descriptors while it lives.
class TDescriptorFolder {
 public:
  explicit TDescriptorFolder(std::string folder)
      : saved_(ktw52data::SetDescriptorFolder(std::move(folder))) {}
  ~TDescriptorFolder() { ktw52data::SetDescriptorFolder(saved_); }
  TDescriptorFolder(const TDescriptorFolder&) = delete;
  TDescriptorFolder& operator=(const TDescriptorFolder&) = delete;

 private:
  std::string saved_;
};

// A source of several MiB: lines of 20 to 80 characters, and among them one
// line longer than any block the source is read in. No line ends in a
// backslash, so no question's answer is empty.
Lines LargeSource() {
  Lines lines{"Large source 47"};
  std::mt19937 random(11);
  for (std::size_t size = 0; size < 3 * 1024 * 1024;) {
    std::string line(20 + random() % 61, ' ');
    for (char& c : line) c = static_cast<char>(32 + random() % 95);
    if (line.back() == '\\') line.back() = 'x';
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

// The quiz reads no data file past 16 MiB, and short lines pack to more
// bytes than their text: a source well under the bound can pack past it. It
// is refused where its packed bytes pass the bound, before OUT is replaced.
TEST_F(ToolTest, ASourceThatPacksPastTheBoundTheQuizReadsIsRefused) {
  constexpr std::size_t kBound = std::size_t{16} << 20;
  const auto short_line = [](std::size_t i) { return "C" + std::to_string(i) + "\\a"; };
  // Short questions up to the first whose packed bytes pass the bound.
  Lines lines{"Short lines 47"};
  ktw52data::TLineFileWriter whole(lines[0]);
  while (whole.Bytes().size() <= kBound) {
    lines.push_back(short_line(lines.size()));
    whole.AddLine(lines.back());
  }
  const std::string past = Joined(lines);
  std::string large = past;
  while (large.size() < 16'490'000) large += short_line(large.size()) + "\n";
  struct Case {
    const char* name;
    std::string source;
    int exit_status;
  };
  const Case kCases[] = {
      {"the lines up to the bound", past.substr(0, past.size() - lines.back().size() - 1), 0},
      {"one line more", past, 2},
      {"a 16.49 MB source of short lines", large, 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string source = WriteFile("s.txt", c.source);
    WriteFile("out.bin", "existing");
    const auto run = Pack({source, PathOf("out.bin")});
    EXPECT_EQ(run.exit_status, c.exit_status) << run.err;
    EXPECT_EQ(FilesInFolder(), (Lines{"out.bin", "s.txt"}));
    if (c.exit_status == 0) {
      const std::size_t size = ReadFile("out.bin").size();
      EXPECT_LE(size, kBound);
      EXPECT_GT(size, kBound - 16) << "the case is not at the bound";
      EXPECT_EQ(Unpack({PathOf("out.bin")}).exit_status, 0);
    } else {
      EXPECT_NE(run.err.find("would pass 16 MiB, the largest data file the quiz reads"),
                std::string::npos)
          << run.err;
      EXPECT_EQ(ReadFile("out.bin"), "existing");
    }
  }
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
  // The new file named once complete, or from the start: either way none is left.
  for (const std::string& descriptors : {std::string("/proc/self/fd"), PathOf("none")}) {
    const TDescriptorFolder folder(descriptors);
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + ", descriptors in " + descriptors);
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
}

// The longest name the folder takes packs: its temporary name is no longer,
// whether the new file is named only once complete or, as where the
// process's descriptors cannot be reached as files, from the start; and an
// existing file of that name is replaced in the same way.
TEST_F(ToolTest, AnOutputNameAsLongAsTheFolderTakesPacks) {
  const std::string source = WriteFile("s.txt", "Header47\nbody\n");
  const long name_max = pathconf(PathOf(".").c_str(), _PC_NAME_MAX);
  ASSERT_GT(name_max, 8);
  const std::string longest = std::string(static_cast<std::size_t>(name_max) - 4, 'n') + ".bin";
  struct Case {
    const char* name;
    std::string descriptor_folder;
    bool existing;
  };
  const Case kCases[] = {
      {"named once complete", "/proc/self/fd", false},
      {"named once complete, replacing a file", "/proc/self/fd", true},
      {"named from the start", PathOf("no-descriptors"), false},
      {"named from the start, replacing a file", PathOf("no-descriptors"), true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(PathOf(longest));
    if (c.existing) WriteFile(longest, "existing");
    TDescriptorFolder descriptors(c.descriptor_folder);
    const auto run = Pack({source, PathOf(longest)});
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(Unpack({PathOf(longest)}).out, "Header47\nbody\n");
    EXPECT_EQ(FilesInFolder(), (Lines{longest, "s.txt"}));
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

// ---- the real program, stopped or limited while it writes ------------------

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(30);

// A pipe the test writes a source into, for the tool's standard input. The
// test's end never blocks, so a tool that stops reading fails the test at
// the deadline instead of hanging it.
class TSourcePipe {
 public:
  TSourcePipe() {
    EXPECT_EQ(pipe2(ends_, O_CLOEXEC), 0);
    fcntl(ends_[1], F_SETFL, O_NONBLOCK);
  }
  ~TSourcePipe() {
    close(ends_[0]);
    Close();
  }
  std::function<void()> AsStandardInput() const {
    return [read_end = ends_[0]] { dup2(read_end, STDIN_FILENO); };
  }
  bool Write(std::string_view bytes) {
    const auto deadline = Clock::now() + kPatience;
    while (!bytes.empty() && Clock::now() < deadline) {
      const ssize_t n = write(ends_[1], bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(n));
      } else if (errno == EAGAIN) {
        pollfd writable{ends_[1], POLLOUT, 0};
        poll(&writable, 1, 100);
      } else {
        return false;
      }
    }
    return bytes.empty();
  }
  void Close() {
    if (ends_[1] >= 0) close(std::exchange(ends_[1], -1));
  }

 private:
  int ends_[2] = {-1, -1};
};

// The test itself must survive a tool that dies while the test feeds it.
class PackProcessTest : public ToolTest {
 protected:
  void SetUp() override { saved_sigpipe_ = std::signal(SIGPIPE, SIG_IGN); }
  void TearDown() override { std::signal(SIGPIPE, saved_sigpipe_); }

  mode_t ModeOf(const std::string& name) const {
    struct stat status {};
    stat(PathOf(name).c_str(), &status);
    return status.st_mode & 07777;
  }

  // Waits until the process holds a file of the test's folder open: the new
  // file, named or not (an unnamed one shows as "FOLDER/#INODE (deleted)").
  bool HoldsAFileOfTheFolder(pid_t pid) const {
    const std::string folder =
        std::filesystem::path(PathOf("out.bin")).parent_path().string() + "/";
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
      std::error_code error;
      for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.string().rfind(folder, 0) == 0) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // Whether the test's folder takes files without a name, as the tool makes
  // its new file where it can.
  bool FolderHasUnnamedFiles() const {
    const std::string folder = std::filesystem::path(PathOf("out.bin")).parent_path().string();
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    close(fd);
    return true;
  }

  // Starts pack on a source fed through a pipe and feeds it the first half
  // of a large source: enough for packed bytes to have gone out to a
  // temporary file, which the tool then holds open, waiting for the rest.
  std::unique_ptr<TToolProcess> StartHalfway(TSourcePipe& pipe, const Lines& source,
                                             const std::function<void()>& in_child = {}) {
    auto tool = std::make_unique<TToolProcess>(Lines{"pack", "-", PathOf("out.bin")}, [&] {
      if (in_child) in_child();
      pipe.AsStandardInput()();
    });
    const std::string text = Joined(source);
    EXPECT_TRUE(pipe.Write(std::string_view(text).substr(0, text.size() / 2)));
    EXPECT_TRUE(HoldsAFileOfTheFolder(tool->Pid())) << "no new file while the tool packs";
    return tool;
  }

 private:
  void (*saved_sigpipe_)(int) = SIG_DFL;
};

// SIGKILL cannot be caught: only a new file without a name leaves nothing
// behind then, which the file system must allow. SIGQUIT would dump a core,
// which the tool is not let to.
TEST_F(PackProcessTest, PackEndedBySignalHalfwayLeavesNoFileAndTheOutputAsItWas) {
  const Lines source = LargeSource();
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal_number));
    if (signal_number == SIGKILL && !FolderHasUnnamedFiles()) {
      std::cout << "note: SIGKILL left out, the test folder's file system has no unnamed files\n";
      continue;
    }
    WriteFile("out.bin", "existing");
    chmod(PathOf("out.bin").c_str(), 0640);
    TSourcePipe pipe;
    const auto tool = StartHalfway(pipe, source, [] {
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
    });
    kill(tool->Pid(), signal_number);
    const TProcess run = tool->Wait(kPatience);
    EXPECT_TRUE(run.signaled);
    EXPECT_EQ(run.code, signal_number);
    EXPECT_EQ(FilesInFolder(), Lines{"out.bin"});
    EXPECT_EQ(ReadFile("out.bin"), "existing");
    EXPECT_EQ(ModeOf("out.bin"), 0640u);
  }
}

// As under nohup: a signal ignored when the tool starts stays ignored.
TEST_F(PackProcessTest, SignalIgnoredFromTheStartLeavesThePackToFinish) {
  const Lines source = LargeSource();
  TSourcePipe pipe;
  const auto tool = StartHalfway(pipe, source, [] { std::signal(SIGHUP, SIG_IGN); });
  kill(tool->Pid(), SIGHUP);
  const std::string text = Joined(source);
  EXPECT_TRUE(pipe.Write(std::string_view(text).substr(text.size() / 2)));
  pipe.Close();
  const TProcess run = tool->Wait(kPatience);
  EXPECT_FALSE(run.signaled);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(FilesInFolder(), Lines{"out.bin"});
  EXPECT_TRUE(Unpack({PathOf("out.bin")}).out == text) << "the lines differ";
}

// The tool is not told to ignore SIGXFSZ here: the limit must make the
// write fail and be reported, not end the tool and leave its file behind.
TEST_F(PackProcessTest, WriteStoppedByFileSizeLimitIsReportedAndLeavesNoFile) {
  struct Case {
    const char* name;
    std::string source;
    rlim_t limit;
  };
  const Case kCases[] = {
      {"in a block written out while packing", Joined(LargeSource()), 512 * 1024},
      {"in the last bytes", "Header47\n" + std::string(4000, 'b') + "\n", 1024},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string source = WriteFile("s.txt", c.source);
    WriteFile("out.bin", "existing");
    const TProcess run = TToolProcess({"pack", source, PathOf("out.bin")}, [&] {
                           const rlimit limit{c.limit, c.limit};
                           setrlimit(RLIMIT_FSIZE, &limit);
                         }).Wait(kPatience);
    EXPECT_FALSE(run.signaled) << strsignal(run.code);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "ktw52-data: cannot write " + PathOf("out.bin") +
                           ": File too large (error " + std::to_string(EFBIG) + ")\n");
    EXPECT_EQ(ReadFile("out.bin"), "existing");
    EXPECT_EQ(FilesInFolder(), (Lines{"out.bin", "s.txt"}));
  }
}

TEST_F(PackProcessTest, ReplacedOutputKeepsItsModeAndANewOneFollowsTheUmask) {
  struct Case {
    const char* name;
    std::optional<mode_t> existing_mode;
    mode_t umask_bits;
    mode_t expected_mode;
  };
  const Case kCases[] = {
      {"a private file", 0600, 022, 0600},
      {"a file for the group", 0640, 022, 0640},
      {"a file anyone may change", 0666, 077, 0666},
      {"a new file under umask 022", std::nullopt, 022, 0644},
      {"a new file under umask 027", std::nullopt, 027, 0640},
  };
  const std::string source = WriteFile("s.txt", "Header47\nbody\n");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(PathOf("out.bin"));
    if (c.existing_mode) {
      WriteFile("out.bin", "existing");
      chmod(PathOf("out.bin").c_str(), *c.existing_mode);
    }
    const TProcess run = TToolProcess({"pack", source, PathOf("out.bin")}, [&] {
                           umask(c.umask_bits);
                         }).Wait(kPatience);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Unpack({PathOf("out.bin")}).out, "Header47\nbody\n");
    EXPECT_EQ(ModeOf("out.bin"), c.expected_mode);
    EXPECT_EQ(FilesInFolder(), (Lines{"out.bin", "s.txt"}));
  }
}

// In a chroot without /proc the process cannot reach its unnamed file by a
// name to link it into place: the new file is named from the start, beside
// OUT, no longer than OUT's name, and the pack ends as anywhere else. The
// tool runs in a mount namespace of its own with /proc taken away, which
// needs root; elsewhere the test is left out.
TEST_F(PackProcessTest, WithoutProcThePackNamesItsFileFromTheStartAndSucceeds) {
  if (geteuid() != 0) GTEST_SKIP() << "unmounting /proc needs root";
  // The sanitizers' runtime reads /proc itself, and fails without it.
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer needs /proc";
  constexpr int kCannotUnmount = 125;
  const auto without_proc = [] {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
        umount2("/proc", MNT_DETACH) != 0) {
      _exit(kCannotUnmount);
    }
  };
  const Lines source = LargeSource();
  WriteFile("out.bin", "existing");
  TSourcePipe pipe;
  const auto tool = StartHalfway(pipe, source, without_proc);
  Lines halfway = FilesInFolder();
  const std::string text = Joined(source);
  EXPECT_TRUE(pipe.Write(std::string_view(text).substr(text.size() / 2)));
  pipe.Close();
  const TProcess run = tool->Wait(kPatience);
  if (run.code == kCannotUnmount) GTEST_SKIP() << "/proc cannot be unmounted here";
  EXPECT_FALSE(run.signaled);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(halfway.size(), 2u) << "the new file has a name while the tool packs";
  const std::string temp = halfway[0] == "out.bin" ? halfway[1] : halfway[0];
  EXPECT_EQ(temp[0], '.') << temp;
  EXPECT_LE(temp.size(), std::string("out.bin").size()) << temp;
  EXPECT_EQ(FilesInFolder(), Lines{"out.bin"});
  EXPECT_TRUE(Unpack({PathOf("out.bin")}).out == text) << "the lines differ";
}

}  // namespace
