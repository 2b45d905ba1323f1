// Two reads at once, on two threads, as the window's question set, read on a
// second thread, meets the captions' read: each gets its own file's lines,
// status and messages, whatever entry point it comes through, and a file
// written meanwhile has its usual bytes.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "CD81pvn.h"
#include "LineFileWriter.h"
#include "TempFolder.h"

namespace {

using ktw52data::TLineFileWriter;
using Lines = std::vector<std::string>;

struct TRead {
  Lines lines;
  std::uint16_t status = 0;
  std::vector<std::string> messages;
  bool operator==(const TRead&) const = default;
};

// Catches the reader's messages on the thread that makes it, for its life.
class TThreadMessages {
 public:
  explicit TThreadMessages(std::vector<std::string>& messages) {
    CD81pvn::SetMessageSink([&messages](const std::string& text) { messages.push_back(text); });
  }
  ~TThreadMessages() { CD81pvn::SetMessageSink(nullptr); }
  TThreadMessages(const TThreadMessages&) = delete;
  TThreadMessages& operator=(const TThreadMessages&) = delete;
};

Lines StoredLines(const scrambled::TLineStore& store) {
  Lines lines;
  for (std::size_t i = 0; i < store.Count(); ++i) lines.push_back(store.Line(i));
  return lines;
}

TRead ReadIntoAStore(const std::string& path) {
  TRead read;
  TThreadMessages caught(read.messages);
  scrambled::TStringLineStore store;
  CD81pvn::FillMemoFromFile(store, path, read.status);
  read.lines = store.Lines();
  return read;
}

TRead ReadInTheBackground(const std::string& path) {
  TRead read;
  TThreadMessages caught(read.messages);
  CD81pvn::TBackgroundFill fill(path);
  scrambled::TBlockLineStore store;
  fill.Finish(store, read.status);
  read.lines = StoredLines(store);
  return read;
}

class TCollectedLines final : public CD81pvn::TLineSink {
 public:
  explicit TCollectedLines(Lines& lines) : lines_(lines) {}
  void Add(const std::string& line) override { lines_.push_back(line); }
  void AddPart(std::string_view) override { ADD_FAILURE() << "no line is that long"; }

 private:
  Lines& lines_;
};

TRead ReadStreaming(const std::string& path) {
  TRead read;
  TThreadMessages caught(read.messages);
  TCollectedLines sink(read.lines);
  CD81pvn::ReadLineFile(path, sink, read.status);
  return read;
}

// Lines enough for the read-ahead buffer to be refilled many times, so that
// the two reads overlap through the whole body.
Lines ManyLines(const std::string& header, const std::string& word) {
  Lines lines{header};
  for (int i = 0; i < 4000; ++i) lines.push_back(word + " line " + std::to_string(i) + " of many");
  return lines;
}

// The body lines of lines, a clean line end after each but a bad one (status
// 2) after the last when asked. The key set-up's message about a short
// selector is the reads' to show, not the writer's.
std::string Written(const Lines& lines, bool bad_last_line_end) {
  std::vector<std::string> messages;
  TThreadMessages caught(messages);
  TLineFileWriter writer(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    writer.AddChars(lines[i]);
    writer.AddLineEnd(bad_last_line_end && i + 1 == lines.size() ? 'x' : '\n');
  }
  return writer.Bytes();
}

using TJob = std::function<bool()>;

// Runs both jobs on two threads at once, each many times over; tells how
// many runs of each came out wrong.
std::pair<int, int> WrongRunsSideBySide(const TJob& first, const TJob& second) {
  constexpr int kRuns = 25;
  std::latch start(2);
  int wrong_first = 0, wrong_second = 0;
  const auto run = [&start](const TJob& job, int& wrong) {
    start.arrive_and_wait();
    for (int i = 0; i < kRuns; ++i) wrong += job() ? 0 : 1;
  };
  std::thread other(run, std::cref(second), std::ref(wrong_second));
  run(first, wrong_first);
  other.join();
  return {wrong_first, wrong_second};
}

TEST(ConcurrentReadsTest, TwoReadsOnTwoThreadsAtOnceEachGetTheirOwnFile) {
  const TTempFolder folder;
  // Selectors of different key entries and rows; the one-character header
  // has its message, the other file a bad last line end.
  const Lines questions = ManyLines("Q", "question");
  const Lines captions = ManyLines("Captions 47", "caption");
  const std::string questions_path = folder.Write("QSet.bin", Written(questions, false));
  const std::string captions_path = folder.Write("ButtonText.bin", Written(captions, true));
  const TRead questions_read{questions, 0, {CD81pvn::kSelectorProblemMessage}};
  const TRead captions_read{captions, CD81pvn::kStatusBadBodyLineEnd, {}};

  using TReadFunction = TRead (*)(const std::string&);
  struct Case {
    const char* name;
    TReadFunction questions_by;
    TReadFunction captions_by;
  };
  const Case kCases[] = {
      {"two reads into stores", ReadIntoAStore, ReadIntoAStore},
      {"a background read beside a read into a store", ReadInTheBackground, ReadIntoAStore},
      {"two background reads", ReadInTheBackground, ReadInTheBackground},
      {"a streaming read beside a read into a store", ReadStreaming, ReadIntoAStore},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each on its own first, so that a wrong result below is the other's doing.
    ASSERT_EQ(c.questions_by(questions_path), questions_read);
    ASSERT_EQ(c.captions_by(captions_path), captions_read);
    const auto [wrong_questions, wrong_captions] =
        WrongRunsSideBySide([&] { return c.questions_by(questions_path) == questions_read; },
                            [&] { return c.captions_by(captions_path) == captions_read; });
    EXPECT_EQ(wrong_questions, 0);
    EXPECT_EQ(wrong_captions, 0);
  }
}

// The writer takes its key stream from the key set-up that reads use too, so
// writing a file beside a read must disturb neither.
TEST(ConcurrentReadsTest, AFileWrittenBesideAReadHasItsUsualBytes) {
  const TTempFolder folder;
  const Lines captions = ManyLines("Captions 47", "caption");
  const std::string captions_path = folder.Write("ButtonText.bin", Written(captions, false));
  const TRead captions_read{captions, 0, {}};
  const Lines questions = ManyLines("Questions 3X", "question");
  const std::string questions_bytes = Written(questions, false);
  const auto [wrong_writes, wrong_reads] =
      WrongRunsSideBySide([&] { return Written(questions, false) == questions_bytes; },
                          [&] { return ReadIntoAStore(captions_path) == captions_read; });
  EXPECT_EQ(wrong_writes, 0);
  EXPECT_EQ(wrong_reads, 0);
}

}  // namespace
