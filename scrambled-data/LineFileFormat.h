// The layout rules of the scrambled line-file format, in one place for the
// reader (CD81pvn: its decoder and NextKeyByte) and the writer beside it
// (TLineFileWriter, which ktw52-data pack uses): where the key
// selector sits, how many preamble fillers follow the header, how the
// key-stream cursor steps, when a body record carries a filler, and the
// bytes that end a line. Every file already written depends on these; none
// of them may change.
// SPDX-License-Identifier: MIT
//
// A file: header line | first preamble filler | length byte | second
// preamble filler | body records. Positions of the key stream are 1-based.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace scrambled::format {

inline constexpr std::uint8_t kCR = 13;
inline constexpr std::uint8_t kLF = 10;

// The header line's end as the writer puts it; the reader takes a lone LF too.
inline constexpr const char* kHeaderLineEnd = "\r\n";

// The key selector: the stored header line's last two characters, or all of
// a shorter header.
inline constexpr std::size_t kKeySelectorLength = 2;

inline std::string KeySelectorOf(const std::string& header) {
  return header.size() < kKeySelectorLength ? header
                                            : header.substr(header.size() - kKeySelectorLength);
}

// The code of the selector's character at index (0 or 1); a missing one
// counts as 0.
inline int SelectorCode(const std::string& selector, std::size_t index) {
  return index < selector.size() ? static_cast<unsigned char>(selector[index]) : 0;
}

// The first selector character picks the stored file key and the expansion row.
inline constexpr int kFileKeyCount = 27;
inline constexpr int kExpansionRowCount = 10;

// The first preamble filler: (code of the selector's second character mod 10)
// + 1 bytes, 1 to 10.
inline int FirstPreambleFillerCount(const std::string& selector) {
  return SelectorCode(selector, 1) % 10 + 1;
}

// The second preamble filler: ((length byte - 27) mod 256) + 1 bytes, 1 to 256.
inline constexpr int SecondPreambleFillerCount(std::uint8_t length_byte) {
  return static_cast<std::uint8_t>(length_byte - 27) + 1;
}

inline constexpr bool IsEven(std::uint8_t byte) { return (byte & 1) == 0; }

// A record's data byte is followed by the second-character filler while the
// line holds exactly one character and the data byte is even.
inline constexpr bool HasSecondCharacterFiller(std::size_t line_length, std::uint8_t data_byte) {
  return line_length == 1 && IsEven(data_byte);
}

// The key-stream cursor after handing out the byte at cursor: the next
// position, back to 1 after the stream's last one (limit). The reader, the
// writer and NextKeyByte all step the cursor by this rule.
inline constexpr std::uint16_t NextCursor(std::size_t cursor, std::size_t limit) {
  return cursor >= limit ? 1 : static_cast<std::uint16_t>(cursor + 1);
}

// A record ends with the fifth-position filler when the key-stream cursor, as
// advanced by the record's key byte, is a multiple of 5 and the record's
// parity byte (the second-character filler if read, else the data byte) is
// even.
inline constexpr std::uint16_t kFifthPosition = 5;

inline constexpr bool HasFifthPositionFiller(std::uint16_t cursor, std::uint8_t parity_byte) {
  return cursor % kFifthPosition == 0 && IsEven(parity_byte);
}

}  // namespace scrambled::format
