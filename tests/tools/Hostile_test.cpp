// The installed data tool run as a process on hostile input: damaged data
// files, the fuzz seeds, files and places it cannot use. Whatever it is
// handed, it reports what the reader found, with its exit status, and is
// never ended by a signal.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "DamagedFiles.h"
#include "LineFileWriter.h"
#include "LoadedFile.h"
#include "ToolFixture.h"
#include "ToolProcess.h"

namespace {

using Lines = std::vector<std::string>;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What unpack must print and return for a file, from the reader's own report.
TProcess ExpectedUnpack(const std::string& path) {
  const damaged::TReport report = damaged::ReportOf(path);
  TProcess expected{false, ktw52data::kExitOk, "", ""};
  for (const std::string& line : report.lines) expected.out += line + "\n";
  for (const std::string& message : report.messages) expected.err += path + ": " + message + "\n";
  if (report.error_code) {
    expected.code = ktw52data::kExitError;
    expected.err +=
        path + ": " + ktw52data::IoErrorText(scrambled::InOutError(*report.error_code)) + "\n";
  } else if (report.status != 0) {
    expected.code = ktw52data::kExitProblem;
    expected.err += path + ": load status " + std::to_string(report.status) + "\n";
  }
  if (!report.last_line_ended) {
    expected.err += path + ": warning: " + ktw52data::kCutShortWarning + "\n";
  }
  return expected;
}

class HostileTest : public ToolTest {
 protected:
  // Unpacks path with the real tool and holds it to the reader's report. The
  // whole of stderr is compared, so a sanitizer's report fails the test too.
  void ExpectUnpackReportsTheReader(const std::string& path) {
    const TProcess run = RunTool({"unpack", path});
    const TProcess expected = ExpectedUnpack(path);
    EXPECT_FALSE(run.signaled) << "signal " << run.code << "\n" << run.err;
    EXPECT_EQ(run.code, expected.code);
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
  }
};

const Lines kBody = {"PK WND\\peak wind", "AO2\\automated station", "x", "", "TSNO\\a\tb"};

TEST_F(HostileTest, UnpackOfEveryDamagedFileGivesTheReadersErrorOrStatus) {
  for (const damaged::TDamagedFile& file : damaged::DamagedCopies("Hostile header 47", kBody)) {
    SCOPED_TRACE(file.name);
    const std::string path = WriteFile("damaged.bin", file.bytes);
    // The damage is the one the row is named for.
    const damaged::TReport report = damaged::ReportOf(path);
    if (file.error_code) {
      EXPECT_EQ(report.error_code, file.error_code);
    }
    if (file.status) {
      EXPECT_EQ(report.error_code, std::nullopt);
      EXPECT_EQ(report.status, *file.status);
    }
    ExpectUnpackReportsTheReader(path);
  }
}

// The seeds are damaged and odd files by design, and any input the fuzzer
// finds to break the reader is added to them.
TEST_F(HostileTest, UnpackOfEveryFuzzSeedGivesTheReadersReport) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KTW52_FUZZ_SEEDS)) {
    SCOPED_TRACE(entry.path().filename().string());
    ExpectUnpackReportsTheReader(entry.path().string());
    ++seeds;
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << KTW52_FUZZ_SEEDS;
}

TEST_F(HostileTest, UnpackOfWhatCannotBeReadGivesTheIoError) {
  WriteFile("plain", "Header47\r\n");
  std::filesystem::create_directory(PathOf("folder"));
  struct Case {
    const char* name;
    std::string path;
    int code;
  };
  const Case kCases[] = {
      {"a folder in the file's place", PathOf("folder"), scrambled::kFileAccessDenied},
      {"a file in place of a folder on the way", PathOf("plain/QSet.bin"),
       scrambled::kInvalidFilename},
      {"no such file", PathOf("missing.bin"), scrambled::kFileNotFound},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool({"unpack", c.path});
    EXPECT_FALSE(run.signaled);
    EXPECT_EQ(run.code, ktw52data::kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.path + ": I/O error " + std::to_string(c.code) + ": " +
                           scrambled::InOutError::MessageFor(c.code) + "\n");
  }
}

