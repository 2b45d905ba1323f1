// The reading of a report word by word: where its remark section starts, and
// each group read by the first kind of the table that reads it.
// SPDX-License-Identifier: MIT
#include "Remarks.h"

#include <algorithm>
#include <utility>

#include "Wording.h"

namespace Remarks {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

TMatch ReadOne(TWords words, const TKind*& kind) {
  kind = nullptr;
  if (words[0].size() > kMaxWordLength) return TMatch{1, std::string(kUnread), {}};
  for (const TKind& row : Kinds()) {
    if (auto match = row.read(words)) {
      // A kind's form holding a value no report can hold: one unread group.
      if (match->reading == kUnread) return TMatch{match->count, std::string(kUnread), {}};
      kind = &row;
      return std::move(*match);
    }
  }
  return TMatch{1, std::string(kUnread), {}};
}

std::string Joined(TWords words) {
  std::string text;
  for (const std::string_view word : words) Append(text, word.substr(0, kMaxWordLength));
  return text;
}

bool IsUpperCaseOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// A station: four letters or digits, the first a letter ("KXYZ", "K2G4").
bool IsStation(std::string_view word) {
  return word.size() == 4 && word[0] >= 'A' && word[0] <= 'Z' &&
         std::all_of(word.begin(), word.end(), IsUpperCaseOrDigit);
}

// A report's time: day, hour and minute, then Z ("171853Z").
bool IsReportTime(std::string_view word) {
  return word.size() == 7 && word.back() == 'Z' && IsDigits(word.substr(0, 6));
}

// Whether the words start as a report's body: METAR or SPECI or neither,
// then a station and a time.
bool StartsAsReport(const std::vector<std::string>& words) {
  const std::size_t first = !words.empty() && (words[0] == "METAR" || words[0] == "SPECI");
  return words.size() >= first + 2 && IsStation(words[first]) && IsReportTime(words[first + 1]);
}

// Hands each word of text to on_word, in order.
template <typename TOnWord>
void ForEachWord(std::string_view text, TOnWord on_word) {
  for (std::size_t position = 0;;) {
    while (position < text.size() && IsSeparator(text[position])) ++position;
    const std::size_t start = position;
    while (position < text.size() && !IsSeparator(text[position])) ++position;
    if (start == position) return;
    on_word(text.substr(start, position - start));
  }
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  ForEachWord(text, [&words](std::string_view word) { words.push_back(word); });
  return words;
}

TReportReader::TReportReader(TOnGroup on_group) : on_group_(std::move(on_group)) {}

void TReportReader::Add(std::string_view word) {
  if (state_ == TState::kBodyWithoutRemarks) return;
  if (state_ == TState::kStart && word == "RMK") {
    held_.clear();
    state_ = TState::kRemarks;
    return;
  }
  held_.emplace_back(word.substr(0, kMaxWordLength + 1));
  if (held_.size() < kMaxGroupWords) return;
  if (state_ == TState::kStart) Decide();
  ReadHeld(kMaxGroupWords - 1);
}

void TReportReader::End() {
  if (!held_.empty() && held_.back().ends_with('=')) {
    held_.back().pop_back();
    if (held_.back().empty()) held_.pop_back();
  }
  // The last word, free of its "=", may be the first RMK.
  if (state_ == TState::kStart && !held_.empty() && held_.back() == "RMK") {
    held_.clear();
    state_ = TState::kRemarks;
  }
  if (state_ == TState::kStart) Decide();
  ReadHeld(0);
  state_ = TState::kStart;
}

// Held words with no RMK among them: a report's body, whose remarks start at
// a later RMK if any, or a remark section.
void TReportReader::Decide() {
  if (StartsAsReport(held_)) {
    held_.clear();
    state_ = TState::kBodyWithoutRemarks;
  } else {
    state_ = TState::kRemarks;
  }
}

// Reads groups from the front of the held words until no more than keep
// are left: while the report goes on, the last group may still take words
// that have not come yet, so a full look-ahead is kept.
void TReportReader::ReadHeld(std::size_t keep) {
  std::vector<std::string_view> window(held_.begin(), held_.end());
  std::size_t read = 0;
  while (window.size() - read > keep) {
    const TWords words = TWords(window).subspan(read);
    const TKind* kind = nullptr;
    TMatch match = ReadOne(words, kind);
    on_group_(
        {Joined(words.first(match.count)), std::move(match.reading), std::move(match.why), kind});
    read += match.count;
  }
  held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(read));
}

void ReadEach(std::string_view text, const TReportReader::TOnGroup& on_group) {
  TReportReader reader(on_group);
  ForEachWord(text, [&reader](std::string_view word) { reader.Add(word); });
  reader.End();
}

std::vector<TGroup> Read(std::string_view text) {
  std::vector<TGroup> groups;
  ReadEach(text, [&groups](const TGroup& group) { groups.push_back(group); });
  return groups;
}

std::optional<TGroup> ReadOneGroup(std::string_view text) {
  std::vector<TGroup> groups = Read(text);
  if (groups.size() != 1 || groups[0].text != text) return std::nullopt;
  return std::move(groups[0]);
}

}  // namespace Remarks
