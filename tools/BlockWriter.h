// Output gathered in large blocks, so that millions of short lines cost a
// few hundred writes and a line of any length costs no more than a block.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace ktw52data {

// Collects output and hands each whole block to the stream. A failed write
// throws std::system_error ("cannot write standard output"), which ends the
// command. What is still gathered reaches the stream only at Flush, so the
// owner flushes where its reader expects to see the output: at the end, or
// at each report's end.
class TBlockWriter {
 public:
  explicit TBlockWriter(std::ostream& out) : out_(out) { block_.reserve(kBlockSize); }
  TBlockWriter(const TBlockWriter&) = delete;
  TBlockWriter& operator=(const TBlockWriter&) = delete;

  void Put(std::string_view text) {
    if (block_.size() + text.size() > kBlockSize) Flush();
    block_.append(text);
  }
  void Put(char c) {
    if (block_.size() == kBlockSize) Flush();
    block_.push_back(c);
  }
  void Flush();

 private:
  static constexpr std::size_t kBlockSize = 1 << 18;
  std::ostream& out_;
  std::string block_;
};

}  // namespace ktw52data
