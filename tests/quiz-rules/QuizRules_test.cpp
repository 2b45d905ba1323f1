// Tests of the quiz's rules: what trimming takes away, where a question line
// splits, when the box holds the answer, what the answer keys make of the box,
// which answer words need a button, and how much room an answer has.
// SPDX-License-Identifier: MIT
#include "QuizRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(QuizRulesTest, TrimTakesCodes32AndBelowFromBothEndsOnly) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // The s suffix makes "\0peak wind\0" a std::string that keeps its two code 0 bytes; built from a
  // plain literal, it would stop at the first one and be empty. Codes 127 and 160 show that
  // trimming stops at 32 and does not reach other control or non-ASCII bytes.
  const Case kCases[] = {
      {"nothing to trim", "peak wind", "peak wind"},
      {"spaces at both ends", "  peak wind  ", "peak wind"},
      {"blanks inside stay", "peak  wind", "peak  wind"},
      {"tab, carriage return, line feed", "\tpeak wind\r\n", "peak wind"},
      {"code 1 and code 31", "\x01peak wind\x1F", "peak wind"},
      {"code 0", "\0peak wind\0"s, "peak wind"},
      {"code 127 stays", "\x7Fpeak wind\x7F", "\x7Fpeak wind\x7F"},
      {"code 160 stays", "\xA0peak wind", "\xA0peak wind"},
      {"blanks only", " \t \r\n", ""},
      {"empty", "", ""},
      {"one character", "x", "x"},
  };
  for (const Case& c : kCases) {
    // SCOPED_TRACE adds the row's name to any failure inside this pass of the loop, so one run
    // reports every failing row by name.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuizRules::Trim(c.text), c.expected);
  }
}

// Only the first backslash splits: "A\b\c" gives question "A" and answer "b\c". A line with no
// backslash is all answer with an empty question. The spaces around an answer are kept here and
// only trimmed when it is matched.
TEST(QuizRulesTest, AQuestionLineSplitsAtItsFirstBackslash) {
  struct Case {
    const char* line;
    bool has_separator;
    const char* question;
    const char* answer;
  };
  const Case kCases[] = {
      {"PK WND\\peak wind", true, "PK WND", "peak wind"},
      {"A\\b\\c", true, "A", "b\\c"},
      {"\\peak wind", true, "", "peak wind"},
      {"PK WND\\", true, "PK WND", ""},
      {"\\", true, "", ""},
      {"PK WND peak wind", false, "", "PK WND peak wind"},
      {"", false, "", ""},
      {"PK WND\\ peak wind ", true, "PK WND", " peak wind "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const QuizRules::TQuestionLine line = QuizRules::SplitQuestionLine(c.line);
    EXPECT_EQ(line.has_separator, c.has_separator);
    EXPECT_EQ(line.question, c.question);
    EXPECT_EQ(line.answer, c.answer);
  }
}

// Both sides are trimmed, then compared byte for byte, so case, doubled inner spaces and a
// trailing code 127 all count as a mismatch. Two blank strings match because both trim to empty.
TEST(QuizRulesTest, TheBoxMatchesWhenBothTrimmedAreEqualByteForByte) {
  struct Case {
    const char* box;
    const char* answer;
    bool matches;
  };
  const Case kCases[] = {
      {"peak wind", "peak wind", true},
      {"  peak wind ", "peak wind", true},
      {"peak wind", " peak wind\t", true},
      {"\tpeak wind\r\n", "peak wind", true},
      {"Peak wind", "peak wind", false},
      {"peak  wind", "peak wind", false},
      {"peak win", "peak wind", false},
      {"peak wind shift", "peak wind", false},
      {"peak wind\x7F", "peak wind", false},
      {"", "", true},
      {"   ", "", true},
      {"", "TMP TO START", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.box) + " | " + c.answer);
    EXPECT_EQ(QuizRules::AnswerMatches(c.box, c.answer), c.matches);
  }
}

