// The quiz's rules, one place for the window that applies them and for the
// content check that holds the data files to them: the answer match, how the
// answer keys build the box's text, which words only a word button enters,
// and how wide captions and answers draw in the window's font.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace QuizRules {

// The grid has this many word buttons; button j bears caption line j.
inline constexpr std::size_t kWordButtonCount = 56;

// The question label beside the compass ring draws its code in a font whose
// characters all have the same width, and has room for this many of them
// before it reaches the left edge of the ring.
inline constexpr std::size_t kMaxCodeLength = 18;

// A word button is 75 x 25 pixels, and its frame leaves this many pixels of
// width for the caption.
inline constexpr int kCaptionRoom = 73;

// The advance of a letter a to z in the buttons' font, in 64ths of a pixel;
// for any other character more than the widest letter's, so that a caption
// that is not one word of those letters never counts as fitting by its
// width alone.
int LetterAdvance64(char c);

// The width in whole pixels of a caption in the buttons' font: its letters'
// advances added up, then rounded, as the font draws a word.
int CaptionWidth(std::string_view caption);

// Where the window draws the expected answer that "Cheat" shows: the answer
// label's left edge, and the right edge of the question index at the right
// end of the same row. The index is right-aligned and as wide as its digits,
// so the answer has room up to the widest index the set can show; past it
// the answer runs under the index.
inline constexpr int kAnswerLeft = 32;
inline constexpr int kIndexRight = 479;

// The advance of an answer's character in the answer label's font (the
// window font, which the word buttons use too), in 64ths of a pixel: the
// letters a to z as LetterAdvance64 gives them, the digits, the space, '.',
// '/' and '-'; for any other character more than any character of the font
// that the quiz can show, so that such an answer never counts as fitting by
// a width it does not have.
int AnswerAdvance64(char c);

// The width in whole pixels of answer in the answer label's font: its
// characters' advances added up, then rounded, as the font draws a line.
int AnswerWidth(std::string_view answer);

// The width in pixels of the widest index that a set of line_count lines
// shows: that of line_count - 1, since every digit has the same advance. A
// set of no lines counts as one, whose index 0 is the narrowest there is.
int IndexWidth(std::size_t line_count);

// The widest answer, in pixels, that the label shows clear of the widest
// index of a set of line_count lines: from kAnswerLeft to that index's left
// edge, less the width of a space between the two.
int AnswerRoom(std::size_t line_count);

// What the compass keys append, clockwise from north: buD0 to buD7.
inline constexpr std::array<std::string_view, 8> kCompassWords = {
    "north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest"};

// The characters the answer check trims away: code 32 and below, the space
// and the control characters. Codes 127 and above are not blanks.
bool IsBlank(char c);

// text without its leading and trailing blanks; a view into text.
std::string_view Trim(std::string_view text);

// Whether the box holds the answer: both trimmed, then byte for byte, so case
// and the blanks inside count.
bool AnswerMatches(std::string_view box, std::string_view answer);

// text with word added after it, as a compass key or a word button adds it:
// a space between the two unless text is empty or already ends in a space
// (after a word button's own trailing space the word follows directly).
std::string AppendWord(std::string_view text, std::string_view word);

// What "<" leaves of text: the last word goes, and with it at most one space
// after it. Only the space counts as a separator here: a tab stays part of a
// word. Empty text stays empty.
std::string WithoutLastWord(std::string_view text);

// A question line split at its first backslash; views into the line.
struct TQuestionLine {
  bool has_separator;
  std::string_view question;  // before the backslash; empty without one
  std::string_view answer;    // after it, later backslashes included; the whole line without one
};
TQuestionLine SplitQuestionLine(std::string_view line);

// The compass keys append these words; the digit and stroke keys build any
// run of digits and strokes.
bool IsCompassWord(std::string_view word);
bool IsNumberRun(std::string_view word);

// Digits with one decimal point between them ("998.2", "0.09"): the digit
// keys enter all of it but the point, which is typed.
bool IsDecimalNumber(std::string_view word);

// The words of answer, split at single spaces, that neither a compass key nor
// the digit and stroke keys enter (a decimal number counts as theirs): only a
// word button or typing can. The answer is trimmed first; empty pieces
// between doubled spaces are left out.
std::vector<std::string> CaptionWordsOf(std::string_view answer);

}  // namespace QuizRules
