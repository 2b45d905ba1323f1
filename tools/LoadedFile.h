// One data file as the reader leaves it: for the tool's commands, which show
// or check what the quiz would get.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

struct TLoadedFile : TStreamedLoad {
  // The lines read; after an I/O error, those added before it. A line that
  // came in parts is kept as its first kMaxLineRead characters.
  scrambled::TStringLineStore store;
  // The length of each line of the store as the file holds it.
  std::vector<std::size_t> lengths;
};

// The whole file in a store, for the commands that look at all its lines.
TLoadedFile LoadLineFile(const std::string& file_name);

// An I/O error as the tool says it after the file's name: "I/O error 2: File
// not found", or "I/O error 21" for a code that has no message of its own.
std::string IoErrorText(const scrambled::InOutError& error);

// What unpack and check say of a last line without its line end.
inline constexpr const char* kCutShortWarning =
    "the last line has no line end: the file may have been cut short";

}  // namespace ktw52data