// A FIFO without a writer, a device that never ends and a folder: each is
// refused at once. The alarm ends a tool that waits, which fails the test.
TEST_F(HostileTest, UnpackOfAFifoADeviceOrAFolderIsAccessDeniedWithoutWaiting) {
  const std::string fifo = PathOf("fifo.bin");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = PathOf("QSet.bin");
  std::filesystem::create_directory(folder);
  for (const std::string& path : {fifo, std::string("/dev/zero"), folder}) {
    for (const Lines& args : {Lines{"unpack", path}, Lines{"unpack", "--json", path}}) {
      SCOPED_TRACE(args.back() + (args.size() == 3 ? " as JSON" : ""));
      const TProcess run = RunTool(args, [] { alarm(10); });
      EXPECT_FALSE(run.signaled) << "signal " << run.code;
      EXPECT_EQ(run.code, ktw52data::kExitError);
      if (args.size() == 2) {
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, path + ": I/O error 5: File access denied\n");
      } else {
        EXPECT_EQ(run.out,
                  "{\"lines\": [], \"status\": 0, \"error\": {\"code\": 5, \"message\": "
                  "\"File access denied\"}, \"messages\": []}\n");
      }
    }
  }
}

// An error whose code has no message of its own is said once: reading its
// own memory from address 0 fails with EIO.
TEST_F(HostileTest, AnIoErrorWithoutAMessageIsSaidOnce) {
  const TProcess run = RunTool({"unpack", "/proc/self/mem"});
  EXPECT_EQ(run.code, ktw52data::kExitError);
  EXPECT_EQ(run.err, "/proc/self/mem: I/O error 5\n");
}

// "-" reads standard input, a pipe or a file, as it streams in.
TEST_F(HostileTest, UnpackOfDashReadsStandardInput) {
  ktw52data::TLineFileWriter writer("Standard input 47");
  for (int i = 0; i < 20000; ++i) writer.AddLine("line " + std::to_string(i));
  const std::string path = WriteFile("in.bin", writer.Bytes());
  std::string expected = "Standard input 47\n";
  for (int i = 0; i < 20000; ++i) expected += "line " + std::to_string(i) + "\n";

  const auto from_file = [&path] {
    const int fd = open(path.c_str(), O_RDONLY);
    dup2(fd, STDIN_FILENO);
  };
  // A writer process feeds the pipe, which holds less than the file.
  const auto from_pipe = [&path] {
    int ends[2];
    if (pipe(ends) != 0) _exit(126);
    if (fork() == 0) {
      const std::string bytes = ReadBytes(path);
      for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(ends[1], bytes.data() + done, bytes.size() - done);
        if (n <= 0) _exit(1);
        done += static_cast<std::size_t>(n);
      }
      _exit(0);
    }
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
    close(ends[1]);
  };
  struct Case {
    const char* name;
    std::function<void()> in_child;
  };
  const Case kCases[] = {{"a file", from_file}, {"a pipe", from_pipe}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool({"unpack", "-"}, [&] {
      alarm(10);
      c.in_child();
    });
    EXPECT_FALSE(run.signaled) << "signal " << run.code;
    EXPECT_EQ(run.code, ktw52data::kExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == expected) << "the lines differ";
  }
}

