// Tests of the file key, the key stream and the scrambled line-file reader.
// SPDX-License-Identifier: MIT
#include "CD81pvn.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <thread>

#include "CD66pvn.h"
#include "LineFileWriter.h"
#include "ReaderFixture.h"

namespace {

using ktw52data::TLineFileWriter;
using Lines = std::vector<std::string>;

constexpr int kReadBeyondEnd = scrambled::kReadBeyondEndOfFile;

// The file keys of two entries, as Descramble recovers them from the table.
constexpr std::string_view kFileKey7 = "e(Bdv4mdL)cl3!$[QuCQ1r{W3DbNPOt<O$a_zCCwV";
constexpr std::string_view kFileKey11 = "|9%vMuq&hL5K6 sMU]iX0ej}iw<0L gM8{He1~+7746MT$";

bool Printable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
}

// ---- The tables -------------------------------------------------------------

TEST(KeyTablesTest, EntriesHaveTheirFormAndDescrambleToKeysOfTheirLength) {
  const std::size_t kLengths[27] = {42, 46, 47, 45, 43, 46, 45, 41, 43, 46, 48, 46, 45, 44,
                                    46, 47, 48, 47, 45, 48, 41, 45, 46, 44, 47, 44, 46};
  for (std::size_t i = 0; i < 27; ++i) {
    SCOPED_TRACE(i);
    const auto& entry = CD81pvn::FileKeyTable[i];
    EXPECT_EQ(entry.EntryKey.size(), 7u);
    EXPECT_EQ(entry.EntryText.size(), kLengths[i]);
    EXPECT_TRUE(Printable(entry.EntryKey) && Printable(entry.EntryText));
    EXPECT_EQ(CD66pvn::Descramble(std::string(entry.EntryKey), std::string(entry.EntryText)).size(),
              kLengths[i]);
  }
}

// Every row must expand every stored key into a whole stream: a position
// that falls outside the key or the stream so far, or on a character that is
// no digit, ends the expansion early and leaves a short stream, which would
// repeat its key bytes sooner in every file whose selector picks that pair.
TEST(KeyTablesTest, EveryRowExpandsEveryStoredKeyIntoAWholeStream) {
  for (std::size_t entry = 0; entry < CD81pvn::FileKeyTable.size(); ++entry) {
    const auto& [entry_key, entry_text] = CD81pvn::FileKeyTable[entry];
    const std::string key = CD66pvn::Descramble(std::string(entry_key), std::string(entry_text));
    for (std::size_t row = 0; row < CD81pvn::ExpansionParameters.size(); ++row) {
      SCOPED_TRACE(testing::Message() << "entry " << entry << " row " << row);
      std::uint16_t status = 0;
      CD81pvn::ExpandFileKey(key, CD81pvn::ExpansionParameters[row], status);
      const std::string& stream = CD81pvn::KeyStream.Text;
      EXPECT_EQ(status, 0);
      // The last piece starts below the least length and adds at most the
      // key's length less 9.
      EXPECT_GE(stream.size(), CD81pvn::kMinStreamLength);
      EXPECT_LT(stream.size(), CD81pvn::kMinStreamLength + key.size() - 9);
      EXPECT_TRUE(std::all_of(stream.begin(), stream.end(),
                              [&](char c) { return key.find(c) != std::string::npos; }));
    }
  }
}

// ---- Key set-up and key stream ---------------------------------------------

class KeyStreamTest : public ReaderTest {
 protected:
  std::string StreamFor(const std::string& selector, std::uint16_t& status) {
    CD81pvn::SetUpFileKey(selector, status);
    return CD81pvn::KeyStream.Text;
  }
  std::string StreamFor(const std::string& selector) {
    std::uint16_t status = 0;
    return StreamFor(selector, status);
  }
  std::string ExpandedFrom(const std::string& key, int row) {
    std::uint16_t status = 0;
    CD81pvn::ExpandFileKey(key, CD81pvn::ExpansionParameters[row], status);
    return CD81pvn::KeyStream.Text;
  }
};

