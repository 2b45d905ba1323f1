// Tests of the descrambler: the pairing of positions with key characters,
// the checked arithmetic and the error text.
// SPDX-License-Identifier: MIT
#include "CD66pvn.h"

#include <gtest/gtest.h>

#include <string>

#include "RuntimeErrors.h"

namespace {

using CD66pvn::Descramble;

std::string Chars(int code, std::size_t count = 1) {
  return std::string(count, static_cast<char>(code));
}

// Results of Descramble. One scrambled character against a one-character key
// shows the difference d = scrambled - key at the edges of each range; longer
// texts show the pairing of position i with key character (i mod L) + 1:
// position 1 with key character 2, position L with key character 1.
TEST(DescrambleTest, Results) {
  struct Case {
    const char* name;
    std::string key;
    std::string scrambled;
    std::string expected;
  };
  const Case kCases[] = {
      {"equal characters give a space", "k", "k", " "},
      {"one below gives a tilde", "k", "j", "~"},
      {"95 below gives a space", Chars(127), Chars(32), " "},
      {"94 above gives a tilde", Chars(32), Chars(126), "~"},
      {"95 above gives the error text", Chars(32), Chars(127), CD66pvn::kInvalidResultText},
      {"160 above gives the error text", Chars(32), Chars(192), CD66pvn::kInvalidResultText},
      {"key above 126 steps, not wraps", Chars(200), Chars(105), " "},
      {"a plain letter", Chars(32 + 3), Chars('a' + 3), "a"},
      {"an empty text with an empty key", "", "", ""},
      {"an empty text with a key of 255", Chars('x', 255), "", ""},
      {"a text of 255", "a", Chars('a', 255), Chars(' ', 255)},
      // Key "!\"#" has offsets 1, 2, 3; each scrambled 'd' loses its pair's offset.
      {"positions pair with the next key character", "!\"#", "dddd", "bacb"},
      // The key's first character is below 32, but the one-character text
      // pairs with the second, so the first is never examined.
      {"a key character no position pairs with", std::string("\x01!", 2), "b", "a"},
      {"one character above 126 replaces the whole result", " ", "abc\x7f",
       CD66pvn::kInvalidResultText},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Descramble(c.key, c.scrambled), c.expected);
  }
  EXPECT_EQ(std::string(CD66pvn::kInvalidResultText).size(), 56u);
}

TEST(DescrambleTest, RangeErrors) {
  struct Case {
    const char* name;
    std::string key;
    std::string scrambled;
  };
  const Case kCases[] = {
      {"96 below", Chars(128), Chars(32)},
      {"161 above", Chars(32), Chars(193)},
      {"a scrambled character below 32", "abc",
       "abc\x1f"
       "def"},
      {"a paired key character below 32", std::string("\x10", 1), "a"},
      {"a key of 256 characters", Chars('a', 256), ""},
      {"a text of 256 characters", "a", Chars('a', 256)},
      {"an empty key with a text", "", "a"},
      // Every scrambled character is checked before any is combined with the
      // key, so a low character late in the text wins over an earlier pair
      // that would only give the error text.
      {"a low character after one that gives the error text", " ",
       "\x7f"
       "abc\x05"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Descramble(c.key, c.scrambled), scrambled::RangeError);
  }
}

TEST(DescrambleTest, RangeErrorCarriesTheRuntimeMessage) {
  try {
    Descramble("a", Chars(31));
    FAIL() << "no range error";
  } catch (const scrambled::RangeError& error) {
    EXPECT_STREQ(error.what(), "Range check error");
  }
}

}  // namespace
