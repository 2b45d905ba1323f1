// Tests of ktw52-data check: each content rule fires on the line and token
// that break it, clean content passes, and files that do not load are refused.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "LineFileWriter.h"
#include "QuizRules.h"
#include "RuntimeErrors.h"
#include "ToolFixture.h"
#include "ToolProcess.h"

namespace {

using Lines = std::vector<std::string>;

// Two-letter captions "aa" to "cd": 56 distinct lower-case words.
Lines FiftySixCaptions() {
  Lines captions;
  for (int i = 0; i < 56; ++i) {
    captions.push_back({static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)});
  }
  return captions;
}

std::string Joined(const Lines& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// A question set that uses every caption once, and whose header line is a
// question like the others. The captions take two lines: all 56 in one
// answer would be too wide for the answer label.
Lines CleanQuestions() {
  const Lines captions = FiftySixCaptions();
  const Lines first(captions.begin(), captions.begin() + 28);
  const Lines second(captions.begin() + 28, captions.end());
  return {"HD\\aa north 1/2", "ALL\\" + Joined(first), "ALL2\\" + Joined(second)};
}

class CheckTest : public ToolTest {
 protected:
  std::string PackLines(const std::string& name, const Lines& lines) {
    ktw52data::TLineFileWriter writer(lines.at(0));
    for (std::size_t i = 1; i < lines.size(); ++i) writer.AddLine(lines[i]);
    return WriteFile(name, writer.Bytes());
  }
  TRun Check(const Lines& questions, const Lines& captions) {
    return Run(ktw52data::Check,
               {PackLines("QSet.bin", questions), PackLines("ButtonText.bin", captions)});
  }
};

TEST_F(CheckTest, CleanContentPassesWithASummaryOfCounts) {
  const auto run = Check(CleanQuestions(), FiftySixCaptions());
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("3 questions, 56 captions"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("56 of 56 captions used"), std::string::npos) << run.out;
}

TEST_F(CheckTest, AnswersBuildFromCaptionsCompassWordsAndNumberRuns) {
  Lines questions = CleanQuestions();
  questions.push_back("Q1\\aa northeast 2 1/2");
  questions.push_back("Q2\\ab 0159 ac 30");
  questions.push_back("Q3\\ab 998.2 ac 0.09");
  questions.push_back("RING\\north northeast east southeast south southwest west northwest");
  // As wide a code as the question label shows.
  questions.push_back("PK WND 28045/1715X\\ab");
  const auto run = Check(questions, FiftySixCaptions());
  EXPECT_EQ(run.exit_status, 0) << run.err;
}

// A code may come again, as P0000 comes in many hourly groups, with the
// answer it had; the header's code too.
TEST_F(CheckTest, ACodeMayComeAgainWithTheSameAnswer) {
  Lines questions = CleanQuestions();
  const Lines again = questions;
  questions.insert(questions.end(), again.begin(), again.end());
  const auto run = Check(questions, FiftySixCaptions());
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find(std::to_string(questions.size()) + " questions"), std::string::npos)
      << run.out;
}

