// Reads the remarks section of a US METAR or SPECI report group by group and
// says what each group means, values included, in the quiz's answer style.
// It knows nothing of the quiz's files or window; the data tool and its
// content check build on it.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Remarks {

// The reading of a group that no kind of remark reads.
inline constexpr std::string_view kUnread = "?";

// A word longer than this is no remark; its group holds only its first
// kMaxWordLength bytes and reads kUnread, so one hostile word costs little.
inline constexpr std::size_t kMaxWordLength = 64 * 1024;

struct TGroup {
  std::string text;     // the group's words as they stand, joined by one space
  std::string reading;  // what the group means, or kUnread
};

// A group holds at most this many words; reading looks no further ahead.
inline constexpr std::size_t kMaxGroupWords = 64;

// The words of text, split at runs of spaces and TABs; views into text.
std::vector<std::string_view> Words(std::string_view text);

// The groups of a report's remark section, in order: the words after its
// first RMK, or all of text when it has no RMK. Every word lands in exactly
// one group; a word no kind reads is a group of its own, read as kUnread,
// and reading goes on with the next word.
std::vector<TGroup> Read(std::string_view text);

// The same groups, handed to on_group one by one as they are read; beside
// text, memory stays small however many words it holds.
void ReadEach(std::string_view text, const std::function<void(const TGroup&)>& on_group);

}  // namespace Remarks
