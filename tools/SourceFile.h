// The input of a command, from a named file or standard input, read in large
// blocks straight from its descriptor, so a failed read is told from the end.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ktw52data {

// The name that stands for standard input or output in place of a file's.
inline constexpr std::string_view kStandardStream = "-";

class TSource {
 public:
  // Opens name, or takes standard input for "-"; throws std::system_error
  // ("cannot read NAME") when the file does not open.
  explicit TSource(const std::string& name);
  ~TSource();
  TSource(const TSource&) = delete;
  TSource& operator=(const TSource&) = delete;

  // The file's name, or "standard input".
  const std::string& Name() const { return name_; }

  // The next block; empty at the end. Throws std::system_error ("cannot
  // read NAME") when a read fails.
  std::string_view Next();

 private:
  static constexpr std::size_t kReadBlock = 256 * 1024;

  std::string name_;
  bool owned_;
  std::string buffer_;
  int fd_ = -1;
};

}  // namespace ktw52data
