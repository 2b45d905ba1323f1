// Reading a command's input in blocks.
// SPDX-License-Identifier: MIT
#include "SourceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "ReplacingFile.h"

namespace ktw52data {

TSource::TSource(const std::string& name)
    : name_(name == kStandardStream ? "standard input" : name),
      owned_(name != kStandardStream),
      buffer_(kReadBlock, '\0') {
  fd_ = owned_ ? open(name.c_str(), O_RDONLY | O_CLOEXEC) : STDIN_FILENO;
  if (fd_ < 0) ThrowLastError("cannot read ", name_);
}

TSource::~TSource() {
  if (owned_) close(fd_);
}

std::string_view TSource::Next() {
  for (;;) {
    const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
    if (n >= 0) return {buffer_.data(), static_cast<std::size_t>(n)};
    if (errno != EINTR) ThrowLastError("cannot read ", name_);
  }
}

}  // namespace ktw52data
