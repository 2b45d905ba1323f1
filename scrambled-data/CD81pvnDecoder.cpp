// The tables and the decoder of CD81pvn's reader: from the header line
// through the preamble to the last body record, each line to the sink.
// SPDX-License-Identifier: MIT
#include "CD81pvnDecoder.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "CD81pvnFile.h"
#include "LineFileFormat.h"
#include "RuntimeErrors.h"

namespace CD81pvn::detail {

namespace {

namespace format = scrambled::format;
using format::kCR;
using format::kLF;
constexpr char kAsterisk = '*';

// What a decoded byte becomes in the line: itself when it is a text
// character, else the asterisk. A table, because the decoder looks it up for
// every character of the file.
const std::array<std::uint8_t, 256> kStoredChar = [] {
  std::array<std::uint8_t, 256> table;
  for (int b = 0; b < 256; ++b) {
    table[b] = IsTextChar(static_cast<std::uint8_t>(b)) ? static_cast<std::uint8_t>(b) : kAsterisk;
  }
  return table;
}();

// The key stream as the body decoder uses it: at index i the key byte at
// cursor i + 1, and the cursor after handing it out, by the format's cursor
// rule. An empty stream hands out 0 with the cursor staying at 1, as a stream
// of one 0 does, and as NextKeyByte does.
//
// The decoder does not call NextKeyByte: a call per byte would keep the
// cursor in KeyStream, in memory, where every character stored into the line
// forces it to be reloaded. It steps a local copy by the same rule instead
// and writes the cursor back when it ends.
struct TKeyPositions {
  std::vector<std::uint8_t> keys;
  std::vector<std::uint16_t> cursor_after;

  void Prepare() {
    const std::string& text = KeyStream.Text.empty() ? std::string(1, '\0') : KeyStream.Text;
    keys.assign(text.begin(), text.end());
    cursor_after.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      cursor_after[i] = format::NextCursor(i + 1, text.size());
    }
  }
};

TKeyPositions key_positions;

// The line being decoded, held at module level. The body decoder's line is
// the storage of line_buffer: its first length characters are the line, the
// rest is room to write into. Neither function below sees the body
// decoder's state, so that its fields can stay in registers.
std::string line_buffer;

// Gives room for at least size characters, doubling it at least, and returns
// the storage.
[[gnu::noinline]] char* Grow(std::size_t size) {
  line_buffer.resize(std::max({size, 2 * line_buffer.size(), std::size_t{64}}));
  return line_buffer.data();
}

// Hands the line's first length characters to sink, as a line's end, and
// returns the storage for the next line, with room as before.
char* HandOver(TLineSink& sink, std::size_t length) {
  const std::size_t room = line_buffer.size();
  line_buffer.resize(length);
  sink.Add(line_buffer);
  line_buffer.resize(room);
  return line_buffer.data();
}

// Refills the buffer from the file, once next has reached end; tells whether
// the file had any byte left. Takes the read position by reference, so that
// the body decoder can keep its own in registers.
bool Refill(std::uint8_t* buffer, const std::uint8_t*& next, const std::uint8_t*& end) {
  next = buffer;
  end = buffer + FillBuffer();
  return next != end;
}

// The one way a byte is read with refill. The file's end here lies inside the
// layout, so it raises.
std::uint8_t ReadBufferedByte(std::uint8_t* buffer, const std::uint8_t*& next,
                              const std::uint8_t*& end) {
  if (next == end && !Refill(buffer, next, end)) {
    throw scrambled::InOutError(scrambled::kReadBeyondEndOfFile);
  }
  return *next++;
}

// The most bytes one decoding step reads: a line end's two records, each a
// data byte and both fillers.
constexpr std::ptrdiff_t kMaxStepBytes = 6;

// The body records, decoded one step at a time into the line being built,
// with the key stream that SetUpFileKey has just built.
//
// A step runs once per byte of the file. DecodeBody holds this state as a
// local object and every member below is inlined into its loop, so the
// compiler keeps each field in a register: a field in memory would be
// reloaded after every character stored into the line, which may alias any
// object whose address has escaped. A step that lies wholly inside the buffer
// runs unchecked: it skips the end-of-buffer and room tests.
class TBodyRecords {
 public:
  TBodyRecords(TLineSink& sink, std::uint16_t& status, std::uint8_t* buffer,
               const std::uint8_t* next, const std::uint8_t* end)
      : sink_(sink),
        status_(status),
        keys_(key_positions.keys.data()),
        cursor_after_(key_positions.cursor_after.data()),
        position_count_(key_positions.keys.size()),
        buffer_(buffer),
        next_(next),
        end_(end),
        line_(Grow(0)),
        room_(line_buffer.size()) {}

