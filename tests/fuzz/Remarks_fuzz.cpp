// Fuzz target for the remark reader: any text, read group by group, gives
// back the words of its remark section in order, each group of at most the
// words the reader looks ahead over, and each with a reading. The section's
// words come from the same rules the unit tests hold, so the two cannot
// drift apart.
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../remarks/SectionWords.h"
#include "Remarks.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "remarks_fuzz: broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> expected = RemarksTesting::SectionWords(text);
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
