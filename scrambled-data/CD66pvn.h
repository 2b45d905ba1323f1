// Descrambler for texts stored in scrambled form.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace CD66pvn {

// The text that replaces a result holding a character above 126.
inline constexpr const char* kInvalidResultText =
    "qErr:Invalid char in result.. changes needed in CD66pvn.";

// Recovers the plain text of scrambled with key. Position i of the text pairs
// with key character (i mod key length) + 1, 1-based. The result has the
// length of scrambled, or is kInvalidResultText when some result character
// would lie above 126. Pure; keeps no state.
// Throws scrambled::RangeError when key or scrambled is longer than 255
// characters, a character of either is below 32, a pair lies too far apart
// for the checked arithmetic, or key is empty while scrambled is not.
std::string Descramble(const std::string& key, const std::string& scrambled);

}  // namespace CD66pvn
