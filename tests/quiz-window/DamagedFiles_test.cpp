// The real program KTW52 started offscreen on damaged data files: every
// damaged copy of "QSet.bin" and of "ButtonText.bin", a folder in a file's
// place and a file that may not be read. Start-up shows the boxes that the
// reader's findings call for, in their order, and then a window that takes
// input and quits with exit code 0. The preloaded start-up driver closes the
// boxes, gives the input and clicks "&Quit".
// SPDX-License-Identifier: MIT
#include "DamagedFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "LineFileWriter.h"
#include "RealProgram.h"
#include "TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// A data file's clean content: its header line, then its body lines.
struct TContent {
  const char* file_name;
  std::string header;
  Lines body;
};

const TContent kQuestions = {
    "QSet.bin",
    "KTW52 question set 47",
    {"PK WND\\peak wind", "AO2\\automated station with precipitation discriminator",
     "TSNO\\thunderstorm information not available"}};

const TContent kLabels = [] {
  TContent labels{"ButtonText.bin", "KTW52 labels 52", {}};
  for (int i = 1; i <= 56; ++i) labels.body.push_back("word" + std::to_string(i));
  return labels;
}();

const TContent* const kFiles[] = {&kQuestions, &kLabels};

std::string Pack(const TContent& content) {
  ktw52data::TLineFileWriter writer(content.header);
  for (const std::string& line : content.body) writer.AddLine(line);
  return writer.Bytes();
}

// What the driver sees after the boxes: the digit key's "1", then the "x".
constexpr const char* kAnswerBoxAfterInput = "answer box: 1x";

// The boxes start-up shows for a load the reader reports so: the reader's own
// messages, then the error box that ends start-up (every I/O error message
// ends in a letter or digit, so the box adds a full stop) or the status
// message. The clean file beside it shows nothing; after an error in
// "QSet.bin", "ButtonText.bin" is not read at all.
Lines BoxesFor(const damaged::TReport& report) {
  Lines boxes;
  for (const std::string& message : report.messages) boxes.push_back("message: " + message);
  if (report.error_code) {
    boxes.push_back("error box: " + scrambled::InOutError::MessageFor(*report.error_code) + ".");
  } else if (report.status != 0) {
    boxes.push_back("message: Call of FillMemoFromFile failed, error: " +
                    std::to_string(report.status));
  }
  return boxes;
}

class DamagedFilesTest : public testing::Test {
 protected:
  std::string PathOf(const TContent& content) const { return folder_.PathOf(content.file_name); }

  void WriteCleanFiles() {
    for (const TContent* content : kFiles) folder_.Write(content->file_name, Pack(*content));
  }

  // Starts the program and expects boxes, then the window's input, then exit 0.
  void ExpectStartUp(const Lines& boxes) {
    Lines expected = boxes;
    expected.push_back(kAnswerBoxAfterInput);
    const TProgramRun run = RunProgram(folder_.Path());
    EXPECT_TRUE(run.finished) << "the program did not end\n" << run.errors;
    EXPECT_EQ(run.DriverReport(), expected) << run.errors;
    EXPECT_EQ(run.exit_code, 0) << run.errors;
  }

  TTempFolder folder_;
};

TEST_F(DamagedFilesTest, EveryDamagedCopyShowsTheReadersFindingsThenAWorkingWindow) {
  for (const TContent* content : kFiles) {
    for (const damaged::TDamagedFile& file :
         damaged::DamagedCopies(content->header, content->body)) {
      SCOPED_TRACE(std::string(content->file_name) + ": " + file.name);
      WriteCleanFiles();
      folder_.Write(content->file_name, file.bytes);
      ExpectStartUp(BoxesFor(damaged::ReportOf(PathOf(*content))));
    }
  }
}

TEST_F(DamagedFilesTest, AFolderInAFilesPlaceShowsTheIoErrorThenAWorkingWindow) {
  for (const TContent* content : kFiles) {
    SCOPED_TRACE(content->file_name);
    WriteCleanFiles();
    std::filesystem::remove(PathOf(*content));
    std::filesystem::create_directory(PathOf(*content));
    ExpectStartUp({"error box: File access denied."});
    std::filesystem::remove(PathOf(*content));
  }
}

// A file just past the largest the reader takes: a whole set with more
// lines after it. The error box says so, and the window opens as after any
// other load problem.
TEST_F(DamagedFilesTest, AFilePastTheBoundShowsFileTooLargeThenAWorkingWindow) {
  for (const TContent* content : kFiles) {
    SCOPED_TRACE(content->file_name);
    WriteCleanFiles();
    TContent large = *content;
    while (large.body.size() * 4000 <= scrambled::kMaxDataFileBytes) {
      large.body.push_back(std::string(4000, 'q'));
    }
    folder_.Write(content->file_name, Pack(large));
    ExpectStartUp({"error box: File too large: a data file holds at most 16 MiB."});
  }
}

// A FIFO that no program writes to and a device that never ends: the reader
// refuses both before reading, so the window opens as after any failed open.
// RunProgram's time limit fails a start-up that waits.
TEST_F(DamagedFilesTest, AFifoOrADeviceInAFilesPlaceShowsAccessDeniedThenAWorkingWindow) {
  struct Case {
    const char* name;
    void (*put)(const std::string& path);
  };
  const Case kCases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
  };
  for (const Case& c : kCases) {
    for (const TContent* content : kFiles) {
      SCOPED_TRACE(std::string(c.name) + " as " + content->file_name);
      WriteCleanFiles();
      std::filesystem::remove(PathOf(*content));
      c.put(PathOf(*content));
      ExpectStartUp({"error box: File access denied."});
      std::filesystem::remove(PathOf(*content));
    }
  }
}

// Root reads any file whatever its mode, but not a kernel attribute without
// a read operation, which the kernel refuses to every user.
TEST_F(DamagedFilesTest, AFileThatMayNotBeReadShowsAccessDeniedThenAWorkingWindow) {
  const std::string refused_to_root = "/sys/bus/platform/drivers_probe";
  if (geteuid() == 0 && !std::filesystem::exists(refused_to_root)) {
    GTEST_SKIP() << "running as root, and " << refused_to_root << " is missing";
  }
  for (const TContent* content : kFiles) {
    SCOPED_TRACE(content->file_name);
    WriteCleanFiles();
    if (geteuid() == 0) {
      std::filesystem::remove(PathOf(*content));
      std::filesystem::create_symlink(refused_to_root, PathOf(*content));
    } else {
      std::filesystem::permissions(PathOf(*content), std::filesystem::perms::none);
    }
    ExpectStartUp({"error box: File access denied."});
    std::filesystem::remove(PathOf(*content));
  }
}

}  // namespace