TEST_F(CheckTest, EachBrokenQuestionRuleNamesItsLineTokenAndRule) {
  struct Case {
    const char* name;
    std::size_t line;  // replaced, or appended when past the end
    std::string text;
    std::string expected;
  };
  const Case kCases[] = {
      {"a line without backslash", 3, "PK WND peak wind",
       "QSet.bin line 3 (source line 4): \"PK WND peak wind\": separator:"},
      {"a header without backslash", 0, "HD aa",
       "QSet.bin line 0 (source line 1): \"HD aa\": separator:"},
      {"an empty code", 3, "\\aa", "line 3 (source line 4): \"\\aa\": code:"},
      {"an empty answer", 3, "PK\\", "line 3 (source line 4): \"PK\\\": answer:"},
      {"a leading space", 3, "PK\\ aa", "line 3 (source line 4): \" aa\": blanks:"},
      {"a trailing space", 3, "PK\\aa ", "line 3 (source line 4): \"aa \": blanks:"},
      {"a trailing tab", 3, "PK\\aa\t", "line 3 (source line 4): 'aa'$'\\t': blanks:"},
      {"a doubled space", 3, "PK\\aa  ab", "line 3 (source line 4): \"aa  ab\": blanks:"},
      {"an upper-case word", 3, "PK\\aa Ab", "line 3 (source line 4): \"Ab\": lower-case:"},
      {"the header's code again with another answer", 3, "HD\\ab",
       "line 3 (source line 4): \"HD\": code-answer: line 0 has the same code with another "
       "answer"},
      // What the window cannot show or the user cannot enter.
      {"a code wider than the question label", 3, "PK WND 28045/171500\\aa",
       "line 3 (source line 4): \"PK WND 28045/171500\": code-fits: the code has 19 characters; "
       "the question label beside the compass ring shows 18"},
      {"a header code of 300 characters", 0, std::string(300, 'H') + "\\aa north 1/2",
       "line 0 (source line 1): \"HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH...\": code-fits: the code "
       "has 300 characters"},
      {"an answer of 300 characters", 3, "PK\\" + std::string(300, 'a'),
       "line 3 (source line 4): \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\": answer-fits: the "
       "answer is 1833 pixels wide; beside the index of a 4-line set the label has room for 438"},
      {"a TAB inside an answer", 3, "PK\\aa\tab",
       "line 3 (source line 4): 'aa'$'\\t''ab': control-character: the answer holds control "
       "character 0x09"},
      {"an LF inside an answer", 3, "PK\\aa\nab",
       "line 3 (source line 4): 'aa'$'\\n''ab': control-character: the answer holds control "
       "character 0x0A"},
      {"a code of blanks only", 3, "   \\aa",
       "line 3 (source line 4): \"   \": code-blank: the code is blanks only"},
      {"the undecodable-byte mark in a code", 3, "PK*\\aa",
       "line 3 (source line 4): \"PK*\": undecodable: the code holds '*'"},
      {"the undecodable-byte mark in an answer", 3, "PK\\a*",
       "line 3 (source line 4): \"a*\": undecodable: the answer holds '*'"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines questions = CleanQuestions();
    if (c.line < questions.size()) {
      questions[c.line] = c.text;
    } else {
      questions.push_back(c.text);
    }
    const auto run = Check(questions, FiftySixCaptions());
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("clean"), std::string::npos) << run.out;
  }
}

const std::string kLongCaption(300, 'z');