// Entry and row follow from the first character's code alone: "A" picks
// entry 11 and row 5, code 0 entry 0 and row 0, code 255 entry 12 and row 5.
TEST_F(KeyStreamTest, EntryAndRowFollowFromTheFirstSelectorCharacter) {
  struct Case {
    const char* name;
    std::string selector;
    std::size_t length;
    std::string_view first_bytes;
  };
  const Case kCases[] = {
      {"A", "Ax", 522, "&hL5K6 sMU]iX0ej"},
      {"code 0", std::string("\0x", 2), 517, "qB(px'^cIlVJ%uwY"},
      {"code 255", "\xffx", 513, "iyIq25sOA'/HU$_8"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string stream = StreamFor(c.selector);
    EXPECT_EQ(stream.size(), c.length);
    EXPECT_EQ(stream.substr(0, 16), c.first_bytes);
  }
}

TEST_F(KeyStreamTest, EveryFirstCharacterGivesAStreamWithinItsBounds) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    std::uint16_t status = 7;
    const std::string stream = StreamFor(std::string{static_cast<char>(code), 'x'}, status);
    // 511 + the longest file key's 48 characters - 9.
    EXPECT_GE(stream.size(), 512u);
    EXPECT_LE(stream.size(), 550u);
    EXPECT_EQ(CD81pvn::KeyStream.Limit, stream.size());
    EXPECT_EQ(status, 7) << "a valid key leaves the status alone";
    EXPECT_TRUE(Printable(stream));
  }
}

// "A" picks entry 11 and row 5, whose first-piece positions are 6 and 13.
// In the file key those hold 'u' (code 117, digit 7: start 8) and '6' (code
// 54, digit 4: count 46 - 9 - 4 = 33). The stream never holds a character the
// key lacks.
TEST_F(KeyStreamTest, StreamStartsWithTheFirstPieceOfTheKey) {
  const std::string stream = StreamFor("AB");
  EXPECT_EQ(stream.substr(0, 33), kFileKey11.substr(7, 33));
  EXPECT_TRUE(std::all_of(stream.begin(), stream.end(),
                          [](char c) { return kFileKey11.find(c) != std::string_view::npos; }));
}

TEST_F(KeyStreamTest, SecondSelectorCharacterHasNoEffect) {
  EXPECT_EQ(StreamFor("Q1"), StreamFor("Q9"));
}

TEST_F(KeyStreamTest, SelectorsShorterThanTwoCharactersAreReportedOnce) {
  const std::string two = StreamFor("Qz");
  const std::string zero = StreamFor(std::string("\0z", 2));
  ClearMessages();
  EXPECT_EQ(StreamFor("Q"), two);
  EXPECT_EQ(Messages(), Lines{CD81pvn::kSelectorProblemMessage});
  ClearMessages();
  EXPECT_EQ(StreamFor(""), zero) << "an empty selector counts as code 0";
  EXPECT_EQ(Messages(), Lines{CD81pvn::kSelectorProblemMessage});
}

// The stream of "A" is 522 characters from '&' to 'i'.
TEST_F(KeyStreamTest, NextKeyByteCyclesThroughTheStream) {
  StreamFor("Ab");
  ASSERT_EQ(CD81pvn::KeyStream.Limit, 522);
  CD81pvn::KeyStream.Cursor = 1;
  EXPECT_EQ(CD81pvn::NextKeyByte(), '&');
  EXPECT_EQ(CD81pvn::KeyStream.Cursor, 2);
  CD81pvn::KeyStream.Cursor = 522;
  EXPECT_EQ(CD81pvn::NextKeyByte(), 'i');
  EXPECT_EQ(CD81pvn::KeyStream.Cursor, 1);
  EXPECT_EQ(CD81pvn::NextKeyByte(), '&');
}

