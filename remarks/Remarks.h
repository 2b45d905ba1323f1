// Reads the remarks section of a US METAR or SPECI report group by group and
// says what each group means, values included, in the quiz's answer style.
// It knows nothing of the quiz's files or window; the data tool and its
// content check build on it.
#pragma once

#include <cstddef>
#include <span>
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

// The words of text, split at runs of spaces and TABs; views into text.
std::vector<std::string_view> Words(std::string_view text);

// The remark section of a report: the words after its first RMK, or all of
// them when it has none.
std::span<const std::string_view> RemarkSection(std::span<const std::string_view> words);

// The groups of a remark section, in order. Every word lands in exactly one
// group; a word no kind reads is a group of its own, read as kUnread, and
// reading goes on with the next word.
std::vector<TGroup> ReadGroups(std::span<const std::string_view> words);

// The groups of a report or remark section given as text:
// ReadGroups(RemarkSection(Words(text))).
std::vector<TGroup> Read(std::string_view text);

}  // namespace Remarks
