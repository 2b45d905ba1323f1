// The line store that the reader fills: an ordered list of 8-bit text lines.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scrambled {

// A line store as the reader and the quiz see it. Implementations keep the
// lines; this class gives every store the same reading rules: an index at or
// past the count reads as the empty text, and a line read back holds at most
// its first kMaxLineRead characters.
class TLineStore {
 public:
  static constexpr std::size_t kMaxLineRead = 4096;

  virtual ~TLineStore() = default;

  // Removes every line.
  virtual void Clear() = 0;
  // Makes room for lines of about this many bytes in all, so that a store
  // filled from a large file takes its memory once; the reader calls it with
  // the file's size before the first line. A hint only: a store may ignore it.
  virtual void Reserve(std::size_t /*bytes*/) {}
  // Appends one line at the end, as one entry, its characters unchanged
  // (LF characters included).
  virtual void Add(const std::string& line) = 0;
  virtual std::size_t Count() const = 0;

  // Line index, or the empty text when there is no such line.
  std::string Line(std::size_t index) const;

 protected:
  // The whole stored line, valid until the store next changes; called only
  // with index < Count().
  virtual std::string_view StoredLine(std::size_t index) const = 0;
};

// The plain in-memory store, for the data tool and the tests.
class TStringLineStore final : public TLineStore {
 public:
  TStringLineStore() = default;
  explicit TStringLineStore(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  void Clear() override { lines_.clear(); }
  void Add(const std::string& line) override { lines_.push_back(line); }
  std::size_t Count() const override { return lines_.size(); }

  const std::vector<std::string>& Lines() const { return lines_; }

 protected:
  std::string_view StoredLine(std::size_t index) const override { return lines_[index]; }

 private:
  std::vector<std::string> lines_;
};

// A store that keeps its lines one after the other in one block, with where
// each ends: a large question set then costs two allocations, not one for
// each line, and touches little more memory than its text, which is what its
// load at start-up spends most on. Its lines can change hands whole, so that a
// read on another thread can fill a store of its own and give it over.
class TBlockLineStore : public TLineStore {
 public:
  void Clear() override;
  void Reserve(std::size_t bytes) override;
  void Add(const std::string& line) override;
  std::size_t Count() const override;

  // Exchanges the lines of the two stores.
  void SwapLines(TBlockLineStore& other) noexcept;

 protected:
  std::string_view StoredLine(std::size_t index) const override;

 private:
  std::string entries_;
  std::vector<std::uint32_t> entry_ends_;
};

}  // namespace scrambled
