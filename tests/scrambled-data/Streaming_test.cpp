// Tests of the reader's streaming read: buffer edges at every record kind,
// a file of many buffers, the end of the last line, the descriptor entry,
// and files that are not regular, refused without waiting.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <thread>

#include "CD81pvn.h"
#include "LineFileWriter.h"
#include "ReaderFixture.h"

namespace {

using ktw52data::TLineFileWriter;
using Lines = std::vector<std::string>;

// Collects what a streaming read hands over, a line that comes in parts
// put together again, and the longest piece it was handed.
class TLinesSink final : public CD81pvn::TLineSink {
 public:
  void AddPart(std::string_view chars) override {
    start.append(chars);
    longest_piece = std::max(longest_piece, chars.size());
  }
  void Add(const std::string& line) override {
    lines.push_back(start + line);
    start.clear();
    longest_piece = std::max(longest_piece, line.size());
  }
  Lines lines;
  std::string start;
  std::size_t longest_piece = 0;
};

struct TStreamed {
  Lines lines;
  std::uint16_t status = 0;
  std::optional<int> error_code;
  bool last_line_ended = true;
  std::size_t longest_piece = 0;
};

template <typename TSource>
TStreamed Stream(const TSource& source, std::size_t buffer_size = CD81pvn::kReadAheadSize) {
  TLinesSink sink;
  TStreamed result;
  try {
    result.last_line_ended =
        CD81pvn::ReadLineFile(source, sink, result.status, buffer_size).LastLineEnded;
  } catch (const scrambled::InOutError& error) {
    result.error_code = error.Code();
  }
  result.lines = sink.lines;
  result.longest_piece = sink.longest_piece;
  return result;
}

// A file with a record of every kind: second-character fillers in
// characters and in both halves of a one-character line's end, fifth-
// position fillers, empty lines, TAB, a character outside the text set, a
// bad line end, a line longer than the stream, and a last line without its
// line end.
std::string EveryRecordKind() {
  TLineFileWriter writer("Buffer edges 47", {.seed = 7, .length_byte = 200, .raw_header = {}});
  for (const char* line : {"a", "", "bc", "x", "tab\there", "", "y"}) writer.AddLine(line);
  writer.AddChars(std::string("\x01z", 2));
  writer.AddLineEnd('q');
  writer.AddLine(std::string(700, 'L'));
  writer.AddChars("end");
  return writer.Bytes();
}

const Lines kEveryRecordKindLines = {
    "Buffer edges 47",     "a",  "", "bc", "x", "tab\there", "", "y", "*z",
    std::string(700, 'L'), "end"};

class StreamingTest : public ReaderTest {};

TEST_F(StreamingTest, EveryBufferSizeGivesTheSameLinesStatusAndEnd) {
  const std::string path = WriteFile(EveryRecordKind());
  for (std::size_t size : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 11u, 13u, 64u, 4096u, 65536u}) {
    SCOPED_TRACE(testing::Message() << "buffer of " << size);
    const TStreamed result = Stream(path, size);
    EXPECT_EQ(result.error_code, std::nullopt);
    EXPECT_EQ(result.lines, kEveryRecordKindLines);
    EXPECT_EQ(result.status, CD81pvn::kStatusBadBodyLineEnd);
    EXPECT_FALSE(result.last_line_ended);
  }
}

// Every cut of the file, read through buffers of a few bytes, gives what the
// whole-buffer read gives: a cut that lands on a buffer edge must neither
// lose nor invent a byte.
TEST_F(StreamingTest, EveryCutReadsAlikeThroughSmallBuffers) {
  const std::string bytes = EveryRecordKind();
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    const std::string path = WriteFile(bytes.substr(0, cut));
    const TStreamed whole = Stream(path);
    for (std::size_t size : {1u, 2u, 5u, 7u}) {
      SCOPED_TRACE(testing::Message() << "cut at " << cut << ", buffer of " << size);
      const TStreamed small = Stream(path, size);
      EXPECT_EQ(small.lines, whole.lines);
      EXPECT_EQ(small.status, whole.status);
      EXPECT_EQ(small.error_code, whole.error_code);
      EXPECT_EQ(small.last_line_ended, whole.last_line_ended);
    }
  }
}

// Over 200 KiB: more than three refills of the real buffer, and lines that
// straddle each edge.
TEST_F(StreamingTest, AFileOfManyBuffersReadsBackExactly) {
  Lines body;
  for (int i = 0; i < 4000; ++i) {
    std::string line;
    for (int j = 0; j < 20 + i % 61; ++j) line += static_cast<char>(32 + (i * 31 + j * 7) % 95);
    body.push_back(line);
  }
  TLineFileWriter writer("Many buffers 47");
  for (const std::string& line : body) writer.AddLine(line);
  ASSERT_GT(writer.Bytes().size(), 200u * 1024);
  const std::string path = WriteFile(writer.Bytes());

  Lines expected = {"Many buffers 47"};
  expected.insert(expected.end(), body.begin(), body.end());
  const TReadResult stored = Read(path);
  EXPECT_EQ(stored.error_code, std::nullopt);
  EXPECT_EQ(stored.status, 0);
  EXPECT_EQ(stored.lines, expected);
  const TStreamed streamed = Stream(path);
  EXPECT_EQ(streamed.lines, expected);
  EXPECT_TRUE(streamed.last_line_ended);
}