TEST_F(CheckTest, EachBrokenCaptionRuleNamesItsLineTokenAndRule) {
  struct Case {
    const char* name;
    std::size_t line;  // replaced; erased when text is null; appended when past the end
    const char* text;
    std::string expected;
  };
  const Case kCases[] = {
      {"55 captions", 55, nullptr,
       "ButtonText.bin line 55 (source line 56): \"\": caption-count: the file has 55"},
      {"57 captions", 56, "ce",
       "ButtonText.bin line 56 (source line 57): \"ce\": caption-count: the file has 57"},
      {"an upper-case caption", 7, "Ah", "line 7 (source line 8): \"Ah\": caption-word:"},
      {"an ampersand", 7, "a&h", "line 7 (source line 8): \"a&h\": caption-word:"},
      {"two words", 7, "a h", "line 7 (source line 8): \"a h\": caption-word:"},
      {"an empty caption", 7, "", "line 7 (source line 8): \"\": caption-word:"},
      {"a caption twice", 9, "ab",
       "line 9 (source line 10): \"ab\": caption-distinct: line 1 has the same caption"},
      {"a caption wider than its button", 7, "mmmmmmmmm",
       "line 7 (source line 8): \"mmmmmmmmm\": caption-fits: the caption is 82 pixels wide; its "
       "75 x 25 button has room for 73"},
      {"a caption of 300 characters", 7, kLongCaption.c_str(),
       "line 7 (source line 8): \"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\": caption-fits: the "
       "caption is 1650 pixels wide"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines captions = FiftySixCaptions();
    if (c.text == nullptr) {
      captions.erase(captions.begin() + static_cast<std::ptrdiff_t>(c.line));
    } else if (c.line < captions.size()) {
      captions[c.line] = c.text;
    } else {
      captions.push_back(c.text);
    }
    const auto run = Check(CleanQuestions(), captions);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
  }
}

// Clean content with this many more answers, each built from one caption.
Lines WithBuiltAnswers(std::size_t count) {
  Lines questions = CleanQuestions();
  for (std::size_t i = 0; i < count; ++i) questions.push_back("B" + std::to_string(i) + "\\ab");
  return questions;
}

// Seven built answers besides the three of the clean set: one answer that
// needs typing leaves ten of eleven built, above the share the check asks for.
TEST_F(CheckTest, AnswersTheButtonsCannotBuildAreListedWithTheWordsToType) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case kCases[] = {
      {"a word that is no caption", "PK\\aa zz", "\"aa zz\": typed: zz\n"},
      {"each missing word once, in order", "PK\\zy aa zx zy north",
       "\"zy aa zx zy north\": typed: zy, zx\n"},
      {"a compass word glued to a digit", "PK\\north2", "\"north2\": typed: north2\n"},
      {"two decimal points", "PK\\aa 1.5.2", "\"aa 1.5.2\": typed: 1.5.2\n"},
      {"a hyphenated word", "PK\\aa-ab", "\"aa-ab\": typed: aa-ab\n"},
      {"a second backslash in the answer", "PK\\aa\\ab", "\"aa\\ab\": typed: aa\\ab\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines questions = WithBuiltAnswers(7);
    questions.push_back(c.text);
    const auto run = Check(questions, FiftySixCaptions());
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_NE(run.out.find("QSet.bin line 10 (source line 11): " + c.expected), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("10 of 11 answers buildable (90 %)"), std::string::npos) << run.out;
  }
}

// How well a set uses its captions is advice to its author: the quiz asks
// an answer that needs typing, and an unused caption costs only its button.
TEST_F(CheckTest, AnUnusedCaptionIsAWarningThatFailsNothing) {
  struct Case {
    const char* name;
    std::size_t line;
    std::string expected;
  };
  const Case kCases[] = {
      {"a caption no answer needs", 30,
       "line 30 (source line 31): \"zz\": warning: caption-used: no answer needs this caption"},
      {"an unused header caption", 0,
       "line 0 (source line 1): \"zz\": warning: caption-used: no answer needs this caption"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines captions = FiftySixCaptions();
    captions[c.line] = "zz";
    const auto run = Check(CleanQuestions(), captions);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("problem"), std::string::npos) << run.err;
  }
}

TEST_F(CheckTest, FewerThanFourFifthsBuildableWarns) {
  struct Case {
    std::size_t built;  // answers built, the clean set's three included
    std::size_t typed;  // answers that need a typed word
    bool warns;
  };
  constexpr Case kCases[] = {
      {4, 1, false}, {3, 1, true},    {8, 2, false},  {7, 2, true},
      {3, 0, false}, {80, 20, false}, {79, 20, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.built) + " built, " + std::to_string(c.typed) + " typed");
    Lines questions = WithBuiltAnswers(c.built - 3);
    for (std::size_t i = 0; i < c.typed; ++i) questions.push_back("T" + std::to_string(i) + "\\zz");
    const auto run = Check(questions, FiftySixCaptions());
    EXPECT_EQ(run.exit_status, 0) << run.err;
    const std::string share = "QSet.bin: warning: buildable: " + std::to_string(c.built) + " of " +
                              std::to_string(c.built + c.typed) +
                              " answers build from the buttons, fewer than 80 %";
    EXPECT_EQ(run.err.find(share) != std::string::npos, c.warns) << run.err;
  }
}