TEST_F(HostileTest, UnpackWarnsOfALastLineWithoutItsLineEndAndKeepsItsStatus) {
  ktw52data::TLineFileWriter cut("Cut 47");
  cut.AddLine("CLD\\cloud");
  cut.AddChars("CLD\\clou");
  ktw52data::TLineFileWriter faulty("Cut 47");
  faulty.AddChars("x");
  faulty.AddLineEnd('y');
  faulty.AddChars("z");
  struct Case {
    const char* name;
    std::string bytes;
    Lines options;
    int code;
  };
  const Case kCases[] = {
      {"a clean file", cut.Bytes(), {}, ktw52data::kExitOk},
      {"as JSON", cut.Bytes(), {"--json"}, ktw52data::kExitOk},
      {"a file with status 2", faulty.Bytes(), {}, ktw52data::kExitProblem},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile("cut.bin", c.bytes);
    Lines args = {"unpack"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(path);
    const TProcess run = RunTool(args);
    EXPECT_EQ(run.code, c.code);
    const std::string status = c.code == ktw52data::kExitProblem ? path + ": load status 2\n" : "";
    EXPECT_EQ(run.err, status + path +
                           ": warning: the last line has no line end: the file may have been cut "
                           "short\n");
  }
}

// Root reads files whatever their mode, but not a kernel attribute that
// has no read operation: the kernel refuses it to every user.
std::string UnreadableFile(const std::string& path) {
  if (geteuid() != 0) {
    std::filesystem::permissions(path, std::filesystem::perms::none);
    return path;
  }
  return "/sys/bus/platform/drivers_probe";
}

TEST_F(HostileTest, UnpackOfAnUnreadableFileIsAccessDenied) {
  const std::string path = UnreadableFile(WriteFile("locked.bin", "Header47\r\n"));
  if (!std::filesystem::exists(path))
    GTEST_SKIP() << "running as root and " << path << " is missing";
  const TProcess run = RunTool({"unpack", path});
  EXPECT_FALSE(run.signaled);
  EXPECT_EQ(run.code, ktw52data::kExitError);
  EXPECT_EQ(run.err, path + ": I/O error 5: File access denied\n");
}

// ---- pack -------------------------------------------------------------------

// Every seed as a pack source: the binary ones are refused at the first
// character the format cannot hold, and a refusal leaves the output alone.
TEST_F(HostileTest, PackOfEveryFuzzSeedPacksOrRefusesNamingTheSpot) {
  for (const auto& entry : std::filesystem::directory_iterator(KTW52_FUZZ_SEEDS)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string source = entry.path().string();
    WriteFile("out.bin", "existing");
    const TProcess run = RunTool({"pack", source, PathOf("out.bin")});
    EXPECT_FALSE(run.signaled) << "signal " << run.code;
    if (run.code == ktw52data::kExitOk) {
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(RunTool({"unpack", PathOf("out.bin")}).code, ktw52data::kExitOk);
    } else {
      EXPECT_EQ(run.code, ktw52data::kExitError);
      EXPECT_EQ(run.err.rfind(source + ":", 0), 0u) << run.err;
      EXPECT_EQ(ReadFile("out.bin"), "existing");
    }
    EXPECT_EQ(FilesInFolder(), Lines{"out.bin"});
  }
}

TEST_F(HostileTest, PackRefusesAnUnreadableSource) {
  const std::string source = UnreadableFile(WriteFile("locked.txt", "Header47\nbody\n"));
  if (!std::filesystem::exists(source))
    GTEST_SKIP() << "running as root and " << source << " is missing";
  WriteFile("out.bin", "existing");
  const TProcess run = RunTool({"pack", source, PathOf("out.bin")});
  EXPECT_FALSE(run.signaled);
  EXPECT_EQ(run.code, ktw52data::kExitError);
  EXPECT_EQ(run.err, "ktw52-data: cannot read " + source + ": Permission denied (error 13)\n");
  EXPECT_EQ(ReadFile("out.bin"), "existing");
}

// Places no user can write to, root included, and a write that fails half
// way: pack names the output, and an existing file there stays as it was.
TEST_F(HostileTest, PackRefusesOutputsItCannotWriteAndKeepsTheExistingFile) {
  // Packed, the source is far longer than the file-size limit below, and
  // the tool's complaint far shorter, for stderr is a file under it too.
  const std::string source = WriteFile("s.txt", "Header47\n" + std::string(4000, 'b') + "\n");
  WriteFile("plain", "not a folder");
  WriteFile("out.bin", "existing");
  const auto limit_file_size = [] {
    // Without the signal ignored, going past the limit kills the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
  };
  struct Case {
    const char* name;
    std::string output;
    std::function<void()> in_child;
    std::string existing;  // the output's bytes before and after the run
  };
  const Case kCases[] = {
      {"a file in place of a folder", PathOf("plain/out.bin"), {}, ""},
      {"the process file system", "/proc/version", {}, ReadBytes("/proc/version")},
      {"a write that stops at the file-size limit", PathOf("out.bin"), limit_file_size, "existing"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool({"pack", source, c.output}, c.in_child);
    EXPECT_FALSE(run.signaled) << "signal " << run.code;
    EXPECT_EQ(run.code, ktw52data::kExitError);
    EXPECT_NE(run.err.find(c.output), std::string::npos) << run.err;
    if (!c.existing.empty()) {
      EXPECT_EQ(ReadBytes(c.output), c.existing);
    }
  }
  EXPECT_EQ(FilesInFolder(), (Lines{"out.bin", "plain", "s.txt"})) << "no temporary file is left";
}

// ---- memory ----------------------------------------------------------------

// No line is held whole: with its address space held to 16 MiB, each command
// reads or writes lines that the program could not hold beside its own code
// and data, the header line as well as a body line, and ends as it would
// without the limit; the lines keep their files within the 16 MiB a data
// file holds. The sanitizer's runtime alone takes more address space than
// the limit, so its build leaves this out.
TEST_F(HostileTest, ALineLongerThanTheMemoryAllowedPacksUnpacksAndChecks) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer reserves more than the limit";
  constexpr std::size_t kLimit = 16 * 1024 * 1024;
  const std::string long_line(14 * 1024 * 1024, 'L');
  const std::string header_source =
      WriteFile("header.txt", long_line + "47\n" + "PK WND\\peak wind\n");
  const std::string body_source = WriteFile("body.txt", "HD\\a\nX\\" + long_line + "\n");
  WriteFile("captions.txt", "peak\nwind\n");
  const auto limited = [] {
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_AS, &limit);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
  };
  struct Case {
    const char* name;
    Lines args;
    int code;
  };
  const Case kCases[] = {
      {"pack of a long header line", {"pack", header_source, PathOf("header.bin")}, 0},
      {"pack of a long body line", {"pack", body_source, PathOf("body.bin")}, 0},
      {"unpack of a long header line", {"unpack", PathOf("header.bin")}, 0},
      {"unpack of a long body line", {"unpack", PathOf("body.bin")}, 0},
      {"unpack as JSON of a long body line", {"unpack", "--json", PathOf("body.bin")}, 0},
      {"check of a long body line", {"check", PathOf("body.bin"), PathOf("header.bin")}, 1},
      {"captions of a long header line", {"captions", header_source, PathOf("captions.txt")}, 0},
      {"captions of a long body line", {"captions", body_source, PathOf("captions.txt")}, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TProcess run = RunTool(c.args, limited);
    EXPECT_FALSE(run.signaled) << "signal " << run.code;
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(run.err.find("out of memory"), std::string::npos) << run.err;
  }
  // What went out under the limit is whole.
  EXPECT_TRUE(Unpack({PathOf("body.bin")}).out == ReadFile("body.txt")) << "the lines differ";
}

// A data file past the 16 MiB the quiz reads is refused at once by every
// command that reads one, naming the bound, however little it holds.
TEST_F(HostileTest, AFilePastTheBoundIsRefusedNamingIt) {
  const std::string big = WriteFile("big.bin", std::string((16 << 20) + 1, 'x'));
  const std::string captions = WriteFile("captions.bin", "x");
  const Lines kCases[] = {{"unpack", big}, {"unpack", "--json", big}, {"check", big, captions}};
  for (const Lines& args : kCases) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const TProcess run = RunTool(args);
    EXPECT_EQ(run.code, 2) << run.err;
    const std::string message = "File too large: a data file holds at most 16 MiB";
    EXPECT_NE((run.out + run.err).find(message), std::string::npos) << run.out << run.err;
  }
}

// Memory that runs out ends a command with its own message and status 2,
// never an abort.
TEST_F(HostileTest, MemoryThatRunsOutEndsACommandWithItsMessage) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer reserves more than the limit";
  // captions holds the question source's text, 14 MB of it here, more than
  // the limit leaves beside the program.
  std::string many_lines;
  for (int i = 0; i < 1000000; ++i) many_lines += "Q" + std::to_string(i) + "\\a b c\n";
  const std::string questions = WriteFile("questions.txt", many_lines);
  const std::string captions = WriteFile("captions.txt", "a\nb\n");
  const TProcess run = RunTool({"captions", questions, captions}, [] {
    const rlimit limit{16 * 1024 * 1024, 16 * 1024 * 1024};
    setrlimit(RLIMIT_AS, &limit);
  });
  EXPECT_FALSE(run.signaled) << "signal " << run.code;
  EXPECT_EQ(run.code, ktw52data::kExitError);
  EXPECT_EQ(run.err, "ktw52-data: captions: out of memory\n");
}

}  // namespace
