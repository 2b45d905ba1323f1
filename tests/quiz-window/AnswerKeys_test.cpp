// The compass, digit, stroke and space keys, "<" and "<<": what each makes of
// the box and where it leaves the focus.
// SPDX-License-Identifier: MIT
#include "QuizWindowFixture.h"

namespace quiz_window_test {
namespace {

// Answer keys ---------------------------------------------------------------

using TKey = forms::TButton TKTW52f1::*;

// Where a key leaves the focus: a compass key keeps it, so that Space presses
// it again; a digit, stroke or space key gives it to the box, with the caret
// at the end and nothing selected.
enum class TFocusAfter { kTheKey, kTheBox };

TEST_F(QuizWindowTest, AnAnswerKeyAppendsItsTextAndLeavesTheFocusWhereItBelongs) {
  struct Case {
    const char* before;
    TKey key;
    const char* after;
    TFocusAfter focus;
  };
  constexpr auto kKey = TFocusAfter::kTheKey;
  constexpr auto kBox = TFocusAfter::kTheBox;
  constexpr Case kCases[] = {
      // Each compass key, clockwise from north, on an empty box.
      {"", &TKTW52f1::buD0, "north", kKey},
      {"", &TKTW52f1::buD1, "northeast", kKey},
      {"", &TKTW52f1::buD2, "east", kKey},
      {"", &TKTW52f1::buD3, "southeast", kKey},
      {"", &TKTW52f1::buD4, "south", kKey},
      {"", &TKTW52f1::buD5, "southwest", kKey},
      {"", &TKTW52f1::buD6, "west", kKey},
      {"", &TKTW52f1::buD7, "northwest", kKey},
      // A direction is a word: separated by one space unless one ends the box.
      {"wind ", &TKTW52f1::buD2, "wind east", kKey},
      {"north", &TKTW52f1::buD2, "north east", kKey},
      {"2", &TKTW52f1::buD2, "2 east", kKey},
      {"wind  ", &TKTW52f1::buD4, "wind  south", kKey},
      {"2/", &TKTW52f1::buD6, "2/ west", kKey},
      // Each digit, stroke and space key, on an empty box.
      {"", &TKTW52f1::buDig0, "0", kBox},
      {"", &TKTW52f1::buDig1, "1", kBox},
      {"", &TKTW52f1::buDig2, "2", kBox},
      {"", &TKTW52f1::buDig3, "3", kBox},
      {"", &TKTW52f1::buDig4, "4", kBox},
      {"", &TKTW52f1::buDig5, "5", kBox},
      {"", &TKTW52f1::buDig6, "6", kBox},
      {"", &TKTW52f1::buDig7, "7", kBox},
      {"", &TKTW52f1::buDig8, "8", kBox},
      {"", &TKTW52f1::buDig9, "9", kBox},
      {"", &TKTW52f1::buStroke, "/", kBox},
      {"", &TKTW52f1::buSpace, " ", kBox},
      // A character follows directly, whatever ends the box.
      {"north", &TKTW52f1::buDig5, "north5", kBox},
      {"2", &TKTW52f1::buStroke, "2/", kBox},
      {"x ", &TKTW52f1::buSpace, "x  ", kBox},
      {"wind ", &TKTW52f1::buDig9, "wind 9", kBox},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (const Case& row : kCases) {
    forms::TButton& key = window.*row.key;
    SCOPED_TRACE(std::string("\"") + row.before + "\" + " + key.Name());
    // The focus starts on a control that no row leaves it on.
    window.buHelp.SetFocus();
    SetBox(row.before);
    Click(key);
    EXPECT_EQ(Box(), row.after);
    if (row.focus == kKey) {
      EXPECT_EQ(FocusedName(), key.Name());
    } else {
      ExpectBareCaretAtTheEndOfTheFocusedBox();
    }
  }
}

TEST_F(QuizWindowTest, TwoCompassKeysInARowAreSeparatedByOneSpace) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  Click(window.buD0);
  Click(window.buD2);
  EXPECT_EQ(Box(), "north east");
}

TEST_F(QuizWindowTest, KeysPressedAfterACompassKeyGoToThatKey) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  Click(window.buD4);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Box(), "south south");
}

TEST_F(QuizWindowTest, ADigitThatCompletesTheAnswerLeavesTheCaretInTheEmptyBox) {
  WriteQuestions(Pack({"RWY 5\\runway 5", "RY 5\\runway 5"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  Type("runway ");
  Click(window.buDig5);
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(window.eAns.CaretPosition(), 0u);
  ExpectBareCaretAtTheEndOfTheFocusedBox();
  EXPECT_TRUE(window.laConfirmRight.Visible());
}

// The rule of "<" has its own table in the quiz rules' tests; these rows show
// that each key applies its own rule to the box and keeps the focus.
TEST_F(QuizWindowTest, WordBackspaceTakesTheLastWordClearTakesAllAndBothKeepTheFocus) {
  struct Case {
    const char* before;
    TKey key;
    const char* after;
  };
  constexpr Case kCases[] = {
      {"north east", &TKTW52f1::buBS, "north "},
      {"north east ", &TKTW52f1::buBS, "north "},
      {"north", &TKTW52f1::buBS, ""},
      {"north  ", &TKTW52f1::buBS, "north "},
      {"  ", &TKTW52f1::buBS, " "},
      {" north", &TKTW52f1::buBS, " "},
      {"2/4", &TKTW52f1::buBS, ""},
      {"north\teast", &TKTW52f1::buBS, ""},
      {"wind shift 2", &TKTW52f1::buBS, "wind shift "},
      {"north east", &TKTW52f1::buClearWord, ""},
      {"north east ", &TKTW52f1::buClearWord, ""},
      {"north", &TKTW52f1::buClearWord, ""},
      {"  ", &TKTW52f1::buClearWord, ""},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (const Case& row : kCases) {
    forms::TButton& key = window.*row.key;
    SCOPED_TRACE(std::string("\"") + row.before + "\" + " + key.Name());
    SetBox(row.before);
    Click(key);
    EXPECT_EQ(Box(), row.after);
    EXPECT_EQ(FocusedName(), key.Name());
  }
}

TEST_F(QuizWindowTest, BackspaceOrClearOnAnEmptyBoxRunsNoAnswerCheck) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  AnswerRight();
  // A check would hide "Yes !".
  Click(window.buBS);
  Click(window.buClearWord);
  EXPECT_TRUE(window.laConfirmRight.Visible());
  Type("x");
  Click(window.buClearWord);
  EXPECT_FALSE(window.laConfirmRight.Visible());
}

}  // namespace
}  // namespace quiz_window_test
