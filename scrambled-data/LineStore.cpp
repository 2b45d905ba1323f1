// Reading rules shared by every line store, and the block store.
// SPDX-License-Identifier: MIT
#include "LineStore.h"

#include <sys/mman.h>
#include <unistd.h>

namespace scrambled {

std::string TLineStore::Line(std::size_t index) const {
  if (index >= Count()) return {};
  return std::string(StoredLine(index).substr(0, kMaxLineRead));
}

namespace {

// A line of a data file is seldom shorter than this many bytes, so the
// table of ends is reserved no larger than it will grow.
constexpr std::size_t kShortLine = 16;

// Asks the kernel for the pages of a block about to be written, in one call:
// on a virtual machine a fault for each page can cost 10 to 60 microseconds,
// more than decoding the page's lines. Where the kernel cannot, the pages
// come one fault at a time as before.
void PopulatePages(char* block, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + size) / page * page;
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

}  // namespace

void TBlockLineStore::Clear() {
  entries_.clear();
  entry_ends_.clear();
}

void TBlockLineStore::Reserve(std::size_t bytes) {
  entries_.reserve(bytes);
  entry_ends_.reserve(bytes / kShortLine);
  PopulatePages(entries_.data(), entries_.capacity());
}

void TBlockLineStore::Add(const std::string& line) {
  entries_ += line;
  entry_ends_.push_back(static_cast<std::uint32_t>(entries_.size()));
}

std::size_t TBlockLineStore::Count() const { return entry_ends_.size(); }

void TBlockLineStore::SwapLines(TBlockLineStore& other) noexcept {
  entries_.swap(other.entries_);
  entry_ends_.swap(other.entry_ends_);
}

std::string_view TBlockLineStore::StoredLine(std::size_t index) const {
  const std::size_t start = index == 0 ? 0 : entry_ends_[index - 1];
  return std::string_view(entries_).substr(start, entry_ends_[index] - start);
}

}  // namespace scrambled