// Ten built answers besides the one of each row, so the typed words of a
// reading never bring the buildable share below the threshold.
TEST_F(CheckTest, ACodeTheReaderReadsIsAnsweredWithItsReading) {
  struct Case {
    const char* name;
    std::string line;
    int exit_status;
    std::string err;  // a part of standard error, or none
    std::string out;  // a part of standard output, or none
  };
  const std::string where = "QSet.bin line 10 (source line 11): ";
  const Case kCases[] = {
      {"the reading", "SLP982\\sea level pressure 998.2 hectopascals", 0, "", ""},
      {"the group's name only", "SLP982\\sea level pressure", 1,
       where + "\"SLP982\": reading: the answer \"sea level pressure\" is not the reader's " +
           "reading \"sea level pressure 998.2 hectopascals\"\n",
       ""},
      {"a reading of another style", "TSB05\\thunderstorm began 05", 1,
       where + "\"TSB05\": reading:", ""},
      {"two groups are noted", "AO2 $\\ab", 0, "",
       where + "\"AO2 $\": note: the remark reader does not read it as one group\n"},
      {"a code the reader does not read is noted", "ZZZ\\ab", 0, "", where + "\"ZZZ\": note:"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines questions = WithBuiltAnswers(7);
    questions.push_back(c.line);
    const auto run = Check(questions, FiftySixCaptions());
    EXPECT_EQ(run.exit_status, c.exit_status) << run.err;
    if (!c.err.empty()) {
      EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    if (!c.out.empty()) {
      EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    }
  }
}

// An answer exactly pixels wide in the answer label's font, of the captions
// "ab" and "ca": they differ by less than a pixel, so with enough words some
// mix of the two has every width.
std::string AnswerOfWidth(int pixels) {
  for (std::size_t words = 1; words < 100; ++words) {
    for (std::size_t wide = 0; wide <= words; ++wide) {
      Lines mix(wide, "ab");
      mix.resize(words, "ca");
      const std::string answer = Joined(mix);
      if (QuizRules::AnswerWidth(answer) == pixels) return answer;
    }
  }
  ADD_FAILURE() << "no answer is " << pixels << " pixels wide";
  return "";
}

// Beside the widest index the set can show, less a space between the two:
// 438 pixels beside one digit, 432 beside two, 426 beside three, 420 beside
// four. The header line counts among the lines and is held to it as well.
TEST_F(CheckTest, AnAnswerMustFitBesideTheWidestIndexOfItsSet) {
  struct Case {
    std::size_t line_count;
    bool in_header;  // the header's answer, else the last line's
    int width;
    int room;
  };
  constexpr Case kCases[] = {
      {10, false, 438, 438},   {10, false, 439, 438},   {11, false, 432, 432},
      {11, false, 433, 432},   {11, false, 438, 432},   {11, true, 432, 432},
      {11, true, 433, 432},    {1000, false, 426, 426}, {1000, false, 427, 426},
      {1001, false, 420, 420}, {1001, false, 421, 420},
  };
  for (const Case& c : kCases) {
    const std::string answer = AnswerOfWidth(c.width);
    SCOPED_TRACE(std::to_string(c.line_count) + " lines, " + std::to_string(c.width) + " pixels" +
                 (c.in_header ? " in the header" : ""));
    Lines questions = WithBuiltAnswers(c.line_count - CleanQuestions().size());
    const std::size_t line = c.in_header ? 0 : c.line_count - 1;
    questions[line] = (c.in_header ? "HD\\" : "FIT\\") + answer;
    const auto run = Check(questions, FiftySixCaptions());
    if (c.width <= c.room) {
      EXPECT_EQ(run.exit_status, 0) << run.err;
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.exit_status, 1);
      EXPECT_NE(run.err.find("QSet.bin line " + std::to_string(line) + " (source line " +
                             std::to_string(line + 1) + "): \"" + answer.substr(0, 32) +
                             "...\": answer-fits: the answer is " + std::to_string(c.width) +
                             " pixels wide; beside the index of a " + std::to_string(c.line_count) +
                             "-line set the label has room for " + std::to_string(c.room) + "\n"),
                std::string::npos)
          << run.err;
      EXPECT_NE(run.err.find("ktw52-data check: 1 problem\n"), std::string::npos) << run.err;
    }
  }
}

// Only the 56 buttons of the grid bear captions; a word on a later line
// builds nothing.
TEST_F(CheckTest, AWordPastTheGridDoesNotBuildAnswers) {
  Lines captions = FiftySixCaptions();
  captions.push_back("zz");
  Lines questions = WithBuiltAnswers(7);
  questions.push_back("PK\\zz");
  const auto run = Check(questions, captions);
  EXPECT_NE(run.out.find("QSet.bin line 10 (source line 11): \"zz\": typed: zz\n"),
            std::string::npos)
      << run.out;
}

TEST_F(CheckTest, EveryProblemIsReportedAndCounted) {
  Lines questions = CleanQuestions();
  questions.push_back("A\\Aa");
  questions.push_back("B\\zz");
  questions.push_back("C");
  const auto run = Check(questions, FiftySixCaptions());
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.err.find("line 3 (source line 4): \"Aa\": lower-case:"), std::string::npos);
  EXPECT_NE(run.out.find("line 4 (source line 5): \"zz\": typed: zz\n"), std::string::npos);
  EXPECT_NE(run.err.find("line 5 (source line 6): \"C\": separator:"), std::string::npos);
  EXPECT_NE(run.err.find("QSet.bin: warning: buildable: 3 of 5 answers"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("ktw52-data check: 1 warning\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("ktw52-data check: 2 problems\n"), std::string::npos) << run.err;
}

TEST_F(CheckTest, FilesThatDoNotLoadCleanlyAreRefusedWithStatusTwo) {
  ktw52data::TLineFileWriter faulty("Hd\\aa");
  faulty.AddChars("x");
  faulty.AddLineEnd('y');
  const std::string captions = PackLines("ButtonText.bin", FiftySixCaptions());

  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string expected;  // in the error output
  };
  const Case kCases[] = {
      {"a missing file",
       {PathOf("missing.bin"), captions},
       "missing.bin: I/O error 2: File not found"},
      {"a bad status",
       {WriteFile("faulty.bin", faulty.Bytes()), captions},
       "faulty.bin: load status 2"},
      {"plain text", {WriteFile("q.txt", "HD\\aa\n"), captions}, "q.txt: I/O error"},
      {"one file", {captions}, ""},
      {"three files", {captions, captions, captions}, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto run = Run(ktw52data::Check, c.args);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
  }
}

// What the reader and the store would do to a line the rules above pass:
// cut it at the store's limit, show a byte the quiz cannot draw, or take a
// file cut short at a record boundary for a whole one.
TEST_F(CheckTest, EachLimitOfTheReaderNamesItsFileLineAndRule) {
  struct Case {
    const char* name;
    const char* file;  // which file is damaged
    std::size_t line;  // replaced in it, or appended when past the end
    std::string text;
    bool cut_short;  // the damaged file's last line written without its line end
    std::string expected;
  };
  const Case kCases[] = {
      {"a question of 5000 characters", "QSet.bin", 3, "LONG\\" + std::string(4995, 'a'), false,
       "QSet.bin line 3 (source line 4): \"LONG\\aaaaaaaaaaaaaaaaaaaaaaaaaaa...\": line-length: "
       "the line has 5000 characters; the quiz gets only the first 4096"},
      {"a caption of 4097 characters", "ButtonText.bin", 55, std::string(4097, 'z'), false,
       "ButtonText.bin line 55 (source line 56): \"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\": "
       "line-length: the line has 4097 characters"},
      {"a control byte in the question header", "QSet.bin", 0, "HD\x01\\aa north 1/2", false,
       "QSet.bin line 0 (source line 1): 'HD'$'\\001''\\aa north 1/2': showable: the header line "
       "holds byte 0x01, which the quiz cannot show (32 to 126 only)"},
      {"a byte above 126 in the question header", "QSet.bin", 0, "H\xe9\\aa north 1/2", false,
       "QSet.bin line 0 (source line 1): 'H'$'\\351''\\aa north 1/2': showable: the header line "
       "holds byte 0xE9"},
      {"a byte above 126 in the caption header", "ButtonText.bin", 0, "\x7f", false,
       "ButtonText.bin line 0 (source line 1): ''$'\\177': showable: the header line holds byte "
       "0x7F"},
      {"a tab in a code", "QSet.bin", 3, "PK\tWND\\aa", false,
       "QSet.bin line 3 (source line 4): 'PK'$'\\t''WND': control-character: the code holds "
       "control character 0x09"},
      {"a question set cut after a complete record", "QSet.bin", 3, "CLD\\clou", true,
       "QSet.bin line 3 (source line 4): \"CLD\\clou\": line-end: the last line has no line "
       "end: the file may have been cut short"},
      {"captions cut after a complete record", "ButtonText.bin", 55, "cd", true,
       "ButtonText.bin line 55 (source line 56): \"cd\": line-end: the last line has no line "
       "end: the file may have been cut short"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Lines files[2] = {CleanQuestions(), FiftySixCaptions()};
    Lines& damaged = files[std::string(c.file) == "QSet.bin" ? 0 : 1];
    if (c.line < damaged.size()) {
      damaged[c.line] = c.text;
    } else {
      damaged.push_back(c.text);
    }
    std::string paths[2];
    for (int i = 0; i < 2; ++i) {
      const Lines& lines = files[i];
      ktw52data::TLineFileWriter writer(lines.at(0));
      for (std::size_t j = 1; j < lines.size(); ++j) {
        if (c.cut_short && &lines == &damaged && j + 1 == lines.size()) {
          writer.AddChars(lines[j]);
        } else {
          writer.AddLine(lines[j]);
        }
      }
      paths[i] = WriteFile(i == 0 ? "QSet.bin" : "ButtonText.bin", writer.Bytes());
    }
    const auto run = Run(ktw52data::Check, {paths[0], paths[1]});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
  }
}

// A data file of as many lines as next gives before it would pass the
// largest file the quiz reads, written as it is packed.
std::string PackUpToTheBound(const std::string& path, const std::string& header,
                             const std::function<std::string(std::size_t)>& next) {
  std::ofstream file(path, std::ios::binary);
  ktw52data::TLineFileWriter writer(header);
  std::size_t written = 0;
  // Room for the longest line's records and fillers.
  constexpr std::size_t kRoom = 64;
  for (std::size_t line = 1; written + writer.Bytes().size() + kRoom < scrambled::kMaxDataFileBytes;
       ++line) {
    writer.AddLine(next(line));
    if (writer.Bytes().size() >= (1 << 20)) {
      written += writer.Bytes().size();
      file << writer.Bytes();
      writer.ClearBytes();
    }
  }
  file << writer.Bytes();
  return path;
}

// Codes of one to four letters and digits, each once.
std::string ShortCode(std::size_t number) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::size_t kCount = sizeof kChars - 1;
  std::string code;
  for (std::size_t rest = number;; rest = rest / kCount - 1) {
    code += kChars[rest % kCount];
    if (rest < kCount) break;
  }
  return code;
}

// Of a question set or captions as large as the quiz reads, of the shortest
// lines, check holds no line and nothing per line but a bit or two and each
// code once, so the run stays within 64 MiB, where holding the lines took
// several hundred. Each line of them breaks a rule or needs typing, so the
// messages go nowhere. The sanitizer's runtime alone takes more than the
// bound.
TEST_F(CheckTest, SixteenMebibytesOfTheShortestLinesAreCheckedInBoundedMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's runtime takes more than that";
  constexpr long kBoundKib = 64 * 1024;
  const std::string captions = PackLines("ButtonText.bin", FiftySixCaptions());
  const std::string questions = PackLines("QSet.bin", CleanQuestions());
  const std::string empty_lines =
      PackUpToTheBound(PathOf("empty.bin"), "HD\\aa", [](std::size_t) { return ""; });
  const std::string distinct_codes = PackUpToTheBound(
      PathOf("codes.bin"), "HD\\aa", [](std::size_t line) { return ShortCode(line) + "\\a"; });
  const std::string empty_captions =
      PackUpToTheBound(PathOf("captions.bin"), "aa", [](std::size_t) { return ""; });
  struct Case {
    const char* name;
    std::string questions;
    std::string captions;
  };
  const Case kCases[] = {
      {"empty question lines", empty_lines, captions},
      {"a code of one to four characters a line, each once", distinct_codes, captions},
      {"empty caption lines", questions, empty_captions},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TToolProcess tool(
        {"check", c.questions, c.captions},
        [] {
          dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
          dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        },
        TPeak::kMeasured);
    const TProcess run = tool.Wait(std::chrono::minutes(2));
    EXPECT_FALSE(run.signaled) << "signal " << run.code;
    EXPECT_EQ(run.code, ktw52data::kExitProblem);
    ASSERT_TRUE(run.peak_kib) << "no peak measured";
    EXPECT_LT(*run.peak_kib, kBoundKib) << "peak " << *run.peak_kib << " KiB";
    RecordProperty(c.name, std::to_string(*run.peak_kib));
  }
}

}  // namespace
