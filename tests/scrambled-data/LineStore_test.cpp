// Tests of the reading rules every line store shares.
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

}  // namespace
