// Known-answer tests of the scrambled line-file format: files that exist
// must go on decoding exactly as they do, whatever is changed in the reader,
// the key set-up, the tables or the writer.
// SPDX-License-Identifier: MIT
//
// The files in known-answer/ were made once, on 16 Dec 2026, by a one-off
// program outside the tree that fed the lines below to TLineFileWriter at
// commit 76ce867, the format of the released data files: the entry-NN files
// with seeds 1000 to 1026, the header, body-line-end, one-character-line and
// cut files with seeds 2001 to 2008 (the cut files are such files cut short),
// large.bin with seed 2009. Nothing in the build makes them again. Never
// regenerate them, nor edit the literals below, to make a test pass: a failure
// here means that files already in users' hands would read differently.
//
// entry-NN.bin has a key selector whose first character picks file-key entry
// NN (codes 54 to 80), so together they decode with the first stream bytes
// of every entry and of every expansion row, and their second selector
// characters give every first-filler length; entry-00 to entry-02 have the
// preamble length bytes 26, 0 and 255 (second fillers of 256, 230 and 229
// bytes). Every entry file holds second-character and fifth-position fillers;
// entry-16, entry-20 and entry-24 also hold the second-character filler of a
// one-character line's LF record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "CD81pvn.h"
#include "LineFileWriter.h"
#include "ReaderFixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int kReadBeyondEnd = scrambled::kReadBeyondEndOfFile;

std::string KnownAnswerPath(const std::string& name) {
  return std::string(KTW52_KNOWN_ANSWER_DIR) + "/" + name;
}

// 64-bit FNV-1a, continued from hash.
std::uint64_t Fnv1a(const std::string& bytes, std::uint64_t hash = 14695981039346656037ull) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
    if (!text.empty()) text += ' ';
    text += digits;
  }
  return text;
}

// ---- Committed files and what they hold ----------------------------------------

// What a read of a file ends with, besides its lines.
struct TOutcome {
  std::uint16_t status;
  std::optional<int> error_code;
  bool reports_short_selector;
};
const TOutcome kClean = {0, std::nullopt, false};

struct TKnownFile {
  const char* name;
  TOutcome outcome;
  Lines lines;
};

