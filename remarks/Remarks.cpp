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
bool StartsAsReport(TWords words) {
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
    Clear();
    state_ = TState::kRemarks;
    return;
  }
  Hold(word.substr(0, kMaxWordLength + 1));
  if (Held().size() < kMaxGroupWords) return;
  if (state_ == TState::kStart) Decide();
  ReadHeld(kMaxGroupWords - 1);
}

void TReportReader::End() {
  if (!Held().empty() && window_.back().ends_with('=')) {
    window_.back().remove_suffix(1);
    text_.pop_back();
    if (window_.back().empty()) window_.pop_back();
  }
  // The last word, free of its "=", may be the first RMK.
  if (state_ == TState::kStart && !Held().empty() && window_.back() == "RMK") {
    Clear();
    state_ = TState::kRemarks;
  }
  if (state_ == TState::kStart) Decide();
  ReadHeld(0);
  Clear();
  state_ = TState::kStart;
}

void TReportReader::Hold(std::string_view word) {
  const char* const block = text_.data();
  text_ += word;
  window_.emplace_back(text_.data() + text_.size() - word.size(), word.size());
  if (text_.data() != block) Reseat();
}

// Held words with no RMK among them: a report's body, whose remarks start at
// a later RMK if any, or a remark section.
void TReportReader::Decide() {
  if (StartsAsReport(Held())) {
    Clear();
    state_ = TState::kBodyWithoutRemarks;
  } else {
    state_ = TState::kRemarks;
  }
}

// Reads groups from the front of the held words until no more than keep
// are left: while the report goes on, the last group may still take words
// that have not come yet, so a full look-ahead is kept.
void TReportReader::ReadHeld(std::size_t keep) {
  while (Held().size() > keep) {
    const TWords words = Held();
    const TKind* kind = nullptr;
    TMatch match = ReadOne(words, kind);
    on_group_(
        {Joined(words.first(match.count)), std::move(match.reading), std::move(match.why), kind});
    front_ += match.count;
  }
  if (front_ >= Held().size()) Compact();
}

// Drops the words read already from the block and the window.
void TReportReader::Compact() {
  const std::size_t read_bytes =
      Held().empty() ? text_.size() : static_cast<std::size_t>(Held()[0].data() - text_.data());
  text_.erase(0, read_bytes);
  window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(front_));
  front_ = 0;
  Reseat();
}

// Points the views at the block again after it moved.
void TReportReader::Reseat() {
  std::size_t position = 0;
  for (std::string_view& word : window_) {
    word = std::string_view(text_.data() + position, word.size());
    position += word.size();
  }
}

void TReportReader::Clear() {
  text_.clear();
  window_.clear();
  front_ = 0;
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
