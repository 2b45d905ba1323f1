// File key, key stream and reader for the scrambled line files that hold the
// quiz content ("QSet.bin", "ButtonText.bin").
// SPDX-License-Identifier: MIT
//
// A file is a plain header line, a preamble of filler bytes and a body of
// character records. The header's last two characters are the key selector:
// the first picks a stored scrambled key and an expansion row, the second
// sizes the first preamble filler. Each record's data byte is the character
// XOR the next byte of the key stream; filler bytes follow some records by
// rules that depend on the line position, the stream cursor and a parity bit.
// LineFileFormat.h holds these layout rules, shared with the writer
// (LineFileWriter.h). CD81pvn.cpp holds the key set-up and the entry points,
// CD81pvnDecoder.cpp the decoder and its tables, CD81pvnFile.cpp the file
// access.
//
// The unit keeps its working state at module level (the key stream, the open
// file with its read-ahead buffer, the line buffer, the decoder's table of
// the key stream), and each read holds it for the whole read: a read that
// starts while another runs, on any thread, waits for it to end, so two
// reads never interleave. A sink, called inside its read, must not start
// another, which would wait for the read that called it. The line buffer holds at most a part of a
// line (about kLinePartLength characters, a little more while a buffer's worth of records is
// decoded), never a long line whole, so a read's memory stays flat whatever the file's size or the
// length of its lines.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "LineFileFormat.h"
#include "LineStore.h"

namespace CD81pvn {

// The expanded key of the file being read: Text is handed out one character
// at a time from the 1-based Cursor, which returns to 1 after Limit.
struct TKeyStream {
  std::string Text;
  std::uint16_t Cursor;
  std::uint16_t Limit;
};

extern TKeyStream KeyStream;

// One stored file key: EntryText descrambles with EntryKey into the file key.
struct TFileKeyEntry {
  std::string_view EntryKey;   // 7 printable characters
  std::string_view EntryText;  // 41 to 48 printable characters
};

// How a file key is expanded into the key stream (positions are 1-based).
struct TExpansionRow {
  std::uint8_t FirstStartPos;  // key position whose digit sets the first piece's start
  std::uint8_t FirstCountPos;  // key position whose digit sets the first piece's length
  std::uint8_t StartOffset;    // stream position of a later piece's start digit, at step 0
  std::uint8_t CountOffset;    // stream position of a later piece's length digit, at step 0
  std::uint8_t StartStride;    // growth of that start position per step
  std::uint8_t CountStride;    // growth of that length position per step
};

extern const std::array<TFileKeyEntry, scrambled::format::kFileKeyCount> FileKeyTable;
extern const std::array<TExpansionRow, scrambled::format::kExpansionRowCount> ExpansionParameters;

// The stream is at least this long after a set-up from a valid key.
inline constexpr std::size_t kMinStreamLength = 512;

inline constexpr std::uint16_t kStatusClean = 0;
inline constexpr std::uint16_t kStatusBadHeaderLineEnd = 1;
inline constexpr std::uint16_t kStatusBadBodyLineEnd = 2;
inline constexpr std::uint16_t kStatusShortFileKey = 3;

inline constexpr const char* kSelectorProblemMessage = "There is a problem in CD81pvn, ID:2005oct9";
inline constexpr const char* kShortKeyMessage = "Key must be more than 40 characters long.";

// Where SetUpFileKey's messages go, on the thread that sets the sink: each
// thread has its own. The window plugs in its modal message box; with no
// sink set (or an empty one) the text goes to standard error.
using TMessageSink = std::function<void(const std::string&)>;
void SetMessageSink(TMessageSink sink);

// SetUpFileKey, ExpandFileKey and NextKeyByte are the parts of a read; called
// on their own they work on KeyStream without waiting for a read, for one
// thread alone. A writer takes its stream from KeyStreamFor instead.

// Builds KeyStream for a file from its key selector: entry and row follow from
// the code of the selector's first character alone (an empty selector counts
// as code 0). A selector shorter than two characters is reported first. The
// cursor is left alone. Sets status to 3 (and reports it) for a file key of 40
// characters or fewer, and writes nothing else into it.
void SetUpFileKey(const std::string& key_selector, std::uint16_t& status);

// The stream text SetUpFileKey builds, with its messages and status, handed
// back and KeyStream left as it is, so that it may run beside a read.
std::string KeyStreamFor(const std::string& key_selector, std::uint16_t& status);

// The expansion half of SetUpFileKey, for a file key already descrambled.
// A key too short for the row's positions still gives a stream read only
// inside the key and the stream: the expansion stops at the first position
// it cannot read or piece that would add nothing, so the stream may be short
// or empty.
void ExpandFileKey(const std::string& file_key, const TExpansionRow& row, std::uint16_t& status);

// The stream character at the cursor; advances the cursor by the format's
// cursor rule (scrambled::format::NextCursor), back to 1 after the limit. An
// empty stream hands out 0 and leaves the cursor at 1. The reader does not
// call it per byte, for speed: it steps a local cursor by the same rule and
// leaves KeyStream.Cursor where this function would have left it.
std::uint8_t NextKeyByte();

// TAB, LF, CR and 32 to 126: the characters a body record may decode to.
bool IsTextChar(std::uint8_t byte);

// Reads the scrambled line file file_name (used unchanged, so a bare name is
// looked for in the current directory) into store: the header line as line
// 0, then every decoded body line. Sets status to 0, then to the last problem
// found: 1 a bad header line end, 3 a short file key, 2 a bad body line end.
// Throws scrambled::InOutError when the file cannot be opened or read or ends
// inside the layout; the store then keeps what was added so far (its earlier
// lines when the open failed) and status the value it held at the fault.
// Only a regular file is read: a folder, a FIFO or a device is refused as
// "File access denied" (5) before a byte of it is read, and opening never
// waits for a FIFO's writer.
void FillMemoFromFile(scrambled::TLineStore& store, const std::string& file_name,
                      std::uint16_t& status);

// FillMemoFromFile on a second thread, into a store of its own, so that the
// caller can go on meanwhile: the window makes its controls while its
// question set decodes. Another read that starts before this one has ended
// waits for it. Where no thread can be started, the read runs in Finish. The object must outlive
// the read, so it never moves; destroying it unfinished waits for the read and drops what it found.
class TBackgroundFill {
 public:
  explicit TBackgroundFill(std::string file_name);
  TBackgroundFill(const TBackgroundFill&) = delete;
  TBackgroundFill& operator=(const TBackgroundFill&) = delete;