TEST_F(ReaderTest, CommittedFilesDecodeToTheirKnownLinesAndStatus) {
  const TKnownFile kFiles[] = {
      {"entry-00.bin",
       kClean,
       {"known answer a 60", "AO2\\automated station with precipitation discriminator", "$", "",
        "AO1\\automated station without precipitation discriminator"}},
      {"entry-01.bin",
       kClean,
       {"known answer b 71", "$\\maintenance check indicator",
        "RVRNO\\runway visual range not available", "tab\there, line feed\ninside"}},
      {"entry-02.bin",
       kClean,
       {"known answer c 82", "FZRANO\\freezing rain sensor not available",
        "SLPNO\\sea level pressure not available", "not text: ****."}},
      {"entry-03.bin",
       kClean,
       {"known answer d 93", "OHD\\overhead", "PK WND\\peak wind", "WSHFT\\wind shift", "E"}},
      {"entry-04.bin",
       kClean,
       {"known answer e :4", "FROPA\\frontal passage", "$", "", "WSHFT 30\\wind shift 30"}},
      {"entry-05.bin",
       kClean,
       {"known answer f ;5", "PRESFR\\pressure falling rapidly", "CONS\\continuous",
        "WSHFT 1715\\wind shift 1715", "WSHFT 30 FROPA\\wind shift 30 frontal passage",
        "tab\there, line feed\ninside"}},
      {"entry-06.bin",
       kClean,
       {"known answer g <6", "TWR VIS\\tower visibility", "SFC VIS\\surface visibility",
        "not text: ****."}},
      {"entry-07.bin",
       kClean,
       {"known answer h =7", "TWR VIS 1 1/2\\tower visibility 1 1/2",
        "TWR VIS 3/4\\tower visibility 3/4", "E"}},
      {"entry-08.bin",
       kClean,
       {"known answer i >8", "SFC VIS 1/2\\surface visibility 1/2", "$", "",
        "SFC VIS 1 1/4\\surface visibility 1 1/4"}},
      {"entry-09.bin",
       kClean,
       {"known answer j ?9", "VIS 1/2V2\\visibility variable between 1/2 and 2",
        "VIS 3/4V1 1/2\\visibility variable between 3/4 and 1 1/2",
        "tab\there, line feed\ninside"}},
      {"entry-10.bin",
       kClean,
       {"known answer k @0", "LTGIC\\in cloud lightning",
        "VIS 1V3\\visibility variable between 1 and 3",
        "VIS 1 1/4V2 1/2\\visibility variable between 1 1/4 and 2 1/2", "not text: ****."}},
      {"entry-11.bin",
       kClean,
       {"known answer l A1", "LTG\\lightning", "VIS NE 2 1/2\\visibility northeast 2 1/2",
        "VIS SW 1\\visibility southwest 1", "E"}},
      {"entry-12.bin",
       kClean,
       {"known answer m B2", "VIS N 1 1/2\\visibility north 1 1/2", "$", "",
        "VIS W 3/4\\visibility west 3/4"}},
      {"entry-13.bin",
       kClean,
       {"known answer n C3", "VIS SE 2\\visibility southeast 2",
        "VIS 2 1/2 RWY11\\visibility 2 1/2 runway 11", "tab\there, line feed\ninside"}},
      {"entry-14.bin",
       kClean,
       {"known answer o D4", "RVR\\runway visual range", "VIS 1 RWY29\\visibility 1 runway 29",
        "VIS 3/4 RWY06\\visibility 3/4 runway 06", "not text: ****."}},
      {"entry-15.bin",
       kClean,
       {"known answer p E5", "LTG DSNT W\\lightning distant west",
        "LTG DSNT NE\\lightning distant northeast", "E"}},
      {"entry-16.bin",
       kClean,
       {"known answer q F6", "FRQ LTG VC\\frequent lightning in the vicinity", "$", "",
        "OCNL LTG DSNT S\\occasional lightning distant south"}},
      {"entry-17.bin",
       kClean,
       {"known answer r G7", "OCNL LTGICCG\\occasional in cloud and cloud to ground lightning",
        "OCNL LTGIC OHD\\occasional in cloud lightning overhead", "tab\there, line feed\ninside"}},
      {"entry-18.bin",
       kClean,
       {"known answer s H8", "OCNL LTGCG DSNT W\\occasional cloud to ground lightning distant west",
        "FRQ LTGICCG OHD\\frequent in cloud and cloud to ground lightning overhead",
        "not text: ****."}},
      {"entry-19.bin",
       kClean,
       {"known answer t I9", "FRQ LTGIC OHD\\frequent in cloud lightning overhead",
        "FRQ LTGCG DSNT E\\frequent cloud to ground lightning distant east", "E"}},
      {"entry-20.bin",
       kClean,
       {"known answer u J0",
        "CONS LTGCCCG\\continuous cloud to cloud and cloud to ground lightning", "$", "",
        "CONS LTGIC OHD\\continuous in cloud lightning overhead"}},
      {"entry-21.bin",
       kClean,
       {"known answer v K1", "LTGCG DSNT SW\\cloud to ground lightning distant southwest",
        "DSNT NW\\distant northwest", "tab\there, line feed\ninside"}},
      {"entry-22.bin",
       kClean,
       {"known answer w L2", "DSNT SE\\distant southeast", "TSB\\thunderstorm began",
        "not text: ****."}},
      {"entry-23.bin",
       kClean,
       {"known answer x M3", "SHSN\\snow showers", "TSE\\thunderstorm ended",
        "TSB05\\thunderstorm began 05", "E"}},
      {"entry-24.bin",
       kClean,
       {"known answer y N4", "TSB35\\thunderstorm began 35", "$", "",
        "TSE30\\thunderstorm ended 30"}},
      {"entry-25.bin",
       kClean,
       {"known answer z O5", "TSE1420\\thunderstorm ended 1420",
        "TSB15E40\\thunderstorm began 15 ended 40", "tab\there, line feed\ninside"}},
      {"entry-26.bin",
       kClean,
       {"known answer a P6", "SN\\snow", "TSB0159E30\\thunderstorm began 0159 ended 30",
        "TSB0205E0240\\thunderstorm began 0205 ended 0240", "not text: ****."}},
      // Header line ends, body line ends, a short selector, files cut short.
      {"header-cr-letter.bin",
       {1, std::nullopt, false},
       {"Ke47", "RAB\\rain began", "RAE\\rain ended"}},
      {"header-cr-cr-lf.bin", {1, std::nullopt, false}, {"Key47\n", "SNB\\snow began"}},
      {"header-lone-lf.bin", kClean, {"Key47\n", "SNE\\snow ended"}},
      {"short-selector.bin", {0, std::nullopt, true}, {"K", "PRESRR\\pressure rising rapidly"}},
      {"body-bad-line-end.bin",
       {2, std::nullopt, false},
       {"bad body Hd", "PRESFR\\pressure falling rapidly", "ACFT MSHP\\aircraft mishap"}},
      {"one-char-line-clean-filler.bin", kClean, {"one char Hd", "NOSPECI", "$", "after"}},
      {"one-char-line-bad-filler.bin",
       {2, std::nullopt, false},
       {"one char Hd", "NOSPECI", "$", "after"}},
      {"header-and-body-problems.bin", {2, std::nullopt, false}, {"Ke47", "bad", "fine"}},
      {"cut-after-preamble.bin", {0, kReadBeyondEnd, false}, {"cut Q7"}},
      {"cut-inside-line-end.bin", {0, kReadBeyondEnd, false}, {"cut Q7", "first"}},
      {"cut-inside-preamble.bin", {0, kReadBeyondEnd, false}, {"cut Q7"}},
  };
  for (const TKnownFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    const TReadResult result = Read(KnownAnswerPath(file.name));
    EXPECT_EQ(result.lines, file.lines);
    EXPECT_EQ(result.status, file.outcome.status);
    EXPECT_EQ(result.error_code, file.outcome.error_code);
    EXPECT_EQ(result.messages, file.outcome.reports_short_selector
                                   ? Lines{CD81pvn::kSelectorProblemMessage}
                                   : Lines{});
  }
}

