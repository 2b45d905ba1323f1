// One data file as the reader leaves it: for the tool's commands, which show
// or check what the quiz would get.
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CD81pvn.h"
#include "LineStore.h"
#include "RuntimeErrors.h"

namespace ktw52data {

// What a load reported besides its lines.
struct TStreamedLoad {
  std::uint16_t status = 0;
  // What the key set-up showed, in order.
  std::vector<std::string> messages;
  std::optional<scrambled::InOutError> error;
  // Whether the last body line ended with its line end; a load that ended
  // in an error has no last line and says true.
  bool last_line_ended = true;
};

// Reads a data file line by line into sink with the reader's streaming read,
// catching its messages and its I/O error instead of showing or raising them.
// Anything else the sink throws passes to the caller.
TStreamedLoad StreamLineFile(const std::string& file_name, CD81pvn::TLineSink& sink);
// The same from an open descriptor: a regular file or a pipe.
TStreamedLoad StreamLineFile(int fd, CD81pvn::TLineSink& sink);

// A data file opened once and read from its start as often as a command
// needs, for the commands that look at a file more than once without holding
// its lines: every read sees the same file, whatever becomes of its name
// meanwhile (a pack that replaces it, say).
class TDataFile {
 public:
  // Opens file_name as the reader opens a data file. A failure is not thrown
  // but kept, and each read gives the reader's own error for it: a file that
  // is not there, anything but a regular file, a file past the largest the
  // reader takes.
  explicit TDataFile(const std::string& file_name);
  ~TDataFile();
  TDataFile(const TDataFile&) = delete;
  TDataFile& operator=(const TDataFile&) = delete;

  // Reads the file from its start into sink, as StreamLineFile does.
  TStreamedLoad Stream(CD81pvn::TLineSink& sink);

 private:
  int fd_ = -1;
  std::optional<scrambled::InOutError> open_error_;
};

// A sink that hands each line on as a store keeps it, on_line(line, length):
// whole when it came whole, else its first kMaxLineRead characters, with
// its length in the file. It holds no more than those characters of a line.
template <typename TOnLine>
class TStoredLines final : public CD81pvn::TLineSink {
 public:
  explicit TStoredLines(TOnLine on_line) : on_line_(std::move(on_line)) {}
  void AddPart(std::string_view chars) override {
    in_parts_ = true;
    length_ += chars.size();
    Keep(chars);
  }
  void Add(const std::string& line) override {
    if (!in_parts_) {
      on_line_(line, line.size());
      return;
    }
    Keep(line);
    on_line_(start_, length_ + line.size());
    start_.clear();
    length_ = 0;
    in_parts_ = false;
  }

 private:
  void Keep(std::string_view chars) {
    const std::size_t room = scrambled::TLineStore::kMaxLineRead - start_.size();
    start_.append(chars.substr(0, std::min(room, chars.size())));
  }

  TOnLine on_line_;
  // Of the line that comes in parts, its start and its characters so far.
  bool in_parts_ = false;
  std::string start_;
  std::size_t length_ = 0;
};

struct TLoadedFile : TStreamedLoad {
  // The lines read; after an I/O error, those added before it. A line that
  // came in parts is kept as its first kMaxLineRead characters.
  scrambled::TStringLineStore store;
  // The length of each line of the store as the file holds it.
  std::vector<std::size_t> lengths;
};

// The whole file in a store, for looking at all the lines of a file known to
// be small, as the tests do with the shipped set; the commands hold no file's
// lines (see TDataFile).
TLoadedFile LoadLineFile(const std::string& file_name);

// An I/O error as the tool says it after the file's name: "I/O error 2: File
// not found", or "I/O error 21" for a code that has no message of its own.
std::string IoErrorText(const scrambled::InOutError& error);

// What unpack and check say of a last line without its line end.
inline constexpr const char* kCutShortWarning =
    "the last line has no line end: the file may have been cut short";

}  // namespace ktw52data
