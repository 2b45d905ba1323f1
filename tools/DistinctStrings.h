// A set of strings numbered in the order first met, for the commands that
// meet millions of short ones (the codes of a question set, the words its
// answers lack): each costs its bytes and about a dozen more, with no
// allocation of its own, where a node of std::map or std::set costs several
// times that.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ktw52data {

class TDistinctStrings {
 public:
  // The number of text, and whether text is new to the set: the numbers
  // count from 0 in the order the strings were first met. Throws
  // std::length_error when the strings would pass 4 GiB in all.
  std::pair<std::uint32_t, bool> Insert(std::string_view text);

  // The number of text, when the set holds it.
  std::optional<std::uint32_t> Find(std::string_view text) const;

  // The string of a number Insert gave; valid as long as the set lives.
  std::string_view Text(std::uint32_t number) const;

  std::uint32_t Size() const { return static_cast<std::uint32_t>(places_.size()); }

 private:
  // The strings go into blocks that are never moved, so growing copies
  // none of them, each after its length in 7-bit groups; a string longer
  // than a block gets a block of its own.
  static constexpr int kBlockBits = 20;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
  static constexpr std::size_t kMaxBlocks = std::size_t{1} << (32 - kBlockBits);

  // Where text now is: its block and its place in the block, in one number.
  std::uint32_t Store(std::string_view text);
  std::size_t SlotOf(std::string_view text) const;
  void Grow();

  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t block_used_ = kBlockSize;
  // Where each string is, by number. A deque grows by chunks, never by a
  // copy of all.
  std::deque<std::uint32_t> places_;
  // Open addressing, probed in order: a string's number plus 1, 0 where
  // there is none. At most three quarters full.
  std::vector<std::uint32_t> slots_;
};

}  // namespace ktw52data