// ---- The key stream --------------------------------------------------------------

class KnownStreamTest : public ReaderTest {
 protected:
  // The whole stream for a selector starting with code, as NextKeyByte hands
  // it out from the first position.
  static std::string StreamFor(int code) {
    std::uint16_t status = 0;
    CD81pvn::SetUpFileKey(std::string{static_cast<char>(code), 'x'}, status);
    CD81pvn::KeyStream.Cursor = 1;
    std::string stream;
    for (std::size_t i = 0; i < CD81pvn::KeyStream.Limit; ++i) {
      stream += static_cast<char>(CD81pvn::NextKeyByte());
    }
    return stream;
  }
};

// Code c picks entry c mod 27 and row c mod 10: codes 54 to 80 pick every
// file-key entry once (54 entry 0 with row 4, ..., 80 entry 26 with row 0)
// and so every expansion row; 0 (entry 0, row 0) and 255 (entry 12, row 5)
// are the ends of the code range.
TEST_F(KnownStreamTest, EachSelectorGivesItsKnownStream) {
  struct Case {
    int code;
    std::size_t length;
    const char* first_bytes;  // the first 16, in hex
    std::uint64_t fnv1a;      // of the whole stream
  };
  const Case kCases[] = {
      {54, 523, "63 49 6c 56 4a 25 75 77 59 6c 59 32 70 4e 31 33", 0xb132247c814df61c},
      {55, 523, "23 4f 35 34 58 5a 37 5a 5f 5b 53 67 3c 67 6c 20", 0xa57a21bbf2d688e4},
      {56, 523, "6e 30 2f 38 6c 77 43 32 5d 6d 3b 56 54 2c 6e 2a", 0x30840204683698e8},
      {57, 544, "56 26 4f 5f 67 48 21 4f 67 45 61 3b 68 74 49 68", 0x66b5c810572bc9d},
      {58, 516, "57 7e 44 7c 62 52 3a 7b 45 35 7d 37 54 5d 6f 75", 0xcdb308309c1629b6},
      {59, 514, "4c 3e 33 39 4c 4f 58 35 23 72 48 38 23 28 21 7c", 0x997b5d6bfefdb653},
      {60, 532, "29 7e 6e 2a 2b 2a 60 3b 78 51 41 24 53 7d 4e 25", 0x1f01d49e61d3c601},
      {61, 522, "4c 29 63 6c 33 21 24 5b 51 75 43 51 31 72 7b 57", 0xc3c3c480cf2e18ab},
      {62, 525, "2e 78 57 50 45 62 68 72 68 23 79 4b 46 36 57 25", 0x71ad0b7e9a37a5e5},
      {63, 522, "6f 7c 27 47 57 39 5a 4b 39 58 2c 63 71 74 57 4e", 0xbbbbc77c452b3c62},
      {64, 516, "25 6a 49 54 26 64 76 6b 35 70 2d 35 70 58 39 54", 0x3b82c7364002dd48},
      {65, 522, "26 68 4c 35 4b 36 20 73 4d 55 5d 69 58 30 65 6a", 0xd556f94f8be434a},
      {66, 512, "69 79 49 71 32 35 73 4f 41 27 2f 48 55 24 5f 38", 0x2c35b144af2b0b1e},
      {67, 535, "38 75 47 71 45 7a 57 60 56 2d 7b 37 2d 24 51 57", 0x754cabdc0f3728ea},
      {68, 540, "71 46 68 70 50 20 3b 48 7e 34 6f 4e 2b 51 29 55", 0xc792e289a59947f1},
      {69, 515, "62 33 3b 64 56 6b 6e 53 77 5d 5a 71 2f 76 62 48", 0x6f50b00a3a09a2cc},
      {70, 540, "5b 24 53 66 61 51 32 32 53 6d 45 6b 6a 3c 5d 5e", 0xa9cb79b566aee212},
      {71, 544, "48 44 6d 46 30 61 7b 65 40 25 73 45 67 3b 54 4e", 0xfb2c6dc45f689691},
      {72, 527, "67 40 53 71 61 41 7d 6a 75 2f 62 4a 41 57 77 20", 0x23d939cd4da70a4c},
      {73, 512, "6f 76 73 66 36 23 35 25 6d 32 50 74 61 3b 48 52", 0xb6da428175dcaa7e},
      {74, 514, "5b 4c 53 30 23 2f 2e 27 78 28 63 5b 77 56 32 75", 0xa0d9650e0a841c0f},
      {75, 520, "5d 72 72 2c 37 54 2a 74 3b 45 50 71 74 60 64 31", 0x5ccac089d9b7d95a},
      {76, 515, "47 4a 2e 54 39 32 2a 27 54 73 75 51 44 39 53 67", 0x9a442440c95d94c6},
      {77, 523, "76 62 2a 7b 5a 5b 69 20 3b 57 74 6a 6e 7e 6d 3c", 0xb572a425a543a502},
      {78, 535, "55 5d 7e 29 41 53 7d 67 55 3c 6d 6b 35 45 76 5a", 0x1f85b3ecb640cd33},
      {79, 532, "42 77 42 3e 47 58 20 55 4d 23 24 40 25 2c 5b 60", 0x9caaa262aad2ef65},
      {80, 520, "63 5e 33 2f 76 5a 52 29 3d 7a 5e 69 66 76 49 40", 0x83dbad3c7645053f},
      {0, 517, "71 42 28 70 78 27 5e 63 49 6c 56 4a 25 75 77 59", 0xeed5000af6dc82c4},
      {255, 513, "69 79 49 71 32 35 73 4f 41 27 2f 48 55 24 5f 38", 0xa89d0a415fa5b32e},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    const std::string stream = StreamFor(c.code);
    EXPECT_EQ(stream.size(), c.length);
    EXPECT_EQ(Hex(stream.substr(0, 16)), c.first_bytes);
    EXPECT_EQ(Fnv1a(stream), c.fnv1a);
  }
}