  // Hands a long line's characters so far to the sink, so the line buffer
  // never holds more than a part and the records of one buffer; makes room
  // for the unchecked steps and tells how many may run. Each of those lies
  // wholly inside the buffer, takes at most two key positions and adds at
  // most one character.
  [[gnu::always_inline]] std::size_t PrepareUncheckedSteps() {
    if (length_ >= kLinePartLength) {
      sink_.AddPart(std::string_view(line_, length_));
      handed_ += length_;
      length_ = 0;
    }
    const auto in_buffer = static_cast<std::size_t>(end_ - next_) / kMaxStepBytes;
    const std::size_t before_wrap = (position_count_ - 1 - position_) / 2;
    const std::size_t steps = std::min(in_buffer, before_wrap);
    if (room_ - length_ < steps) MakeRoom(length_ + steps);
    return steps;
  }

  // Decodes one record, and the LF record after it when it is a CR.
  template <bool kChecked>
  [[gnu::always_inline]] void Step() {
    std::uint8_t parity;
    const std::uint8_t data = ReadDataByte<kChecked>(parity);
    const std::size_t taken = NextKey<kChecked>();
    const std::uint8_t x = kStoredChar[keys_[taken] ^ data];
    SkipFifthPositionFiller<kChecked>(taken, parity);
    if (x == kCR) [[unlikely]] {
      EndLine<kChecked>();
      return;
    }
    if (kChecked && length_ == room_) MakeRoom(room_ + 1);
    line_[length_++] = static_cast<char>(x);
  }

  [[gnu::always_inline]] bool MoreBytes() { return next_ != end_ || Refill(buffer_, next_, end_); }

  // The key-stream cursor as NextKeyByte would have left it.
  std::uint16_t Cursor() const { return static_cast<std::uint16_t>(position_ + 1); }

  // Hands over a last line that has no line end; tells whether the last line
  // ended with its line end.
  bool FinishFile() {
    if (handed_ + length_ == 0) return true;
    HandOver(sink_, length_);
    return false;
  }

 private:
  template <bool kChecked>
  [[gnu::always_inline]] std::uint8_t ReadByte() {
    if constexpr (kChecked) {
      return ReadBufferedByte(buffer_, next_, end_);
    } else {
      return *next_++;
    }
  }

  // A record's data byte and, on the second character of a line, its
  // second-character filler when the data byte is even; parity is the last
  // byte read.
  template <bool kChecked>
  [[gnu::always_inline]] std::uint8_t ReadDataByte(std::uint8_t& parity) {
    const std::uint8_t data = ReadByte<kChecked>();
    parity = data;
    if (format::HasSecondCharacterFiller(handed_ + length_, parity)) parity = ReadByte<kChecked>();
    return data;
  }

  // The key byte's index (the cursor less 1), stepped by the cursor rule. An
  // unchecked step never takes the stream's last byte, so there the cursor
  // only moves on by one. Gives the index of the key position taken.
  template <bool kChecked>
  [[gnu::always_inline]] std::size_t NextKey() {
    const std::size_t taken = position_;
    position_ = kChecked ? cursor_after_[taken] - 1u : position_ + 1;
    return taken;
  }

  // Parity bits are as good as random, so a branch on them would be
  // mispredicted half the time; inside the buffer the filler is skipped by
  // adding the rule's answer.
  template <bool kChecked>
  [[gnu::always_inline]] void SkipFifthPositionFiller(std::size_t taken, std::uint8_t parity) {
    const bool filler = format::HasFifthPositionFiller(cursor_after_[taken], parity);
    if constexpr (kChecked) {
      if (filler) ReadByte<true>();
    } else {
      next_ += filler;
    }
  }

  // The LF half of a line end combines the key with the last byte read: the
  // filler when one was read, else the data byte. Files rely on this, so a
  // one-character line ends cleanly only when its filler repeats the LF
  // record's data byte.
  template <bool kChecked>
  [[gnu::always_inline]] void EndLine() {
    std::uint8_t last;
    ReadDataByte<kChecked>(last);
    const std::size_t taken = NextKey<kChecked>();
    if ((keys_[taken] ^ last) != kLF) status_ = kStatusBadBodyLineEnd;
    SkipFifthPositionFiller<kChecked>(taken, last);
    line_ = HandOver(sink_, length_);
    length_ = 0;
    handed_ = 0;
  }