// Words are split on spaces only, so "a\tb" stays one word. Lower-case compass words, numbers of
// digits and strokes such as "1/2", and decimals with digits on both sides of one point such as
// "998.2" need no button. "North", ".5", "5.", "1.5.2" and "1/2.5" each still do.
TEST(QuizRulesTest, OnlyWordsBeyondTheCompassDigitAndStrokeKeysNeedAButton) {
  struct Case {
    const char* answer;
    std::vector<std::string> expected;
  };
  const Case kCases[] = {
      {"visibility northeast 2 1/2", {"visibility"}},
      {"thunderstorm began 0159 ended 30", {"thunderstorm", "began", "ended"}},
      {"north northeast east southeast south southwest west northwest", {}},
      {"1/2 3/4 0159", {}},
      {" peak wind ", {"peak", "wind"}},
      {"peak  wind", {"peak", "wind"}},
      {"", {}},
      {"North", {"North"}},
      {"north2", {"north2"}},
      {"2nd", {"2nd"}},
      {"sea level pressure 998.2 hectopascals", {"sea", "level", "pressure", "hectopascals"}},
      {"minus 0.1", {"minus"}},
      {"1.5.2", {"1.5.2"}},
      {".5", {".5"}},
      {"5.", {"5."}},
      {"1/2.5", {"1/2.5"}},
      {"a-b", {"a-b"}},
      {"a\\b", {"a\\b"}},
      {"a\tb", {"a\tb"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(QuizRules::CaptionWordsOf(c.answer), c.expected);
  }
}

// A space is added only when the text is not empty and does not already end in a space. A tab does
// not count, so "wind\t" plus "east" gives "wind\t east". An empty word still adds the separator.
TEST(QuizRulesTest, AnAppendedWordIsSeparatedByOneSpaceUnlessOneEndsTheText) {
  struct Case {
    const char* name;
    std::string text;
    std::string word;
    std::string expected;
  };
  const Case kCases[] = {
      {"empty text", "", "north", "north"},
      {"after a word", "north", "east", "north east"},
      {"after a word button's trailing space", "wind ", "east", "wind east"},
      {"after two spaces, none added", "wind  ", "south", "wind  south"},
      {"after a digit", "2", "east", "2 east"},
      {"after a stroke", "2/", "west", "2/ west"},
      {"a tab is no separator", "wind\t", "east", "wind\t east"},
      {"a blank text is text that ends in a space", " ", "east", " east"},
      {"an empty word still separates", "wind", "", "wind "},
      {"a word with spaces as it is", "", "peak wind", "peak wind"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuizRules::AppendWord(c.text, c.word), c.expected);
  }
}

// As the rows show, at most one trailing space goes first, then everything back to the previous
// space, which stays. For example, "north east " loses its space, then "east", leaving "north ".
// "north  " loses one space and keeps "north ".
TEST(QuizRulesTest, WordBackspaceTakesTheLastWordAndAtMostOneSpaceAfterIt) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case kCases[] = {
      {"two words", "north east", "north "},
      {"a word button's trailing space goes with the word", "north east ", "north "},
      {"one word", "north", ""},
      {"of two trailing spaces only one goes", "north  ", "north "},
      {"one space", " ", ""},
      {"two spaces", "  ", " "},
      {"a leading space stays", " north", " "},
      {"digits and strokes are one word", "2/4", ""},
      {"a tab does not separate", "north\teast", ""},
      {"three words", "wind shift 2", "wind shift "},
      {"empty", "", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuizRules::WithoutLastWord(c.text), c.expected);
  }
}

// The widths as the label's real font draws these answers (the window's
// tests hold the table to the drawn label).
TEST(QuizRulesTest, AnAnswerIsAsWideAsItsAdvancesAddedUpThenRounded) {
  // "1/2" traces as 6 + 3 + 6 = 15 and "a-b" as 6 + 4 + 6 = 16. Each byte of a two-byte UTF-8
  // character counts as one unknown character, so the pair gives 2 × 12 = 24.
  struct Case {
    const char* name;
    std::string answer;
    int width;
  };
  const Case kCases[] = {
      {"empty", "", 0},
      {"a letter", "a", 6},
      {"a digit", "0", 6},
      {"a space", " ", 3},
      {"a point", ".", 3},
      {"a stroke", "/", 3},
      {"a hyphen", "-", 4},
      {"a fraction", "1/2", 15},
      {"a hyphen between letters", "a-b", 16},
      // Rounded once for the whole answer; rounded per character, these
      // would count 8 and 60.
      {"narrow letters", "iiii", 10},
      {"ten digits", "0000000000", 61},
      // Answers in the set's style.
      {"a peak wind", "peak wind 280 at 45 occurred at 15", 172},
      {"a decimal", "sea level pressure 998.2 hectopascals", 187},
      {"a visibility", "visibility 1 1/2 statute miles", 130},
      {"a pressure tendency",
       "3 hour pressure steady or increasing then decreasing or decreasing faster 0.3 "
       "hectopascals",
       445},
      // Characters an answer does not hold count wider than any the font
      // shows, '@' (11 pixels) and 'W' (10) included.
      {"an upper-case letter", "W", 12},
      {"a character outside the table", "@", 12},
      {"a TAB", "\t", 12},
      {"a byte of a UTF-8 character each", "\xC3\xA9", 24},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuizRules::AnswerWidth(c.answer), c.width);
  }
}

// The index is right-aligned at 479 and as wide as the largest index the set
// has; the answer label starts at 32 and keeps a space's width (3 pixels)
// clear of the index.
TEST(QuizRulesTest, TheRoomForAnAnswerShrinksAsTheWidestIndexGainsADigit) {
  // The room is 479 minus the 3-pixel gap, minus the 32-pixel start, minus the index width. For
  // example, 479 − 3 − 32 − 6 = 438. Zero lines still keep one digit's width. Ten lines fit one
  // digit and eleven need two.
  struct Case {
    std::size_t line_count;
    int index_width;
    int room;
  };
  // Each row pairs a count at the edge of a digit step with one inside it, and the widths come
  // from the same summed-then-rounded digit advance. That is why five digits take 31 pixels, not
  // 30.
  constexpr Case kCases[] = {
      {0, 6, 438},      {1, 6, 438},      {10, 6, 438},      {11, 12, 432},   {100, 12, 432},
      {101, 18, 426},   {390, 18, 426},   {1000, 18, 426},   {1001, 24, 420}, {10000, 24, 420},
      {10001, 31, 413}, {30000, 31, 413}, {100001, 37, 407},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.line_count) + " lines");
    // Both functions are checked on the same row, so the index width and the room it leaves for
    // the answer cannot disagree.
    EXPECT_EQ(QuizRules::IndexWidth(c.line_count), c.index_width);
    EXPECT_EQ(QuizRules::AnswerRoom(c.line_count), c.room);
  }
}

}  // namespace