// One checksum over the streams of all 256 first characters, each preceded
// by its length in two bytes, low byte first.
TEST_F(KnownStreamTest, EveryFirstCharacterGivesItsKnownStream) {
  std::uint64_t hash = 14695981039346656037ull;
  for (int code = 0; code < 256; ++code) {
    const std::string stream = StreamFor(code);
    hash = Fnv1a({static_cast<char>(stream.size() & 0xff), static_cast<char>(stream.size() >> 8)},
                 hash);
    hash = Fnv1a(stream, hash);
  }
  EXPECT_EQ(hash, 0xa0f7b29181d1ad44u);
}

// ---- Files larger than a read-ahead block -------------------------------------------

// Line i of the large files: 0 to 100 characters from 32 to 126 and TAB.
std::string LargeLine(int i) {
  std::string line;
  const int length = (i * 37) % 101;
  for (int j = 0; j < length; ++j) {
    const int c = (i * 7 + j * 13) % 96;
    line += c == 95 ? '\t' : static_cast<char>(32 + c);
  }
  return line;
}

constexpr int kLargeLines = 4000;
constexpr const char* kLargeHeader = "large known answer Z7";

Lines LargeFileLines() {
  Lines lines{kLargeHeader};
  for (int i = 0; i < kLargeLines; ++i) lines.push_back(LargeLine(i));
  return lines;
}

