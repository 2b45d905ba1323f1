// The answer check and the draw of the next question, "Cheat",
// "Auto-answer", "&Help" and "&Quit".
// SPDX-License-Identifier: MIT
#include "QuizWindowFixture.h"

namespace quiz_window_test {
namespace {

// The answer check and the draw ----------------------------------------------

TEST_F(QuizWindowTest, TheTrimmedBoxMustEqualTheAnswerByteForByte) {
  struct Case {
    const char* text;
    bool typed;  // else set by the program, for characters a keyboard lacks
    bool accepted;
  };
  constexpr Case kCases[] = {
      // Typed text is checked at each keystroke, so these rows hold no
      // match before their last character.
      {"peak wind shift", true, true},          {"   peak wind shift", true, true},
      {"Peak wind shift", true, false},         {"peak  wind shift", true, false},
      {"peak wind shif", true, false},          {"  peak wind shift  ", false, true},
      {"peak wind shift.", false, false},       {"\tpeak wind shift\r\n", false, true},
      {"\x01peak wind shift\x1F", false, true}, {"peak wind shift\x7F", false, false},
      {"\xA0peak wind shift", false, false},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  for (const Case& row : kCases) {
    SCOPED_TRACE(forms::ToQString(row.text).toUtf8().toStdString());
    SetBox("");
    const std::size_t question = window.LastQuestion;
    if (row.typed) {
      Type(row.text);
    } else {
      SetBox(row.text);
    }
    if (row.accepted) {
      EXPECT_EQ(Box(), "");
      EXPECT_TRUE(window.laConfirmRight.Visible());
      EXPECT_NE(window.LastQuestion, question);
    } else {
      EXPECT_EQ(Box(), row.text);
      EXPECT_FALSE(window.laConfirmRight.Visible());
      EXPECT_EQ(window.LastQuestion, question);
    }
  }
}

TEST_F(QuizWindowTest, TheCheckRunsOnEveryKeystroke) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  const std::size_t question = window.LastQuestion;
  // The user meant "peak wind shifts"; the box is taken at "shift".
  Type("peak wind shifts");
  EXPECT_EQ(Box(), "s");
  EXPECT_NE(window.LastQuestion, question);
  EXPECT_FALSE(window.laConfirmRight.Visible());
}

TEST_F(QuizWindowTest, YesStaysUntilTheNextChangeOfTheBox) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  Type("peak wind shift");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_FALSE(window.laAns.Visible());
  EXPECT_FALSE(window.buAuto.Enabled());
  Type("p");
  EXPECT_FALSE(window.laConfirmRight.Visible());
}

TEST_F(QuizWindowTest, AnAnswerWithBlanksAtItsEndsIsMatchedTrimmedAndShownAsItIs) {
  WriteQuestions(Pack({"PK WND\\ peak wind ", "WND PK\\ peak wind "}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  EXPECT_EQ(window.Answer, " peak wind ");
  EXPECT_EQ(window.laAns.Caption(), " peak wind ");
  Type("peak wind");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_EQ(Box(), "");
  // "Auto-answer" moves on too.
  const std::size_t question = window.LastQuestion;
  Click(window.buCheat);
  Click(window.buAuto);
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_NE(window.LastQuestion, question);
}

TEST_F(QuizWindowTest, AnEmptyAnswerTakesAnEmptyBoxOnceAndABlankBoxTwice) {
  // With two lines the draws alternate, so the number of draws shows in the
  // line drawn last.
  WriteQuestions(Pack({"A\\", "B\\"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  const std::size_t first = window.LastQuestion;
  EXPECT_EQ(window.Answer, "");
  Type("x");
  Click(window.buClearWord);
  EXPECT_EQ(window.LastQuestion, 1 - first);
  EXPECT_TRUE(window.laConfirmRight.Visible());
  // The blank box matches; so does its clearing in the nested check.
  Type(" ");
  EXPECT_EQ(window.LastQuestion, 1 - first);
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_EQ(window.laQuestion.Caption(), first == 0 ? "B" : "A");
}

TEST_F(QuizWindowTest, WithTwoLinesTheDrawsAlternate) {
  WriteQuestions(Pack({"A\\alpha", "B\\bravo"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  std::size_t expected = window.LastQuestion;
  for (int i = 0; i < 20; ++i) {
    AnswerRight();
    expected = 1 - expected;
    EXPECT_EQ(window.LastQuestion, expected);
    EXPECT_EQ(window.laQuestion.Caption(), expected == 0 ? "A" : "B");
  }
}

TEST_F(QuizWindowTest, TheDrawNeverRepeatsTheLastLineAndReachesEveryLineOfALargeSet) {
  // 300 questions: more than an 8-bit index could reach.
  Lines questions;
  for (int i = 0; i < 300; ++i) questions.push_back("Q" + std::to_string(i) + "\\answer");
  WriteQuestions(Pack(questions));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  std::set<std::size_t> drawn{window.LastQuestion};
  for (int i = 0; i < 20000; ++i) {
    const std::size_t before = window.LastQuestion;
    window.PickQuestion();
    ASSERT_NE(window.LastQuestion, before);
    ASSERT_LT(window.LastQuestion, questions.size());
    drawn.insert(window.LastQuestion);
  }
  EXPECT_EQ(drawn.size(), questions.size());
  EXPECT_EQ(window.laQuestion.Caption(), "Q" + std::to_string(window.LastQuestion));
}

// A code may stand on several lines, as a trace stands on many hourly
// groups: the draw passes over the code just asked while another line has
// another, however few such lines there are, and a set of one code still
// draws, never the same line twice in a row.
TEST_F(QuizWindowTest, TheDrawNeverAsksTheSameCodeTwiceInARowWhileAnotherLineHasAnother) {
  struct Case {
    const char* name;
    Lines questions;
    std::size_t codes;
  };
  Lines one_other(299, "A\\alpha");
  one_other.insert(one_other.begin() + 150, "B\\bravo");
  const Case kCases[] = {
      {"two lines of one code and one of another", {"A\\alpha", "A\\alpha", "B\\bravo"}, 2},
      {"one line of another code among 299", one_other, 2},
      {"three codes", {"A\\alpha", "B\\bravo", "A\\alpha", "C\\charlie", "C\\charlie"}, 3},
      {"one code on every line", {"A\\alpha", "A\\alpha", "A\\alpha"}, 1},
  };
  WriteLabels(Pack(StandardLabels()));
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    WriteQuestions(Pack(row.questions));
    TKTW52f1& window = Start();
    std::set<std::size_t> lines{window.LastQuestion};
    std::set<std::string> codes{window.laQuestion.Caption()};
    // Enough draws that each of the 299 lines comes, but for odds of one in
    // a million.
    for (int i = 0; i < 12000; ++i) {
      const std::size_t line_before = window.LastQuestion;
      const std::string code_before = window.laQuestion.Caption();
      window.PickQuestion();
      ASSERT_NE(window.LastQuestion, line_before);
      if (row.codes > 1) {
        ASSERT_NE(window.laQuestion.Caption(), code_before);
      }
      lines.insert(window.LastQuestion);
      codes.insert(window.laQuestion.Caption());
    }
    EXPECT_EQ(codes.size(), row.codes);
    EXPECT_EQ(lines.size(), row.questions.size());
  }
}

TEST_F(QuizWindowTest, EveryLineCanBeTheFirstQuestionOfAStart) {
  // Start-up itself draws the first question: a value it left in LastQuestion
  // that is the index of a line would keep that line from coming first. In
  // small stores every line must come first in some start; the chance that
  // one never does, with fair draws, is below one in ten million.
  struct Case {
    std::size_t lines;
    int starts;
  };
  constexpr Case kCases[] = {{2, 30}, {3, 45}};
  WriteLabels(Pack(StandardLabels()));
  for (const Case& row : kCases) {
    SCOPED_TRACE(std::to_string(row.lines) + " lines");
    Lines questions;
    for (std::size_t i = 0; i < row.lines; ++i) {
      questions.push_back("Q" + std::to_string(i) + "\\answer");
    }
    WriteQuestions(Pack(questions));
    std::set<std::string> first_questions;
    for (int i = 0; i < row.starts; ++i) {
      Create();
      first_questions.insert(Window().laQuestion.Caption());
    }
    EXPECT_EQ(first_questions.size(), row.lines);
  }
}

TEST_F(QuizWindowTest, TheHeaderLineIsDrawnLikeAnyOther) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  bool header_drawn = window.LastQuestion == 0;
  for (int i = 0; i < 200 && !header_drawn; ++i) {
    AnswerRight();
    header_drawn = window.LastQuestion == 0;
  }
  ASSERT_TRUE(header_drawn);
  EXPECT_EQ(window.laQuestion.Caption(), "PK WND SHFT");
  EXPECT_EQ(window.laWhich.Caption(), "0");
}

TEST_F(QuizWindowTest, ALineIsSplitAtItsFirstBackslashWhereverItStands) {
  struct Case {
    const char* name;
    std::string line;
    std::string question;
    std::string answer;
  };
  const std::string long_question(300, 'Q');
  const Case kCases[] = {
      {"plain", "PK WND\\peak wind", "PK WND", "peak wind"},
      {"further backslashes", "A\\b\\c\\", "A", "b\\c\\"},
      {"no backslash", "peak wind", "", "peak wind"},
      {"backslash first", "\\peak wind", "", "peak wind"},
      {"ends with its backslash", "PK WND\\", "PK WND", ""},
      {"separator beyond 255", long_question + "\\long", long_question, "long"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    // Two equal lines: whichever is drawn, it is this one.
    WriteQuestions(Pack({row.line, row.line}));
    WriteLabels(Pack(StandardLabels()));
    TKTW52f1& window = Start();
    EXPECT_EQ(window.laQuestion.Caption(), row.question);
    EXPECT_EQ(window.Answer, row.answer);
    EXPECT_EQ(window.laAns.Caption(), row.answer);
  }
}

TEST_F(QuizWindowTest, AStoreOfOneLineRepeatsItInsteadOfHanging) {
  // A question file that ends after its header: an error box, and a store
  // that holds the header line alone.
  WriteQuestions(Pack({"PK WND\\peak wind"}));
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  ASSERT_EQ(recorder_.Shown(), Lines{"error box: Read beyond end of file."});
  ASSERT_EQ(window.Memo1.Count(), 1u);
  Type("TMP TO START");
  EXPECT_EQ(window.LastQuestion, 0u);
  EXPECT_EQ(window.laQuestion.Caption(), "PK WND");
  EXPECT_EQ(window.Answer, "peak wind");
  Type("peak wind");
  EXPECT_EQ(window.LastQuestion, 0u);
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_EQ(window.Answer, "peak wind");
}

TEST_F(QuizWindowTest, AnEmptyStoreDrawsNothingAndKeepsThePlaceholder) {
  WriteQuestions("");
  WriteLabels(Pack(StandardLabels()));
  TKTW52f1& window = Start();
  ASSERT_EQ(window.Memo1.Count(), 0u);
  // The placeholder is the answer, also through "Cheat" and "Auto-answer".
  Click(window.buCheat);
  Click(window.buAuto);
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_EQ(window.laQuestion.Caption(), "laQuestion");
  EXPECT_EQ(window.laWhich.Caption(), "laWhich");
  EXPECT_EQ(window.Answer, "TMP TO START");
  Type("TMP TO START");
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(window.laConfirmRight.Visible());
}

// Cheat, Auto-answer, Help, Quit ----------------------------------------------

TEST_F(QuizWindowTest, CheatRevealsTheAnswerAndEnablesAutoAnswer) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  AnswerRight();
  Click(window.buCheat);
  EXPECT_FALSE(window.laConfirmRight.Visible());
  EXPECT_TRUE(window.laAns.Visible());
  EXPECT_EQ(window.laAns.Caption(), window.Answer);
  EXPECT_TRUE(window.buAuto.Enabled());
  // Again in the revealed state: nothing changes.
  Click(window.buCheat);
  EXPECT_TRUE(window.laAns.Visible());
  EXPECT_TRUE(window.buAuto.Enabled());
  EXPECT_FALSE(window.laConfirmRight.Visible());
}

TEST_F(QuizWindowTest, AutoAnswerFillsInTheAnswerWhichMovesOn) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  const std::size_t question = window.LastQuestion;
  Type("peak");
  Click(window.buCheat);
  Click(window.buAuto);
  EXPECT_EQ(Box(), "");
  EXPECT_NE(window.LastQuestion, question);
  EXPECT_FALSE(window.laAns.Visible());
  EXPECT_TRUE(window.laConfirmRight.Visible());
  EXPECT_FALSE(window.buAuto.Enabled());
}

TEST_F(QuizWindowTest, ATypedRightAnswerAfterCheatDisablesAutoAnswerAgain) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  Click(window.buCheat);
  Type("peak wind shift");
  EXPECT_FALSE(window.buAuto.Enabled());
  EXPECT_FALSE(window.laAns.Visible());
  EXPECT_TRUE(window.laConfirmRight.Visible());
}

TEST_F(QuizWindowTest, HelpShowsSevenLinesAndChangesNothing) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  SetBox("peak");
  Click(window.buHelp);
  ASSERT_EQ(recorder_.Shown().size(), 1u);
  const std::string prefix = "message: ";
  ASSERT_EQ(recorder_.Shown()[0].rfind(prefix, 0), 0u);
  Lines lines;
  std::string text = recorder_.Shown()[0].substr(prefix.size());
  for (std::size_t end; (end = text.find('\r')) != std::string::npos; text.erase(0, end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  ASSERT_EQ(lines.size(), 7u);
  // The test program lies in no tree with a guide; the real program's Help
  // box names the file it finds (Program_test.cpp, the install tests).
  EXPECT_EQ(lines[0],
            "The player's guide is the ReadMe.txt that came with the program; man 6 KTW52 tells "
            "how to play.");
  EXPECT_EQ(lines[1], "This is version 16 Feb 09 of KTW52MR");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Please see the ReadMe.txt file that came");
  EXPECT_EQ(lines[4], "with the program.");
  EXPECT_EQ(lines[5], "");
  EXPECT_NE(lines[6].find("the KTW52 authors"), std::string::npos);
  EXPECT_EQ(Box(), "peak");
}

TEST_F(QuizWindowTest, AltHAndF1OpenTheHelpBox) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case kCases[] = {
      {"Alt+H", Qt::Key_H, Qt::AltModifier},
      {"F1", Qt::Key_F1, Qt::NoModifier},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    Start();
    QTest::keyClick(Window().Widget(), row.key, row.modifiers);
    EXPECT_TRUE(QTest::qWaitFor([this] { return recorder_.Shown().size() == 1; }));
    ASSERT_EQ(recorder_.Shown().size(), 1u);
    EXPECT_EQ(recorder_.Shown()[0].rfind("message: The player's guide is ", 0), 0u);
  }
}

TEST_F(QuizWindowTest, QuitAltQAndCtrlQCloseTheWindow) {
  struct Case {
    const char* name;
    std::function<void(TKTW52f1&)> quit;
  };
  const Case kCases[] = {
      {"click", [this](TKTW52f1& window) { Click(window.buQuit); }},
      {"Alt+Q",
       [](TKTW52f1& window) { QTest::keyClick(window.Widget(), Qt::Key_Q, Qt::AltModifier); }},
      {"Ctrl+Q",
       [](TKTW52f1& window) { QTest::keyClick(window.Widget(), Qt::Key_Q, Qt::ControlModifier); }},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    TKTW52f1& window = Start();
    row.quit(window);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Widget()->isVisible(); }));
  }
  EXPECT_TRUE(recorder_.Shown().empty());
}

}  // namespace
}  // namespace quiz_window_test
