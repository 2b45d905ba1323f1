// Reads the remarks section of a US METAR or SPECI report group by group and
// says what each group means, values included, in the quiz's answer style,
// and why each value reads as it does. Every kind of group is one row of the
// kinds table: its name, its code-book form, how its readings are built, a
// worked example and its reader. It knows nothing of the quiz's files or
// window; the data tool, its content check and the player's guide build on it.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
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

// A group holds at most this many words; reading looks no further ahead.
inline constexpr std::size_t kMaxGroupWords = 64;

// The words at the front of the rest of a section, as a kind's reader sees
// them.
using TWords = std::span<const std::string_view>;

// What a kind's reader made of the front of the words: how many it took,
// their reading, and the rule that turns the code's values into the
// reading's, in one short line (empty for a group without a value).
struct TMatch {
  std::size_t count;
  std::string reading;
  std::string why;
};

// A kind's reader: its match at the front of words, or nothing. Never called
// with no words. A match that reads kUnread is the kind's form with a value
// that no weather gives or the handbook rules out: its words are one unread
// group, which no other kind may read.
using TReader = std::optional<TMatch> (*)(TWords words);

// Draws for the makers of groups. The same seed gives the same draws on
// every machine: the engine's numbers are fixed by the C++ standard, and the
// draws use no library distribution, whose results are not.
class TDraw {
 public:
  explicit TDraw(std::uint64_t seed) : engine_(seed) {}

  // A whole number from low to high, both included.
  int Between(int low, int high);

  // True in about percent draws of a hundred.
  bool Chance(double percent);

  template <typename T, std::size_t N>
  const T& OneOf(const T (&items)[N]) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
  }

 private:
  std::mt19937_64 engine_;
};

// A kind's maker: a valid group of the kind with realistic values.
using TMaker = std::string (*)(TDraw& draw);

// A kind's groups that never change from report to report: all of them.
using TFixedGroups = std::vector<std::string> (*)();

// A kind of remark group.
struct TKind {
  std::string_view name;          // "sea level pressure"; what its code-book form reads
  std::string_view code_book;     // its groups' form in the code book ("SLPppp"), or empty
  std::string_view construction;  // how its readings are built, in the player's words
  std::string_view example;       // a worked example, read as the guide shows it
  TReader read;
  // A kind whose groups carry values (a number, a time, a place) has a maker
  // and the share of all remark groups of real US reports, in percent, that
  // are of the kind; a kind whose groups never change lists them instead.
  TMaker make;
  double share;
  TFixedGroups fixed_groups;
};

// Every kind, in the order they are tried: the most frequent in real reports
// first, and a kind that takes values before the bare word that names it.
std::span<const TKind> Kinds();

// The kind of this name; nothing when there is none.
const TKind* KindNamed(std::string_view name);

struct TGroup {
  std::string text;             // the group's words as they stand, joined by one space
  std::string reading;          // what the group means, or kUnread
  std::string why;              // the rule behind its values; empty without values or when unread
  const TKind* kind = nullptr;  // the kind it was read as; none when unread
};

// The words of text, split at runs of spaces and TABs; views into text.
std::vector<std::string_view> Words(std::string_view text);

// Reads one report given word by word and hands each group to on_group as
// soon as it is read, so it holds no more than one group's look-ahead of
// words, however long the report.
//
// The remark section is what follows the first RMK. A report that starts as
// a report's body does (METAR or SPECI or neither, then a station and a
// time) has none without an RMK; any other text is a remark section itself.
// An RMK counts only among the first kMaxGroupWords words; a report's body
// is far shorter. A "=" that ends the report ends it and belongs to no
// group. Every other word of the section lands in exactly one group; a word
// no kind reads is a group of its own, read as kUnread, and reading goes on
// with the next word.
class TReportReader {
 public:
  using TOnGroup = std::function<void(const TGroup&)>;
  explicit TReportReader(TOnGroup on_group);
  // The window views the reader's own block, which a copy would not own.
  TReportReader(const TReportReader&) = delete;
  TReportReader& operator=(const TReportReader&) = delete;

  // The report's next word: neither empty nor holding a blank. Only its
  // first kMaxWordLength + 1 bytes count; a longer word reads kUnread.
  void Add(std::string_view word);

  // The report's end: reads what is held. The reader then takes the next
  // report.
  void End();

 private:
  enum class TState { kStart, kRemarks, kBodyWithoutRemarks };
  void Hold(std::string_view word);
  void ReadHeld(std::size_t keep);
  void Decide();
  void Compact();
  void Reseat();
  void Clear();
  TWords Held() const { return TWords(window_).subspan(front_); }

  TOnGroup on_group_;
  TState state_ = TState::kStart;
  // The words of the window, one after another in one block, so a word
  // costs no allocation; window_ views them in the block, the held ones
  // from front_ on. The words before front_ are read already: they go
  // once they are as many as the held ones, so a long report costs each
  // word one move at most.
  std::string text_;
  std::vector<std::string_view> window_;
  std::size_t front_ = 0;
};

// The groups of a report's remark section, in order, as TReportReader reads
// text's words.
std::vector<TGroup> Read(std::string_view text);

// The one group text is, when the reader reads all of it as one group
// (which may read kUnread); nothing when it reads as several or none.
std::optional<TGroup> ReadOneGroup(std::string_view text);

// The same groups, handed to on_group one by one as they are read.
void ReadEach(std::string_view text, const TReportReader::TOnGroup& on_group);

}  // namespace Remarks
