// The words of a report's remark section, worked out from the section rules
// alone and not from the reader: what the property tests and the fuzz target
// expect the groups to give back, in order.
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "Remarks.h"

namespace RemarksTesting {

// A station: four upper-case letters or digits, the first a letter.
inline bool IsStation(std::string_view word) {
  return word.size() == 4 && word[0] >= 'A' && word[0] <= 'Z' &&
         std::all_of(word.begin(), word.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// A report's time: day, hour and minute in six digits, then Z.
inline bool IsReportTime(std::string_view word) {
  return word.size() == 7 && word.back() == 'Z' &&
         std::all_of(word.begin(), word.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
}

// METAR or SPECI or neither, then a station and a time.
inline bool StartsAsBody(const std::vector<std::string_view>& words) {
  const std::size_t first = !words.empty() && (words[0] == "METAR" || words[0] == "SPECI");
  return words.size() >= first + 2 && IsStation(words[first]) && IsReportTime(words[first + 1]);
}

// A "=" at the end of the last word ends the report and belongs to no word,
// so it goes first, and a last word that was only "=" goes with it. Then
// the section is what follows the first RMK among the first kMaxGroupWords
// words; without one, a report that starts as a body has no section, and
// any other text is a section all through. Each word is cut to the longest
// a group holds.
inline std::vector<std::string_view> SectionWords(std::string_view text) {
  std::vector<std::string_view> words = Remarks::Words(text);
  if (!words.empty() && words.back().ends_with('=')) {
    words.back().remove_suffix(1);
    if (words.back().empty()) words.pop_back();
  }
  const auto searched =
      words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), Remarks::kMaxGroupWords));
  const auto rmk = std::find(words.begin(), searched, "RMK");
  if (rmk != searched) {
    words.erase(words.begin(), rmk + 1);
  } else if (StartsAsBody(words)) {
    words.clear();
  }
  for (std::string_view& word : words) word = word.substr(0, Remarks::kMaxWordLength);
  return words;
}

}  // namespace RemarksTesting
