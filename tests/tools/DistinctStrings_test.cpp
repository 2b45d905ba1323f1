// Tests of the set of distinct strings: numbers in the order first met, the
// same number for a string met again, and every string given back whole,
// across the table's growth and the blocks' ends.
// SPDX-License-Identifier: MIT
#include "DistinctStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DistinctStringsTest, AStringMetAgainKeepsTheNumberItWasFirstGiven) {
  ktw52data::TDistinctStrings set;
  struct Case {
    std::string text;
    std::uint32_t number;
    bool is_new;
  };
  const Case kCases[] = {
      {"PK WND", 0, true}, {"AO2", 1, true}, {"PK WND", 0, false}, {"", 2, true},
      {"pk wnd", 3, true}, {"", 2, false},   {"AO2 ", 4, true},    {"AO2", 1, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    const auto [number, is_new] = set.Insert(c.text);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(is_new, c.is_new);
    EXPECT_EQ(set.Text(number), c.text);
  }
  EXPECT_EQ(set.Size(), 5u);
}

// Enough strings to grow the table many times and fill many blocks, some
// longer than a block and some whose length takes several bytes; each is
// found again and given back whole.
TEST(DistinctStringsTest, EveryStringIsGivenBackWholeAfterTheSetHasGrown) {
  ktw52data::TDistinctStrings set;
  std::vector<std::string> texts;
  for (int i = 0; i < 300000; ++i) {
    std::string text = std::to_string(i);
    if (i % 1000 == 7) text.append(200 + i % 3000, 'x');
    if (i % 100000 == 3) text.append(3 << 20, 'L');
    texts.push_back(text);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(set.Insert(texts[i]), std::pair(static_cast<std::uint32_t>(i), true)) << i;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(set.Text(static_cast<std::uint32_t>(i)), texts[i]) << i;
    ASSERT_EQ(set.Insert(texts[i]), std::pair(static_cast<std::uint32_t>(i), false)) << i;
  }
}

}  // namespace
