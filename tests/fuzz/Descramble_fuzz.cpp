// Fuzz target for the descrambler: any key and any scrambled text, checked
// against the closed form of the descrambler's checked arithmetic.
// SPDX-License-Identifier: MIT
//
// Input: two bytes, the key's length in big-endian order, then the key (cut
// short when the input is), then the scrambled text. Two length bytes let
// the fuzzer reach keys past the 255-character bound.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "CD66pvn.h"
#include "RuntimeErrors.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "descramble_fuzz: broken: %s\n", what);
  std::abort();
}

int Code(char c) { return static_cast<unsigned char>(c); }

// The result by the closed form, or nothing where the range error must be
// raised. With d = scrambled code minus paired key code, a result code is
// d + 127 for d below 0 and d + 32 from 0 on; d outside -95..160 or any code
// below 32 is a range error, and a result code above 126 gives the error text.
std::optional<std::string> Expected(const std::string& key, const std::string& text) {
  if (key.size() > 255 || text.size() > 255) return std::nullopt;
  if (text.empty()) return "";
  if (key.empty()) return std::nullopt;
  std::string result;
  bool printable = true;
  for (std::size_t position = 1; position <= text.size(); ++position) {
    const int s = Code(text[position - 1]);
    const int k = Code(key[position % key.size()]);
    if (s < 32 || k < 32) return std::nullopt;
    const int d = s - k;
    if (d < -95 || d > 160) return std::nullopt;
    const int code = d < 0 ? d + 127 : d + 32;
    printable = printable && code <= 126;
    result.push_back(static_cast<char>(code));
  }
  return printable ? result : CD66pvn::kInvalidResultText;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t key_length = std::min<std::size_t>(data[0] << 8 | data[1], input.size());
  const std::string key = input.substr(0, key_length);
  const std::string text = input.substr(key_length);

  const std::optional<std::string> expected = Expected(key, text);
  std::optional<std::string> result;
  try {
    result = CD66pvn::Descramble(key, text);
  } catch (const scrambled::RangeError& error) {
    Require(std::string(error.what()) == "Range check error", "the range error's message");
  }
  if (result) {
    const bool plain = result->size() == text.size() &&
                       std::all_of(result->begin(), result->end(),
                                   [](char c) { return Code(c) >= 32 && Code(c) <= 126; });
    Require(*result == CD66pvn::kInvalidResultText || plain,
            "the result is the error text or as long as the input and printable");
  }
  Require(result.has_value() == expected.has_value(),
          "the range error is raised exactly where the arithmetic leaves its range");
  Require(!result || *result == *expected, "the result follows the closed form");
  return 0;
}
