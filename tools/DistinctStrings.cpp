// A set of strings numbered in the order first met.
// SPDX-License-Identifier: MIT
#include "DistinctStrings.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace ktw52data {
namespace {

// A length takes a byte for each 7 bits of it, the last byte's high bit
// clear.
constexpr std::size_t kMaxLengthBytes = 10;

std::size_t PutLength(std::size_t length, char* out) {
  std::size_t bytes = 0;
  for (; length >= 0x80; length >>= 7) out[bytes++] = static_cast<char>(0x80 | (length & 0x7F));
  out[bytes++] = static_cast<char>(length);
  return bytes;
}

}  // namespace

std::pair<std::uint32_t, bool> TDistinctStrings::Insert(std::string_view text) {
  if ((places_.size() + 1) * 4 > slots_.size() * 3) Grow();
  const std::size_t slot = SlotOf(text);
  if (slots_[slot] != 0) return {slots_[slot] - 1, false};
  places_.push_back(Store(text));
  slots_[slot] = Size();
  return {Size() - 1, true};
}

std::optional<std::uint32_t> TDistinctStrings::Find(std::string_view text) const {
  if (slots_.empty()) return std::nullopt;
  const std::uint32_t slot = slots_[SlotOf(text)];
  if (slot == 0) return std::nullopt;
  return slot - 1;
}

std::string_view TDistinctStrings::Text(std::uint32_t number) const {
  const std::uint32_t place = places_[number];
  const char* at = blocks_[place >> kBlockBits].get() + (place & (kBlockSize - 1));
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*at++);
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if (byte < 0x80) break;
  }
  return {at, length};
}

std::uint32_t TDistinctStrings::Store(std::string_view text) {
  const std::size_t most = text.size() + kMaxLengthBytes;
  if (most > kBlockSize - block_used_) {
    if (blocks_.size() == kMaxBlocks) throw std::length_error("too many strings for the set");
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(std::max(kBlockSize, most)));
    block_used_ = 0;
  }
  const auto place = static_cast<std::uint32_t>((blocks_.size() - 1) << kBlockBits | block_used_);
  char* at = blocks_.back().get() + block_used_;
  const std::size_t length_bytes = PutLength(text.size(), at);
  if (!text.empty()) std::memcpy(at + length_bytes, text.data(), text.size());
  // A block of its own is full.
  block_used_ = std::min(kBlockSize, block_used_ + length_bytes + text.size());
  return place;
}

// The slot that holds text, or the free one where it goes. The hash is
// scaled to the table's size, which need not be a power of two.
std::size_t TDistinctStrings::SlotOf(std::string_view text) const {
  const std::uint64_t hash = std::hash<std::string_view>{}(text);
  const std::size_t size = slots_.size();
  std::size_t slot = static_cast<std::size_t>((static_cast<unsigned __int128>(hash) * size) >> 64);
  for (;; slot = slot + 1 == size ? 0 : slot + 1) {
    if (slots_[slot] == 0 || Text(slots_[slot] - 1) == text) return slot;
  }
}

// The slots are made anew from the strings, so the old ones go first and
// the two tables are never held at once. Half as many again each time keeps
// the table from half to three quarters full.
void TDistinctStrings::Grow() {
  const std::size_t size = std::max<std::size_t>(slots_.size() + slots_.size() / 2, 64);
  slots_ = {};
  slots_.resize(size, 0);
  for (std::uint32_t number = 0; number < Size(); ++number) {
    slots_[SlotOf(Text(number))] = number + 1;
  }
}

}  // namespace ktw52data
