// Fuzz target for the remark reader: any text, read group by group, gives
// back the words of its remark section in order, each group of at most the
// words the reader looks ahead over, and each with a reading.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Remarks.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "remarks_fuzz: broken: %s\n", what);
  std::abort();
}

// The section's words as the groups must give them back: after the first
// RMK, or all of them, each cut to the longest word a group holds.
std::vector<std::string_view> SectionWords(std::string_view text) {
  std::vector<std::string_view> words = Remarks::Words(text);
  const auto rmk = std::find(words.begin(), words.end(), "RMK");
  if (rmk != words.end()) words.erase(words.begin(), rmk + 1);
  for (std::string_view& word : words) word = word.substr(0, Remarks::kMaxWordLength);
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> expected = SectionWords(text);
  std::size_t next = 0;
  Remarks::ReadEach(text, [&](const Remarks::TGroup& group) {
    Require(!group.reading.empty(), "a group without a reading");
    const std::vector<std::string_view> words = Remarks::Words(group.text);
    Require(!words.empty() && words.size() <= Remarks::kMaxGroupWords, "a group's size");
    for (const std::string_view word : words) {
      Require(next < expected.size() && word == expected[next], "the words in order");
      ++next;
    }
  });
  Require(next == expected.size(), "every word in a group");
  return 0;
}