  // Waits for the read, then leaves store and status as FillMemoFromFile
  // would have, and gives the read's messages to this thread's sink in their
  // order; rethrows the read's error after that. Called once.
  void Finish(scrambled::TBlockLineStore& store, std::uint16_t& status);

 private:
  void Read();

  const std::string file_name_;
  scrambled::TBlockLineStore lines_;
  // Whether the file opened: only then does the read replace a store's lines.
  bool opened_ = false;
  std::uint16_t status_ = kStatusClean;
  std::vector<std::string> messages_;
  // Whether the second thread or Finish has taken the read: whichever comes
  // first does it.
  std::atomic<bool> taken_{false};
  // Last, so that it is made once the rest is, and waits for the read before
  // the rest goes.
  std::future<void> done_;
};

// A line longer than this reaches a sink in parts of about this size, so a
// read holds no line whole, whatever its length.
inline constexpr std::size_t kLinePartLength = 1 << 16;

// Where a streaming read puts the lines it decodes: the header line first,
// then each body line as soon as its line end (or the file's end) is read.
// A line of up to kLinePartLength characters comes whole in one Add; a
// longer one comes as AddPart calls in order, then an Add with the rest
// (which may be empty). The parts of the header line come before the key
// set-up, whose messages follow them; its last part, in Add, comes after.
// A read that ends in an error inside a line gives that line no Add. The
// text passed is the reader's own buffer, valid only during the call.
class TLineSink {
 public:
  virtual ~TLineSink() = default;
  virtual void Add(const std::string& line) = 0;
  virtual void AddPart(std::string_view chars) = 0;
};

// A line store as a sink: each line is added to it as it comes, whole when
// it came whole; of a line that came in parts the store keeps only its first
// kMaxLineRead characters, all that a store gives back of any line.
class TStoreSink final : public TLineSink {
 public:
  explicit TStoreSink(scrambled::TLineStore& store) : store_(store) {}
  void Add(const std::string& line) override;
  void AddPart(std::string_view chars) override;

 private:
  void Keep(std::string_view chars);

  scrambled::TLineStore& store_;
  // The start of the line coming in parts, and whether one is.
  std::string start_;
  bool in_parts_ = false;
};

// The read-ahead buffer's size, unless a streaming read is given another.
inline constexpr std::size_t kReadAheadSize = 1 << 16;

// How the body of a file that was read to its end ended.
struct TReadEnd {
  // Whether the last body line ended with its line end. The format cannot
  // tell a file cut short after a complete record from a whole one; our
  // writer always ends the last line, so a missing line end points to a cut.
  bool LastLineEnded;
};

// FillMemoFromFile's read, line by line into sink, with a read-ahead buffer
// of buffer_size bytes. Its memory is the buffer and at most a part of a line
// (see kLinePartLength), whatever the file's size or the length of its lines.
// Status, errors and the refusal of files that are not regular are as
// there; after an error the sink has had the lines completed before it.
TReadEnd ReadLineFile(const std::string& file_name, TLineSink& sink, std::uint16_t& status,
                      std::size_t buffer_size = kReadAheadSize);

// The same from a descriptor the caller has opened, which may be a regular
// file or a pipe (read until its writer closes it) and stays open after the
// read. Anything else is refused as "File access denied".
TReadEnd ReadLineFile(int fd, TLineSink& sink, std::uint16_t& status,
                      std::size_t buffer_size = kReadAheadSize);

}  // namespace CD81pvn
