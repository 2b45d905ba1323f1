// The input of a command, from a named file or standard input, read in large
// blocks straight from its descriptor, so a failed read is told from the end;
// and the characters a plain-text source may hold.
// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CommandIo.h"

namespace ktw52data {

// The name that stands for standard input or output in place of a file's.
inline constexpr std::string_view kStandardStream = "-";

class TSource {
 public:
  // Opens name, or takes standard input for "-". Throws std::system_error
  // ("cannot read NAME") when the file does not open, and TSourceProblem
  // ("ktw52-data: cannot read NAME: not a regular file") for a named file
  // that is not a regular one: a folder has no lines, and a FIFO or a device
  // may block or never end, so none of them is read, and opening one never
  // waits for a FIFO's writer. Standard input is taken as it is, a pipe
  // included.
  explicit TSource(const std::string& name);
  ~TSource();
  TSource(const TSource&) = delete;
  TSource& operator=(const TSource&) = delete;

  // The file's name as messages show it (see QuotedName), or "standard
  // input".
  const std::string& Name() const { return shown_name_; }

  // Whether other (from stat or fstat) is the file this reads: the same
  // device and inode, whatever path or link led to either.
  bool IsFile(const struct stat& other) const {
    return other.st_dev == status_.st_dev && other.st_ino == status_.st_ino;
  }

  // The file's size when it is a regular file, as a named source always is,
  // so that a command can refuse one too large before it reads a byte;
  // nothing for a pipe.
  std::optional<std::uint64_t> Size() const {
    if (!S_ISREG(status_.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(status_.st_size);
  }

  // How many bytes the blocks so far have held.
  std::uint64_t BytesRead() const { return bytes_read_; }

  // The next block; empty at the end. Throws std::system_error ("cannot
  // read NAME") when a read fails.
  std::string_view Next();

 private:
  static constexpr std::size_t kReadBlock = 256 * 1024;

  std::string name_;
  std::string shown_name_;
  bool owned_;
  std::string buffer_;
  int fd_ = -1;
  std::uint64_t bytes_read_ = 0;
  struct stat status_ {};
};

// Hands the source's lines over byte by byte: on_byte(c) for each byte of a
// line, on_line_end() at each LF and after a last line that has none. No
// line is gathered here, so the caller chooses what of each it keeps.
template <typename TOnByte, typename TOnLineEnd>
void ReadLines(TSource& source, TOnByte on_byte, TOnLineEnd on_line_end) {
  bool in_line = false;
  for (std::string_view block = source.Next(); !block.empty(); block = source.Next()) {
    for (const char c : block) {
      in_line = c != '\n';
      if (in_line) {
        on_byte(c);
      } else {
        on_line_end();
      }
    }
  }
  if (in_line) on_line_end();
}

// The same in pieces: on_piece(bytes) for each run of a line's bytes that
// lies in one block, so a caller that cuts lines further need not take
// them byte by byte.
template <typename TOnPiece, typename TOnLineEnd>
void ReadLinePieces(TSource& source, TOnPiece on_piece, TOnLineEnd on_line_end) {
  bool in_line = false;
  for (std::string_view block = source.Next(); !block.empty(); block = source.Next()) {
    for (std::size_t end; (end = block.find('\n')) != std::string_view::npos;
         block.remove_prefix(end + 1)) {
      on_piece(block.substr(0, end));
      on_line_end();
    }
    on_piece(block);
    in_line = !block.empty();
  }
  if (in_line) on_line_end();
}

// What pack takes in a source: the header line holds any byte but CR (its
// LF ends it), a body line TAB and 32 to 126, the characters the reader gives
// back as they are. Gives the complaint for a character that cannot stand in
// its line, or nothing.
std::string UnfitCharacter(bool header, unsigned char c);

// The problem at a place of a source, as compilers say it:
// "NAME:LINE:COLUMN: what", lines and columns counted from 1.
TSourceProblem ProblemAt(const std::string& source_name, std::size_t line, std::size_t column,
                         const std::string& what);

}  // namespace ktw52data
