// Reading a command's input in blocks.
// SPDX-License-Identifier: MIT
#include "SourceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>

#include "CD81pvn.h"
#include "CommandIo.h"
#include "Commands.h"

namespace ktw52data {

// Standard input ("-") keeps STDIN_FILENO and is never closed, since owned_ is false. A named file
// opens with O_NONBLOCK so that opening a FIFO returns at once instead of waiting for a writer.
// The fstat result then decides whether the file is kept.
TSource::TSource(const std::string& name)
    : name_(name == kStandardStream ? "standard input" : name),
      shown_name_(QuotedName(name_)),
      owned_(name != kStandardStream),
      buffer_(kReadBlock, '\0') {
  fd_ = owned_ ? open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) : STDIN_FILENO;
  if (fd_ < 0) ThrowLastError("cannot read ", name_);
  // errno is saved before close, so the message reports fstat's error and not close's.
  if (fstat(fd_, &status_) != 0) {
    const int error = errno;
    if (owned_) close(fd_);
    errno = error;
    ThrowLastError("cannot read ", name_);
  }
  // Standard input skips the regular-file test, so a pipe or a terminal is read as it is.
  if (!owned_) return;
  // Once known to be a regular file, it reads in blocking mode, as any does.
  if (!S_ISREG(status_.st_mode)) {
    close(fd_);
    throw TSourceProblem("ktw52-data: cannot read " + shown_name_ +
                         ": not a regular file (a folder, a FIFO or a device)");
  }
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

TSource::~TSource() {
  if (owned_) close(fd_);
}

// Retries a read interrupted by a signal (EINTR). A read of 0 gives the empty view that marks the
// end, and a short read gives just the bytes it got. The view points into buffer_ and holds only
// until the next call.
std::string_view TSource::Next() {
  for (;;) {
    const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
    if (n >= 0) {
      bytes_read_ += static_cast<std::uint64_t>(n);
      return {buffer_.data(), static_cast<std::size_t>(n)};
    }
    if (errno != EINTR) ThrowLastError("cannot read ", name_);
  }
}

// In the header, only CR is refused, so a TAB or a byte above 126 gives "". In a body line, CR, LF
// and any byte CD81pvn::IsTextChar refuses each give the complaint.
std::string UnfitCharacter(bool header, unsigned char c) {
  if (header) return c == '\r' ? "a CR cannot stand in the header line" : "";
  const bool fits = c != '\r' && c != '\n' && CD81pvn::IsTextChar(c);
  if (fits) return "";
  return "character " + ByteText(c) + " cannot stand in a body line (TAB and 32 to 126 only)";
}

// For example, ("a.txt", 3, 7, "bad") gives "a.txt:3:7: bad".
TSourceProblem ProblemAt(const std::string& source_name, std::size_t line, std::size_t column,
                         const std::string& what) {
  return TSourceProblem(source_name + ":" + std::to_string(line) + ":" + std::to_string(column) +
                        ": " + what);
}

}  // namespace ktw52data
