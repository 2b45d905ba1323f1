// Tests of the reading rules every line store shares, and of the block store.
// SPDX-License-Identifier: MIT
#include "LineStore.h"

#include <gtest/gtest.h>

namespace {

TEST(LineStoreTest, IndexPastTheEndReadsAsEmpty) {
  scrambled::TStringLineStore store({"a", "b"});
  EXPECT_EQ(store.Line(1), "b");
  EXPECT_EQ(store.Line(2), "");
  EXPECT_EQ(store.Line(static_cast<std::size_t>(-1)), "");
}

// A line read back holds at most its first 4096 characters; the store keeps
// it whole as one entry.
TEST(LineStoreTest, LineReadBackHoldsAtMostItsFirst4096Characters) {
  struct Case {
    std::size_t length;
    std::size_t read_back;
  };
  constexpr Case kCases[] = {{0, 0},       {1, 1},       {4095, 4095},
                             {4096, 4096}, {4097, 4096}, {10000, 4096}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.length);
    std::string line;
    for (std::size_t i = 0; i < c.length; ++i) line += static_cast<char>('a' + i % 26);
    scrambled::TStringLineStore store;
    store.Add(line);
    EXPECT_EQ(store.Line(0), line.substr(0, c.read_back));
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.Lines()[0].size(), c.length);
  }
}

std::vector<std::string> LinesOf(const scrambled::TLineStore& store) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < store.Count(); ++i) lines.push_back(store.Line(i));
  return lines;
}

// The lines share one block: each must still end where it ended, whatever
// the block held before or was reserved for.
TEST(BlockLineStoreTest, EachLineReadsBackAsAddedAfterClearAndReserve) {
  scrambled::TBlockLineStore store;
  store.Add("designed");
  store.Clear();
  store.Reserve(3);
  const std::vector<std::string> lines = {"", "north\neast", "", "a\tb\n", std::string(5000, 'x')};
  for (const std::string& line : lines) store.Add(line);
  std::vector<std::string> expected = lines;
  expected.back().resize(scrambled::TLineStore::kMaxLineRead);
  EXPECT_EQ(LinesOf(store), expected);
  EXPECT_EQ(store.Line(lines.size()), "");
}

TEST(BlockLineStoreTest, SwapLinesExchangesEveryLine) {
  scrambled::TBlockLineStore first;
  scrambled::TBlockLineStore second;
  first.Add("one");
  second.Add("two");
  second.Add("three");
  first.SwapLines(second);
  EXPECT_EQ(LinesOf(first), (std::vector<std::string>{"two", "three"}));
  EXPECT_EQ(LinesOf(second), std::vector<std::string>{"one"});
  first.Add("four");
  EXPECT_EQ(LinesOf(first), (std::vector<std::string>{"two", "three", "four"}));
}

}  // namespace