// large.bin holds kLargeHeader and LargeLine(0) to LargeLine(3999) in 230631
// bytes, more than three blocks of 64 KiB.
TEST_F(ReaderTest, CommittedLargeFileDecodesToItsKnownLines) {
  const std::string path = KnownAnswerPath("large.bin");
  ASSERT_EQ(std::filesystem::file_size(path), 230631u);
  const TReadResult result = Read(path);
  EXPECT_EQ(result.error_code, std::nullopt);
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.lines.size(), kLargeLines + 1u);
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::string& line : result.lines) hash = Fnv1a(line + "\n", hash);
  EXPECT_EQ(hash, 0x067cc2d30ad73aadu);
  EXPECT_TRUE(result.lines == LargeFileLines()) << "the checksum holds but a line differs";
}

TEST_F(ReaderTest, LargeWrittenFileReadsBack) {
  ktw52data::TLineFileWriter writer(kLargeHeader, {.seed = 7, .length_byte = {}, .raw_header = {}});
  for (int i = 0; i < kLargeLines; ++i) writer.AddLine(LargeLine(i));
  ASSERT_GT(writer.Bytes().size(), 200u * 1024);
  const TReadResult result = ReadBytes(writer.Bytes());
  EXPECT_EQ(result.error_code, std::nullopt);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.lines == LargeFileLines());
}

// A file a little over 64 KiB of short lines, its body shifted by every
// length of the second preamble filler, so that a block edge at 64 KiB falls
// in turn on every kind of byte: data bytes, both fillers, the CR and LF
// records of a line end, the line end of a one-character line.
TEST_F(ReaderTest, FilesShiftedAcrossABlockEdgeReadBack) {
  Lines lines{"shifted S3"};
  std::size_t body_length = 0;
  for (int i = 0; body_length < 66000; ++i) {
    lines.push_back(LargeLine(i).substr(0, i % 7));
    body_length += i % 7 + 2;
  }
  for (int shift = 0; shift < 256; ++shift) {
    SCOPED_TRACE(shift);
    ktw52data::TLineFileWriter writer(
        lines[0],
        {.seed = 11, .length_byte = static_cast<std::uint8_t>(27 + shift), .raw_header = {}});
    for (std::size_t i = 1; i < lines.size(); ++i) writer.AddLine(lines[i]);
    const TReadResult result = ReadBytes(writer.Bytes());
    ASSERT_EQ(result.error_code, std::nullopt);
    ASSERT_EQ(result.status, 0);
    ASSERT_TRUE(result.lines == lines);
  }
}

}  // namespace