TEST_F(KeyStreamTest, KeyOfFortyCharactersIsReportedWithStatusThree) {
  const std::string forty(kFileKey7.substr(0, 40));
  std::uint16_t status = 2;
  CD81pvn::ExpandFileKey(forty, CD81pvn::ExpansionParameters[0], status);
  EXPECT_EQ(status, CD81pvn::kStatusShortFileKey);

  const std::string forty_one(kFileKey7);
  ASSERT_EQ(forty_one.size(), 41u);
  status = 2;
  CD81pvn::ExpandFileKey(forty_one, CD81pvn::ExpansionParameters[7], status);
  EXPECT_EQ(status, 2);
  EXPECT_GE(CD81pvn::KeyStream.Text.size(), 512u);
}

// A key too short for the table's bounds still ends, reads only inside its
// texts and leaves a stream that NextKeyByte can serve, even an empty one.
TEST_F(KeyStreamTest, KeysTooShortForTheBoundsStillGiveAUsableStream) {
  for (std::size_t length : {0u, 1u, 5u, 12u, 20u, 30u, 40u}) {
    for (int row = 0; row < 10; ++row) {
      SCOPED_TRACE(testing::Message() << "length " << length << " row " << row);
      const std::string stream = ExpandedFrom(std::string(kFileKey11.substr(0, length)), row);
      EXPECT_EQ(CD81pvn::KeyStream.Limit, stream.size());
      CD81pvn::KeyStream.Cursor = 1;
      for (int i = 0; i < 3; ++i) CD81pvn::NextKeyByte();
      EXPECT_GE(CD81pvn::KeyStream.Cursor, 1);
      EXPECT_LE(CD81pvn::KeyStream.Cursor, std::max<std::size_t>(stream.size(), 1));
    }
  }
}

// ---- Reading files: round trips ---------------------------------------------

TEST_F(ReaderTest, WrittenLinesReadBackExactly) {
  std::string long_line;
  for (int i = 0; i < 300; ++i) long_line += static_cast<char>(32 + (i * 7) % 95);
  struct Case {
    const char* name;
    std::string header;
    Lines body;
  };
  const Case kCases[] = {
      {"plain lines", "PK WND\\peak wind", {"AO1\\automated", "TSNO\\thunderstorm"}},
      {"tabs, empty and one-character lines", "h\tx", {"a\tb", "", "x", "", "\t", "yz"}},
      {"body that wraps the stream several times", "Wrap47", Lines(40, long_line)},
      {"header with characters above 126", "caf\xe9\xff", {"~ !"}},
  };
  for (const Case& c : kCases) {
    for (std::uint32_t seed : {1u, 52u, 99u}) {
      SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
      TLineFileWriter writer(c.header, {.seed = seed, .length_byte = {}, .raw_header = {}});
      for (const auto& line : c.body) writer.AddLine(line);
      const TReadResult result = ReadBytes(writer.Bytes());
      Lines expected{c.header};
      expected.insert(expected.end(), c.body.begin(), c.body.end());
      EXPECT_EQ(result.error_code, std::nullopt);
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.lines, expected);
      EXPECT_TRUE(result.messages.empty());
    }
  }
}

