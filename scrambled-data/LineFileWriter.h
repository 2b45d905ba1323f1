// Writer of the scrambled line-file format, the exact inverse of the reader
// beside it: what it writes, CD81pvn::FillMemoFromFile reads back line for
// line. The quiz reads only; the data tool, the tests and the benchmarks
// write.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace ktw52data {

// Builds one file in memory. The constructor writes the header line and the
// preamble and sets up the key stream from the header's key selector; each
// Add call then appends body records. Filler bytes come from a generator
// seeded with Options::seed, so the same input always gives the same bytes.
//
// Every layout rule (preamble fillers, the key-stream cursor, both record
// fillers) comes from LineFileFormat.h, the header the reader uses. The key
// stream comes from CD81pvn's key set-up (KeyStreamFor), which leaves the
// reader's KeyStream alone; the writer keeps its stream and cursor and does
// not call NextKeyByte, so a read may run beside it or between two adds. A
// short file key is
// reported by the set-up as for a read, and the writer carries on with the
// stream it got.
class TLineFileWriter {
 public:
  struct Options {
    std::uint32_t seed = kDefaultSeed;
    // The preamble length byte; random when not given.
    std::optional<std::uint8_t> length_byte;
    // The header's bytes in the file, line end included; when not given,
    // the stored header followed by CR LF.
    std::optional<std::string> raw_header;
  };
  static constexpr std::uint32_t kDefaultSeed = 52;

  // stored_header is line 0 as the reader stores it; its last two
  // characters are the key selector.
  explicit TLineFileWriter(const std::string& stored_header);
  TLineFileWriter(const std::string& stored_header, const Options& options);

  // A body line: its characters, then a clean line end.
  void AddLine(const std::string& line);
  // Character records only; what follows continues the same line.
  void AddChars(const std::string& chars);
  // A line end whose LF record decodes to lf_char; on a one-character line
  // whose LF data byte is even, second_filler replaces the filler that a
  // clean line end needs.
  void AddLineEnd(std::uint8_t lf_char = '\n', std::optional<std::uint8_t> second_filler = {});

  // The bytes written since the start or the last ClearBytes.
  const std::string& Bytes() const { return bytes_; }
  // Drops the bytes written so far, once the caller has saved them, so a
  // file of any size can be written out in pieces; the next add carries on
  // where the last one stopped.
  void ClearBytes() { bytes_.clear(); }

 private:
  std::uint8_t NextKey();
  void Put(std::uint8_t byte) { bytes_.push_back(static_cast<char>(byte)); }
  std::uint8_t Filler() { return static_cast<std::uint8_t>(random_() & 0xFF); }
  // Writes one record whose data byte combines with the next key byte to
  // decode to c; second_filler gives the second-character filler's value
  // when one is due.
  void PutRecord(std::uint8_t c, std::optional<std::uint8_t> second_filler);

  std::mt19937 random_;
  std::string bytes_;
  std::string stream_;
  std::uint16_t cursor_ = 1;
  std::size_t line_length_ = 0;
};

}  // namespace ktw52data