  void MakeRoom(std::size_t size) {
    line_ = Grow(size);
    room_ = line_buffer.size();
  }

  TLineSink& sink_;
  std::uint16_t& status_;
  const std::uint8_t* const keys_;
  const std::uint16_t* const cursor_after_;
  const std::size_t position_count_;
  std::uint8_t* const buffer_;
  const std::uint8_t* next_;
  const std::uint8_t* end_;
  // The key position of the next record, the cursor less 1.
  std::size_t position_ = 0;
  char* line_;
  std::size_t room_;
  std::size_t length_ = 0;
  // How many characters of the line being decoded have gone to the sink in
  // parts; the line's length is that and length_.
  std::size_t handed_ = 0;
};

// Reads the open file from its header line to its last byte, handing each
// line to the sink as soon as it is complete.
class TFileDecoder {
 public:
  TFileDecoder(TLineSink& sink, std::uint16_t& status)
      : sink_(sink),
        status_(status),
        buffer_(ReadAheadBuffer()),
        next_(buffer_),
        end_(buffer_ + ReadAheadLength()) {}
  TFileDecoder(const TFileDecoder&) = delete;
  TFileDecoder& operator=(const TFileDecoder&) = delete;

  // The plain header line, or of a long one its end: its earlier parts go to
  // the sink as they come, and what is returned still holds the last two
  // characters, the key selector. A CR followed by anything but LF sets
  // status 1.
  std::string ReadHeaderLine() {
    std::string header;
    std::uint8_t b;
    do {
      b = ReadByte();
      if (b == kCR) {
        // The byte after a CR is never stored; only an LF makes it a line end.
        b = ReadByte();
        if (b != kLF) status_ = kStatusBadHeaderLineEnd;
      } else {
        header.push_back(static_cast<char>(b));
        if (header.size() == kLinePartLength + format::kKeySelectorLength) {
          sink_.AddPart(std::string_view(header).substr(0, kLinePartLength));
          header.erase(0, kLinePartLength);
        }
      }
    } while (b != kLF);
    return header;
  }

  void SkipPreamble(const std::string& key_selector) {
    for (int i = 0; i < format::FirstPreambleFillerCount(key_selector); ++i) ReadByte();
    const int second = format::SecondPreambleFillerCount(ReadByte());
    for (int i = 0; i < second; ++i) ReadByte();
  }

  // Decodes the body, one record per step, until every byte of the file has
  // been consumed. Tells whether the last line ended with its line end. The
  // cursor is written back to KeyStream when the decoding ends, also when it
  // ends by an error.
  [[gnu::noinline]] bool DecodeBody() {
    key_positions.Prepare();
    TBodyRecords records(sink_, status_, buffer_, next_, end_);
    try {
      do {
        for (std::size_t i = records.PrepareUncheckedSteps(); i != 0; --i) {
          records.Step<false>();
        }
        records.Step<true>();
      } while (records.MoreBytes());
    } catch (...) {
      KeyStream.Cursor = records.Cursor();
      throw;
    }
    KeyStream.Cursor = records.Cursor();
    return records.FinishFile();
  }

 private:
  std::uint8_t ReadByte() { return ReadBufferedByte(buffer_, next_, end_); }

  TLineSink& sink_;
  std::uint16_t& status_;
  std::uint8_t* const buffer_;
  const std::uint8_t* next_;
  const std::uint8_t* end_;
};

}  // namespace

TReadEnd ReadOpenFile(TLineSink& sink, std::uint16_t& status) {
  bool last_line_ended;
  try {
    TFileDecoder decoder(sink, status);
    const std::string header = decoder.ReadHeaderLine();
    const std::string key_selector = format::KeySelectorOf(header);
    SetUpFileKey(key_selector, status);
    sink.Add(header);
    decoder.SkipPreamble(key_selector);
    last_line_ended = decoder.DecodeBody();
  } catch (...) {
    // The unfinished line is dropped and the file closed; the caller sees the
    // error with the lines and status as they stood at the fault.
    line_buffer.clear();
    Release();
    throw;
  }
  line_buffer.clear();
  Close();
  return {last_line_ended};
}

}  // namespace CD81pvn::detail