// Files written record by record, and what the reader makes of them.
TEST_F(ReaderTest, WrittenRecordsReadAsTheirLinesAndStatus) {
  using Build = std::function<void(TLineFileWriter&)>;
  struct Case {
    const char* name;
    std::string header;  // as stored
    std::optional<std::string> raw_header;
    Build body;
    Lines lines;
    std::uint16_t status;
    Lines messages;
  };
  const Case kCases[] = {
      {"the last line without a line end is added",
       "Hd",
       {},
       [](TLineFileWriter& w) {
         w.AddLine("one");
         w.AddChars("two");
       },
       {"Hd", "one", "two"},
       0,
       {}},
      {"decoded characters outside the text set become asterisks",
       "Hd",
       {},
       [](TLineFileWriter& w) {
         w.AddLine(
             std::string("a\0b\x7f"
                         "c\xc8\x1f\x0b",
                         8));
         w.AddLine("in\nside");  // a record may decode to LF inside a line
       },
       {"Hd", "a*b*c***", "in\nside"},
       0,
       {}},
      {"two line ends give an empty line, a trailing one adds none",
       "Hd",
       {},
       [](TLineFileWriter& w) {
         w.AddLine("a");
         w.AddLineEnd();
         w.AddLine("b");
       },
       {"Hd", "a", "", "b"},
       0,
       {}},
      {"an LF record that is not LF sets status 2 and keeps the line",
       "Hd",
       {},
       [](TLineFileWriter& w) {
         w.AddChars("abc");
         w.AddLineEnd('x');
         w.AddLine("def");
       },
       {"Hd", "abc", "def"},
       2,
       {}},
      {"a CR before a letter in the header drops both",
       "ABCD47",
       "AB\rxCD47\r\n",
       [](TLineFileWriter& w) { w.AddLine("body"); },
       {"ABCD47", "body"},
       1,
       {}},
      {"a header ending CR CR LF keeps the LF",
       "Key47\n",
       "Key47\r\r\n",
       [](TLineFileWriter& w) { w.AddLine("body"); },
       {"Key47\n", "body"},
       1,
       {}},
      {"a short selector is reported and the file still reads",
       "K",
       {},
       [](TLineFileWriter& w) { w.AddLine("body"); },
       {"K", "body"},
       0,
       {CD81pvn::kSelectorProblemMessage}},
      {"a header problem alone leaves 1",
       "Ke47",
       "Ke\ry47\r\n",
       [](TLineFileWriter& w) { w.AddLine("fine"); },
       {"Ke47", "fine"},
       1,
       {}},
      {"a body problem after a header problem leaves 2",
       "Ke47",
       "Ke\ry47\r\n",
       [](TLineFileWriter& w) {
         w.AddChars("bad");
         w.AddLineEnd('\r');
         w.AddLine("fine");
       },
       {"Ke47", "bad", "fine"},
       2,
       {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TLineFileWriter writer(c.header, {.seed = 3, .length_byte = {}, .raw_header = c.raw_header});
    c.body(writer);
    const TReadResult result = ReadBytes(writer.Bytes());
    EXPECT_EQ(result.error_code, std::nullopt);
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.messages, c.messages);
  }
}

// ---- The header line and the preamble ---------------------------------------

// Builds a file by hand around the header and preamble, taking the body from
// a writer made with the same header and length byte. The filler counts are
// the test's own statement of the layout.
std::string HandMadeFile(const std::string& raw_header, const std::string& stored_header,
                         std::size_t first_filler, std::uint8_t length_byte,
                         std::size_t second_filler, const Lines& body) {
  TLineFileWriter writer(stored_header,
                         {.seed = 5, .length_byte = length_byte, .raw_header = raw_header});
  for (const auto& line : body) writer.AddLine(line);
  const std::size_t preamble = raw_header.size() + first_filler + 1 + second_filler;
  return raw_header + std::string(first_filler, '\x5a') + static_cast<char>(length_byte) +
         std::string(second_filler, '\xa5') + writer.Bytes().substr(preamble);
}

TEST_F(ReaderTest, PreambleFillersFollowTheSelectorAndTheLengthByte) {
  struct Case {
    const char* name;
    std::string raw_header;
    std::string stored_header;
    std::size_t first_filler;
    std::uint8_t length_byte;
    std::size_t second_filler;
  };
  const Case kCases[] = {
      {"digits 4 7, length 27", "Key47\r\n", "Key47", 6, 27, 1},
      {"digit 0, length 26", "Key40\r\n", "Key40", 9, 26, 256},
      {"digit 2, length 0", "Key42\r\n", "Key42", 1, 0, 230},
      {"length 255", "Key47\r\n", "Key47", 6, 255, 229},
      {"lone LF ends the header", "Key47\n", "Key47\n", 1, 27, 1},
      {"one-character header", "K\r\n", "K", 1, 27, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TReadResult result =
        ReadBytes(HandMadeFile(c.raw_header, c.stored_header, c.first_filler, c.length_byte,
                               c.second_filler, {"body line", "x"}));
    EXPECT_EQ(result.error_code, std::nullopt);
    EXPECT_EQ(result.lines, (Lines{c.stored_header, "body line", "x"}));
  }
}

// ---- Body line ends -----------------------------------------------------------

// On a one-character line an even LF data byte is followed by a filler, and
// the key is combined with that filler: the line end is clean only when the
// filler repeats the data byte.
TEST_F(ReaderTest, OneCharacterLineEndIsCleanOnlyWhenItsFillerRepeatsTheDataByte) {
  int fillers_seen = 0;
  for (char c = 'a'; c <= 'z'; ++c) {
    TLineFileWriter clean("Hd"), odd("Hd");
    for (int i = 0; i < c - 'a'; ++i) {  // move the stream along
      clean.AddLine("pad");
      odd.AddLine("pad");
    }
    clean.AddChars(std::string(1, c));
    odd.AddChars(std::string(1, c));
    clean.AddLineEnd();
    odd.AddLineEnd('\n', 0x55);
    const bool filler_due = clean.Bytes() != odd.Bytes();
    fillers_seen += filler_due;
    SCOPED_TRACE(testing::Message() << c << (filler_due ? " with filler" : " without filler"));
    EXPECT_EQ(ReadBytes(clean.Bytes()).status, 0);
    EXPECT_EQ(ReadBytes(odd.Bytes()).status, filler_due ? 2 : 0);
  }
  EXPECT_GT(fillers_seen, 0) << "no case exercised the filler";
}

// ---- Files that end early -----------------------------------------------------

TEST_F(ReaderTest, FilesThatEndEarlyRaiseReadBeyondEndOfFile) {
  TLineFileWriter writer("Key47", {.seed = 9, .length_byte = 27, .raw_header = {}});
  const std::size_t preamble_end = writer.Bytes().size();
  writer.AddLine("first");
  const std::size_t first_line_end = writer.Bytes().size();
  writer.AddLine("second");
  const std::string file = writer.Bytes();
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const Case kCases[] = {
      {"an empty file", "", {}},
      {"a header without a line end", "Key47", {}},
      {"a file cut inside the preamble", file.substr(0, preamble_end - 1), {"Key47"}},
      {"a file that ends after the preamble", file.substr(0, preamble_end), {"Key47"}},
      {"a file cut inside a line end", file.substr(0, file.size() - 1), {"Key47", "first"}},
      {"a file cut inside the first line end", file.substr(0, first_line_end - 1), {"Key47"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TReadResult result = ReadBytes(c.bytes);
    EXPECT_EQ(result.error_code, kReadBeyondEnd);
    EXPECT_EQ(result.lines, c.lines) << "the store keeps what was added before the fault";
  }
}

// Whatever point a file is cut at, the reader either loads it or raises the
// I/O error, and what it stored is what the whole file holds up to the cut:
// every line but the last as the whole file has it, the last as it or a
// start of it. A reader that read past what it was given, or mixed up the
// key stream after a refill, would store other text.
TEST_F(ReaderTest, EveryCutOfAFileLoadsOrRaisesTheIoError) {
  TLineFileWriter writer("Cut47");
  for (const char* line : {"a", "bc", "", "def\tg", "the last line"}) writer.AddLine(line);
  const std::string file = writer.Bytes();
  const Lines whole = ReadBytes(file).lines;
  ASSERT_EQ(whole.size(), 6u);
  for (std::size_t length = 0; length < file.size(); ++length) {
    SCOPED_TRACE(length);
    const TReadResult result = ReadBytes(file.substr(0, length));
    if (result.error_code) {
      EXPECT_EQ(*result.error_code, kReadBeyondEnd);
    }
    ASSERT_LE(result.lines.size(), whole.size());
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
      if (i + 1 < result.lines.size()) {
        EXPECT_EQ(result.lines[i], whole[i]) << "line " << i;
      } else {
        EXPECT_TRUE(whole[i].starts_with(result.lines[i]))
            << "line " << i << ": " << result.lines[i];
      }
    }
  }
}

TEST_F(ReaderTest, HeaderProblemStatusSurvivesALaterIoError) {
  const TReadResult result = ReadBytes("Ke\ry47\r\n");
  EXPECT_EQ(result.error_code, kReadBeyondEnd);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.lines, Lines{"Ke47"});
}

// ---- Opening --------------------------------------------------------------------

TEST_F(ReaderTest, FailedOpenRaisesItsCodeAndLeavesTheStoreAlone) {
  WriteFile("x", "plain");
  std::filesystem::create_directory(PathOf("folder"));
  struct Case {
    const char* name;
    std::string path;
    int code;
  };
  const Case kCases[] = {
      {"no such file", PathOf("missing.bin"), scrambled::kFileNotFound},
      {"no such folder on the way", PathOf("nowhere/QSet.bin"), scrambled::kInvalidFilename},
      {"a file on the way", PathOf("plain/QSet.bin"), scrambled::kInvalidFilename},
      {"a name too long", PathOf(std::string(300, 'n')), scrambled::kInvalidFilename},
      {"a folder in the file's place", PathOf("folder"), scrambled::kFileAccessDenied},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TReadResult result = Read(c.path);
    EXPECT_EQ(result.error_code, c.code);
    EXPECT_EQ(result.lines, Lines{"earlier line"});
  }
}

// A data file is read no further than the bound: a file past it is
// refused at its open, before a byte of it is read, so a huge or sparse file
// costs nothing; one just inside it is read as any other.
TEST_F(ReaderTest, AFileLargerThanTheBoundIsRefusedAtItsOpen) {
  const TReadResult past = ReadBytes(std::string(scrambled::kMaxDataFileBytes + 1, 'x'));
  EXPECT_EQ(past.error_code, scrambled::kFileTooLarge);
  EXPECT_EQ(past.lines, Lines{"earlier line"});
  EXPECT_EQ(scrambled::InOutError::MessageFor(scrambled::kFileTooLarge),
            "File too large: a data file holds at most 16 MiB");

  ktw52data::TLineFileWriter writer("Hd\\aa");
  const std::string line(4000, 'q');
  std::size_t lines = 0;
  while (writer.Bytes().size() + 2 * line.size() < scrambled::kMaxDataFileBytes) {
    writer.AddLine(line);
    ++lines;
  }
  const TReadResult inside = ReadBytes(writer.Bytes());
  EXPECT_FALSE(inside.error_code);
  EXPECT_EQ(inside.lines.size(), lines + 1);
}

// A pipe tells no size: its reading stops as it passes the bound.
TEST_F(ReaderTest, APipeIsReadNoFurtherThanTheBound) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The writer meets a closed pipe once the reader stops.
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  std::thread writer([fd = ends[1]] {
    const std::string block(1 << 16, 'x');
    for (std::uint64_t sent = 0; sent <= scrambled::kMaxDataFileBytes + block.size();
         sent += block.size()) {
      if (write(fd, block.data(), block.size()) < 0) break;
    }
    close(fd);
  });
  scrambled::TStringLineStore store;
  CD81pvn::TStoreSink sink(store);
  std::uint16_t status = 0;
  int code = 0;
  try {
    CD81pvn::ReadLineFile(ends[0], sink, status);
  } catch (const scrambled::InOutError& error) {
    code = error.Code();
  }
  close(ends[0]);
  writer.join();
  std::signal(SIGPIPE, old_handler);
  EXPECT_EQ(code, scrambled::kFileTooLarge);
}

// Reading the process's own memory from address 0 fails with EIO, which is
// 5 on Linux like the runtime's "access denied"; the message must not say so.
TEST_F(ReaderTest, FailingReadKeepsTheSystemsOwnErrorNumberAndMessage) {
  scrambled::TStringLineStore store({"earlier line"});
  std::uint16_t status = 0;
  try {
    CD81pvn::FillMemoFromFile(store, "/proc/self/mem", status);
    FAIL() << "no I/O error";
  } catch (const scrambled::InOutError& error) {
    EXPECT_EQ(error.Code(), EIO);
    EXPECT_STREQ(error.what(), "I/O error 5");
  }
  EXPECT_EQ(store.Lines(), Lines{"earlier line"});
}

TEST_F(ReaderTest, UnreadableFileIsAccessDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file; permission is not refused";
  const std::string path = WriteFile("Key47\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  EXPECT_EQ(Read(path).error_code, scrambled::kFileAccessDenied);
}

// The reader must close what it opened, also when a read fails, or a long
// run of failed loads would use up the handles.
TEST_F(ReaderTest, FailedReadsCloseTheirFile) {
  const std::string path = WriteFile("Key47\r\n");
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const pid_t child = fork();
  if (child == 0) {
    rlimit low = limit;
    low.rlim_cur = 32;
    setrlimit(RLIMIT_NOFILE, &low);
    scrambled::TStringLineStore store;
    std::uint16_t status;
    for (int i = 0; i < 200; ++i) {
      try {
        CD81pvn::FillMemoFromFile(store, path, status);
      } catch (const scrambled::InOutError& error) {
        if (error.Code() != kReadBeyondEnd) _exit(1);
      }
    }
    _exit(0);
  }
  int wait_status = 0;
  waitpid(child, &wait_status, 0);
  EXPECT_TRUE(WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0);
}

// A window cut short before it takes its question set drops the read: the
// read's messages reach no one, and the next read finds the reader free.
TEST_F(ReaderTest, ABackgroundReadDroppedUnfinishedLeavesTheReaderFree) {
  TLineFileWriter short_selector("K");
  short_selector.AddLine("dropped");
  const std::string dropped = WriteFile(short_selector.Bytes(), "dropped.bin");
  TLineFileWriter next("Key47");
  next.AddLine("next");
  const std::string path = WriteFile(next.Bytes());
  ClearMessages();
  { CD81pvn::TBackgroundFill unfinished(dropped); }
  EXPECT_TRUE(Messages().empty());
  const TReadResult result = Read(path);
  EXPECT_EQ(result.error_code, std::nullopt);
  EXPECT_EQ(result.lines, (Lines{"Key47", "next"}));
  EXPECT_TRUE(result.messages.empty());
}

TEST(RuntimeErrorsTest, SystemErrorsMapOntoTheRuntimesCodesAndMessages) {
  struct Case {
    int error_number;
    bool directory_exists;
    int code;
    const char* message;
  };
  const Case kCases[] = {
      {ENOENT, true, 2, "File not found"},
      {ENOENT, false, 3, "Invalid filename"},
      {ENOTDIR, true, 3, "Invalid filename"},
      {ENAMETOOLONG, true, 3, "Invalid filename"},
      {EMFILE, true, 4, "Too many open files"},
      {ENFILE, true, 4, "Too many open files"},
      {EACCES, true, 5, "File access denied"},
      {EISDIR, true, EISDIR, "I/O error 21"},
      // Numbers that equal a runtime code keep their own meaning.
      {EIO, true, EIO, "I/O error 5"},
      {EINTR, true, EINTR, "I/O error 4"},
      {ENETDOWN, true, ENETDOWN, "I/O error 100"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.message);
    const auto error = scrambled::InOutError::FromSystemError(c.error_number, c.directory_exists);
    EXPECT_EQ(error.Code(), c.code);
    EXPECT_STREQ(error.what(), c.message);
  }
  EXPECT_STREQ(scrambled::InOutError(100).what(), "Read beyond end of file");
}

}  // namespace
