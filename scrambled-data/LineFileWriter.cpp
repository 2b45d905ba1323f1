// Writer of the scrambled line-file format.
// SPDX-License-Identifier: MIT
#include "LineFileWriter.h"

#include "CD81pvn.h"
#include "LineFileFormat.h"

namespace ktw52data {

namespace format = scrambled::format;

TLineFileWriter::TLineFileWriter(const std::string& stored_header)
    : TLineFileWriter(stored_header, Options{}) {}

// raw_header only changes the header bytes written; the key selector and the first preamble count
// still come from stored_header.
TLineFileWriter::TLineFileWriter(const std::string& stored_header, const Options& options)
    : random_(options.seed) {
  bytes_ = options.raw_header.value_or(stored_header + format::kHeaderLineEnd);
  const std::string key_selector = format::KeySelectorOf(stored_header);
  std::uint16_t set_up_status = 0;
  stream_ = CD81pvn::KeyStreamFor(key_selector, set_up_status);

  for (int i = 0; i < format::FirstPreambleFillerCount(key_selector); ++i) Put(Filler());
  // Fillers are drawn in write order, so a given seed and input always give the same bytes; e.g.
  // length byte 27 gives one second filler, 26 gives 256.
  const std::uint8_t length_byte = options.length_byte.value_or(Filler());
  Put(length_byte);
  for (int i = 0; i < format::SecondPreambleFillerCount(length_byte); ++i) Put(Filler());
}

std::uint8_t TLineFileWriter::NextKey() {
  if (stream_.empty()) return 0;
  // The cursor is 1-based, so with a three-byte stream, cursor 3 reads index 2 and steps back to
  // 1.
  const auto k = static_cast<std::uint8_t>(stream_[cursor_ - 1]);
  cursor_ = format::NextCursor(cursor_, stream_.size());
  return k;
}

void TLineFileWriter::PutRecord(std::uint8_t c, std::optional<std::uint8_t> second_filler) {
  const std::uint8_t data = NextKey() ^ c;
  Put(data);
  std::uint8_t parity = data;
  // line_length_ counts the records before this one, so the filler check applies to a line's
  // second record.
  if (format::HasSecondCharacterFiller(line_length_, data)) {
    parity = second_filler.value_or(Filler());
    Put(parity);
  }
  // cursor_ has already been advanced by NextKey here, which matches the reader's check.
  if (format::HasFifthPositionFiller(cursor_, parity)) Put(Filler());
}

void TLineFileWriter::AddChars(const std::string& chars) {
  for (const char c : chars) {
    PutRecord(static_cast<std::uint8_t>(c), std::nullopt);
    ++line_length_;
  }
}

void TLineFileWriter::AddLineEnd(std::uint8_t lf_char, std::optional<std::uint8_t> second_filler) {
  PutRecord(format::kCR, std::nullopt);
  // The reader combines the LF record's key byte with the last byte read, so
  // on a one-character line a due filler must repeat the data byte.
  const std::uint8_t k = stream_.empty() ? 0 : static_cast<std::uint8_t>(stream_[cursor_ - 1]);
  PutRecord(lf_char, second_filler.value_or(k ^ lf_char));
  line_length_ = 0;
}

void TLineFileWriter::AddLine(const std::string& line) {
  AddChars(line);
  AddLineEnd();
}

}  // namespace ktw52data