// Lines far longer than a part: each reaches the sink in parts, none whole,
// and put together they are the lines written; a line cut by the file's
// end gets no end and is not among the lines.
TEST_F(StreamingTest, ALineOfAnyLengthComesInPartsAndReadsBackWhole) {
  constexpr std::size_t kPart = CD81pvn::kLinePartLength;
  const std::string long_line(5 * kPart + 123, 'L');
  struct Case {
    const char* name;
    std::string header;  // as stored
    std::optional<std::string> raw_header;
    Lines body;
    bool last_line_ended;
    bool cut_in_last_line;
  };
  const Case kCases[] = {
      {"a long header line", long_line + "47", {}, {"short"}, true, false},
      {"a long header line ended by a lone LF",
       long_line + "4\n",
       long_line + "4\n",
       {"x"},
       true,
       false},
      {"a long body line between short ones", "Long 47", {}, {"a", long_line, "b"}, true, false},
      {"a last line of exactly two parts without its line end",
       "Long 47",
       {},
       {"a", std::string(2 * kPart, 'P')},
       false,
       false},
      {"a file cut inside the line end of a long line",
       "Long 47",
       {},
       {"a", long_line},
       true,
       true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TLineFileWriter writer(c.header, {.seed = 3, .length_byte = {}, .raw_header = c.raw_header});
    for (std::size_t i = 0; i < c.body.size(); ++i) {
      writer.AddChars(c.body[i]);
      if (i + 1 < c.body.size() || c.last_line_ended) writer.AddLineEnd();
    }
    std::string bytes = writer.Bytes();
    // Every byte of a line end is needed, so without its last one the file
    // ends inside a record.
    if (c.cut_in_last_line) bytes.pop_back();
    const TStreamed result = Stream(WriteFile(bytes));
    Lines expected = {c.header};
    expected.insert(expected.end(), c.body.begin(), c.body.end() - (c.cut_in_last_line ? 1 : 0));
    EXPECT_TRUE(result.lines == expected) << "the lines differ";
    EXPECT_EQ(result.error_code, c.cut_in_last_line
                                     ? std::optional<int>(scrambled::kReadBeyondEndOfFile)
                                     : std::nullopt);
    if (!c.cut_in_last_line) {
      EXPECT_EQ(result.last_line_ended, c.last_line_ended);
    }
    EXPECT_LE(result.longest_piece, kPart + CD81pvn::kReadAheadSize);
  }
}

// A store gives back only the first 4096 characters of a line, so of a line
// that comes in parts it keeps no more.
TEST_F(StreamingTest, AStoreKeepsTheFirstCharactersOfALineThatCameInParts) {
  std::string long_line(3 * CD81pvn::kLinePartLength, 'L');
  long_line.replace(0, 5, "start");
  TLineFileWriter writer("Long 47");
  for (const std::string& line : {std::string("before"), long_line, std::string(5000, 'm')}) {
    writer.AddLine(line);
  }
  scrambled::TStringLineStore store;
  CD81pvn::TStoreSink sink(store);
  std::uint16_t status = 0;
  CD81pvn::ReadLineFile(WriteFile(writer.Bytes()), sink, status);
  ASSERT_EQ(store.Count(), 4u);
  EXPECT_EQ(store.Lines()[1], "before");
  EXPECT_EQ(store.Lines()[2], long_line.substr(0, scrambled::TLineStore::kMaxLineRead));
  EXPECT_EQ(store.Line(2), long_line.substr(0, scrambled::TLineStore::kMaxLineRead));
  EXPECT_EQ(store.Lines()[3], std::string(5000, 'm')) << "a line that came whole stays whole";
}

TEST_F(StreamingTest, TellsWhetherTheLastLineEndedWithItsLineEnd) {
  struct Case {
    const char* name;
    std::function<void(TLineFileWriter&)> body;
    bool ended;
  };
  const Case kCases[] = {
      {"a last line with its line end", [](TLineFileWriter& w) { w.AddLine("done"); }, true},
      {"an empty last line", [](TLineFileWriter& w) { w.AddLine("a"), w.AddLine(""); }, true},
      {"a bad last line end", [](TLineFileWriter& w) { w.AddChars("a"), w.AddLineEnd('x'); }, true},
      {"a cut after a complete record", [](TLineFileWriter& w) { w.AddLine("a"), w.AddChars("b"); },
       false},
      {"one character and no line end", [](TLineFileWriter& w) { w.AddChars("c"); }, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TLineFileWriter writer("End 47");
    c.body(writer);
    const TStreamed result = Stream(WriteFile(writer.Bytes()));
    EXPECT_EQ(result.error_code, std::nullopt);
    EXPECT_EQ(result.last_line_ended, c.ended);
  }
}

// ---- Descriptors from the caller --------------------------------------------

TEST_F(StreamingTest, APipeReadsToItsWritersCloseAndStaysOpen) {
  TLineFileWriter writer("Piped 47");
  for (int i = 0; i < 3000; ++i) writer.AddLine("line " + std::to_string(i));
  const std::string bytes = writer.Bytes();
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // More than the pipe holds, so the reader must wait for the rest.
  std::thread feeder([&] {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = write(ends[1], bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    close(ends[1]);
  });
  const TStreamed result = Stream(ends[0], 1000);
  feeder.join();
  EXPECT_EQ(result.error_code, std::nullopt);
  ASSERT_EQ(result.lines.size(), 3001u);
  EXPECT_EQ(result.lines[0], "Piped 47");
  EXPECT_EQ(result.lines[3000], "line 2999");
  EXPECT_NE(fcntl(ends[0], F_GETFD), -1) << "the caller's descriptor was closed";
  close(ends[0]);
}

TEST_F(StreamingTest, AnOpenRegularFileReadsFromItsStart) {
  TLineFileWriter writer("Open 47");
  writer.AddLine("first");
  const int fd = open(WriteFile(writer.Bytes()).c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(Stream(fd).lines, (Lines{"Open 47", "first"}));
  close(fd);
}

// ---- Files that are not regular ---------------------------------------------

// Runs read in a child process that a 10-second alarm ends, so a read that
// blocks fails the test instead of hanging it. The child's exit status is
// read's result.
int InChildWithTimeLimit(const std::function<int()>& read) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(10);
    _exit(read());
  }
  int wait_status = 0;
  waitpid(child, &wait_status, 0);
  if (WIFSIGNALED(wait_status)) {
    ADD_FAILURE() << "the read blocked until signal " << WTERMSIG(wait_status);
    return -1;
  }
  return WEXITSTATUS(wait_status);
}

// 0 when path is refused as access denied before the store is touched.
int RefusedByFillMemo(const std::string& path) {
  scrambled::TStringLineStore store({"earlier line"});
  std::uint16_t status = 9;
  try {
    CD81pvn::FillMemoFromFile(store, path, status);
  } catch (const scrambled::InOutError& error) {
    return error.Code() == scrambled::kFileAccessDenied && store.Lines() == Lines{"earlier line"}
               ? 0
               : 1;
  }
  return 2;
}

// 0 when path is refused as access denied before a line is handed over.
int RefusedByStreaming(const std::string& path) {
  const TStreamed result = Stream(path, 1);
  return result.error_code == scrambled::kFileAccessDenied && result.lines.empty() ? 0 : 1;
}

TEST_F(StreamingTest, AFifoADeviceAndAFolderAreRefusedWithoutWaiting) {
  const std::string fifo = PathOf("fifo.bin");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = PathOf("folder.bin");
  std::filesystem::create_directory(folder);
  for (const std::string& path : {fifo, std::string("/dev/zero"), folder}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(InChildWithTimeLimit([&] { return RefusedByFillMemo(path); }), 0);
    EXPECT_EQ(InChildWithTimeLimit([&] { return RefusedByStreaming(path); }), 0);
  }
}

// A FIFO with a writer and bytes waiting: the reader takes none of them.
TEST_F(StreamingTest, AFifoIsRefusedBeforeAByteOfItIsRead) {
  const std::string fifo = PathOf("fifo.bin");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening for both reading and writing does not wait for the other end.
  const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "Key47\r\n", 7), 7);
  EXPECT_EQ(InChildWithTimeLimit([&] { return RefusedByFillMemo(fifo); }), 0);
  char left[16];
  EXPECT_EQ(read(fd, left, sizeof left), 7);
  close(fd);
}

TEST_F(StreamingTest, ADescriptorOfADeviceOrAFolderIsRefused) {
  for (const char* path : {"/dev/zero", "/"}) {
    SCOPED_TRACE(path);
    const int fd = open(path, O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(InChildWithTimeLimit([&] {
                const TStreamed result = Stream(fd);
                return result.error_code == scrambled::kFileAccessDenied ? 0 : 1;
              }),
              0);
    EXPECT_NE(fcntl(fd, F_GETFD), -1) << "the caller's descriptor was closed";
    close(fd);
  }
}

}  // namespace
