// Descrambler for texts stored in scrambled form.
// SPDX-License-Identifier: MIT
#include "CD66pvn.h"

#include <array>
#include <cstdint>

#include "RuntimeErrors.h"

namespace CD66pvn {
namespace {

constexpr std::size_t kMaxLength = 255;

// One checked step of the descrambler's arithmetic: a value that leaves the
// 8-bit range raises the range error instead of wrapping.
std::uint8_t Checked(int value) {
  if (value < 0 || value > 255) throw scrambled::RangeError();
  return static_cast<std::uint8_t>(value);
}

int Code(char c) { return static_cast<unsigned char>(c); }

}  // namespace

std::string Descramble(const std::string& key, const std::string& scrambled) {
  if (key.size() > kMaxLength) throw scrambled::RangeError();
  if (scrambled.size() > kMaxLength) throw scrambled::RangeError();
  const std::size_t n = scrambled.size();
  if (n == 0) return {};
  // Pairing divides by the key's length; no caller passes an empty key, and
  // we treat one like any other value that leaves its range.
  if (key.empty()) throw scrambled::RangeError();

  // Every character is checked before any is combined with the key, so a bad
  // character anywhere fails the whole text the same way.
  std::array<std::uint8_t, kMaxLength> work{};
  for (std::size_t i = 0; i < n; ++i) work[i] = Checked(Code(scrambled[i]) - 32);

  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t position = i + 1;
    const int k = Checked(Code(key[position % key.size()]) - 32);
    work[i] = Checked(work[i] + 95 - k);
  }

  std::string result(n, '\0');
  bool printable = true;
  for (std::size_t i = 0; i < n; ++i) {
    int v = work[i];
    if (v > 94) v -= 95;
    result[i] = static_cast<char>(v + 32);
    if (v + 32 > 126) printable = false;
  }
  return printable ? result : kInvalidResultText;
}

}  // namespace CD66pvn
