// The quiz's rules: trimming, splitting a question line, the answer match, the
// text the answer keys build, which words of an answer only a word button
// enters, and the widths of captions and answers in the window's font.
// SPDX-License-Identifier: MIT
#include "QuizRules.h"

#include <algorithm>

namespace QuizRules {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? std::string_view(first, last) : std::string_view();
}

bool AnswerMatches(std::string_view box, std::string_view answer) {
  return Trim(box) == Trim(answer);
}

std::string AppendWord(std::string_view text, std::string_view word) {
  std::string result(text);
  if (!result.empty() && result.back() != ' ') result += ' ';
  result += word;
  return result;
}

std::string WithoutLastWord(std::string_view text) {
  if (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.back() != ' ') text.remove_suffix(1);
  return std::string(text);
}

TQuestionLine SplitQuestionLine(std::string_view line) {
  const std::size_t separator = line.find('\\');
  if (separator == std::string_view::npos) return {false, {}, line};
  return {true, line.substr(0, separator), line.substr(separator + 1)};
}

bool IsCompassWord(std::string_view word) {
  return std::find(kCompassWords.begin(), kCompassWords.end(), word) != kCompassWords.end();
}

bool IsNumberRun(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(),
                                      [](char c) { return c == '/' || (c >= '0' && c <= '9'); });
}

bool IsDecimalNumber(std::string_view word) {
  const std::size_t point = word.find('.');
  if (point == std::string_view::npos) return false;
  const std::string_view whole = word.substr(0, point);
  const std::string_view fraction = word.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(whole) && digits(fraction);
}

std::vector<std::string> CaptionWordsOf(std::string_view answer) {
  std::vector<std::string> words;
  std::string_view rest = Trim(answer);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    if (!word.empty() && !IsCompassWord(word) && !IsNumberRun(word) && !IsDecimalNumber(word)) {
      words.emplace_back(word);
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return words;
}

namespace {

// Wider than '@', the widest character of the window font from 32 to 126.
constexpr int kOtherAdvance64 = 12 * 64;

// The advances added up in 64ths of a pixel, then rounded to whole pixels:
// the font lays the characters out at their fractional advances, so a
// rounding per character would drift by a pixel every few characters.
template <typename TAdvance>
int Width(std::string_view text, TAdvance advance64) {
  long width64 = 0;
  for (const char c : text) width64 += advance64(c);
  return static_cast<int>((width64 + 32) / 64);
}

}  // namespace

int LetterAdvance64(char c) {
  // The advances of a to z in the buttons' font, 11 pixels of Liberation
  // Sans, as the window's tests measure them in the real font.
  static constexpr int kLetterAdvance64[26] = {391, 391, 352, 391, 391, 195, 391, 391, 156,
                                               156, 352, 156, 586, 391, 391, 391, 391, 234,
                                               352, 195, 391, 352, 508, 352, 352, 352};
  return c >= 'a' && c <= 'z' ? kLetterAdvance64[c - 'a'] : kOtherAdvance64;
}

int CaptionWidth(std::string_view caption) { return Width(caption, LetterAdvance64); }

int AnswerAdvance64(char c) {
  // The same font as the buttons', measured the same way. Every digit has
  // one advance, which is what makes the widest index that of the largest.
  if (c >= 'a' && c <= 'z') return LetterAdvance64(c);
  if (c >= '0' && c <= '9') return 391;
  switch (c) {
    case ' ':
    case '.':
    case '/':
      return 195;
    case '-':
      return 234;
    default:
      return kOtherAdvance64;
  }
}

int AnswerWidth(std::string_view answer) { return Width(answer, AnswerAdvance64); }

int IndexWidth(std::size_t line_count) {
  return AnswerWidth(std::to_string(std::max<std::size_t>(line_count, 1) - 1));
}

int AnswerRoom(std::size_t line_count) {
  // An answer that ended where the index begins would run into it, and the
  // two would read as one word: "... 15" and "389" as "... 15389". The width
  // of a space keeps them the two words they are, and holds the ink of the
  // two apart whatever their glyphs' bearings.
  const int gap = AnswerWidth(" ");
  return kIndexRight - IndexWidth(line_count) - gap - kAnswerLeft;
}

}  // namespace QuizRules
