// ktw52-data guide and the player's guide it writes: every kind of the
// reader's table has its row, its example with the reader's reading; the
// built ReadMe.txt is what the command makes of the shipped template, in
// lines that fit; the rules' quoted words are what their examples read; and
// the worked examples of the README and the manual are the reader's too.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Remarks.h"
#include "ToolFixture.h"

namespace {

using Lines = std::vector<std::string>;

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t Indent(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first == std::string::npos ? line.size() : first;
}

// The words of text joined by single spaces, as a wrapped text reads.
std::string Joined(std::string_view text) {
  std::string joined;
  for (const std::string_view word : Remarks::Words(text)) {
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reader's reading of text, its groups' readings joined, and whether it
// is one group that the reader reads.
struct TReading {
  std::string text;
  bool one_read_group;
};

TReading ReadingOf(std::string_view text) {
  const std::vector<Remarks::TGroup> groups = Remarks::Read(text);
  TReading reading{"", groups.size() == 1 && groups[0].kind != nullptr};
  for (const Remarks::TGroup& group : groups) {
    reading.text += (reading.text.empty() ? "" : " ") + group.reading;
  }
  return reading;
}

// A kind's row as the guide prints it, its run-on lines joined back: the
// heading at the margin, then each item at an indent of two.
struct TRow {
  std::string heading;
  Lines items;
};

// The rows of the command's output without a template: a row's heading at
// the margin, its items at an indent of two, a run-on line at four adding to
// what stands above it, and an empty line between rows.
std::vector<TRow> ParseRows(const std::string& text) {
  std::vector<TRow> rows;
  std::string* last = nullptr;
  for (const std::string& line : SplitLines(text)) {
    if (line.empty()) {
      last = nullptr;
      continue;
    }
    const std::size_t indent = Indent(line);
    const std::string words = line.substr(indent);
    if (indent == 0 && last == nullptr) {
      rows.push_back({words, {}});
      last = &rows.back().heading;
    } else if (indent == 2 && !rows.empty()) {
      rows.back().items.push_back(words);
      last = &rows.back().items.back();
    } else if (indent == 4 && last != nullptr) {
      *last += ' ' + words;
    } else {
      ADD_FAILURE() << "a line out of a row's shape: '" << line << "'";
    }
  }
  return rows;
}

class GuideTest : public ToolTest {
 protected:
  TRun Guide(const std::vector<std::string>& args) { return Run(ktw52data::Guide, args); }

  // The rows alone, as the command prints them without a template.
  std::string Rows() {
    const TRun run = Guide({});
    EXPECT_EQ(run.exit_status, ktw52data::kExitOk) << run.err;
    return run.out;
  }
};

TEST_F(GuideTest, EachKindHasItsRowInTableOrderWithTheReadersReadingOfItsExample) {
  const TRun run = Guide({});
  ASSERT_EQ(run.exit_status, ktw52data::kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<TRow> rows = ParseRows(run.out);
  const auto kinds = Remarks::Kinds();
  ASSERT_EQ(rows.size(), kinds.size()) << run.out;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const Remarks::TKind& kind = kinds[i];
    SCOPED_TRACE(std::string(kind.name));
    const std::string code_book =
        kind.code_book.empty() ? "" : " (" + std::string(kind.code_book) + ")";
    EXPECT_EQ(rows[i].heading, std::string(kind.name) + code_book);
    ASSERT_EQ(rows[i].items.size(), 2u);
    EXPECT_EQ(rows[i].items[0], Joined(kind.construction));
    const std::vector<Remarks::TGroup> groups = Remarks::Read(kind.example);
    ASSERT_EQ(groups.size(), 1u) << kind.example;
    EXPECT_EQ(groups[0].kind, &kind) << kind.example << " reads as another kind";
    EXPECT_EQ(rows[i].items[1], Joined(std::string(kind.example) + ": " + groups[0].reading));
  }
}

TEST_F(GuideTest, TheBuiltReadMeIsWhatTheCommandMakesOfTheTemplateAndHoldsTheRows) {
  const std::string built = ReadTextFile(KTW52_DATA_DIR "/ReadMe.txt");
  const TRun run = Guide({KTW52_GUIDE_TEMPLATE});
  ASSERT_EQ(run.exit_status, ktw52data::kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(built == run.out) << "ReadMe.txt in the build is not what ktw52-data guide "
                                << KTW52_GUIDE_TEMPLATE " prints now";
  EXPECT_NE(built.find("\n\n" + Rows()), std::string::npos) << "the rows are not all in it";
}

TEST_F(GuideTest, NoLineOfTheBuiltReadMeIsLongerThanSeventyNineCharacters) {
  const Lines lines = SplitLines(ReadTextFile(KTW52_DATA_DIR "/ReadMe.txt"));
  ASSERT_FALSE(lines.empty());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 79u) << "line " << i + 1 << ": " << lines[i];
  }
}

// A paragraph of the rules that shows examples quotes words the examples
// read, so a reworded reading cannot leave the rule saying the old words.
TEST_F(GuideTest, EachQuotedWordOfARuleIsInTheReadingOfOneOfItsExamples) {
  const std::string read_marker = ktw52data::kGuideReadMarker;
  std::size_t checked = 0;
  std::string prose;
  Lines readings;
  const auto check_paragraph = [&] {
    const std::string text = Joined(prose);
    for (std::size_t open = text.find('"'); open != std::string::npos && !readings.empty();
         open = text.find('"', open + 1)) {
      const std::size_t close = text.find('"', open + 1);
      ASSERT_NE(close, std::string::npos) << "an unclosed quote in: " << text;
      const std::string quoted = text.substr(open + 1, close - open - 1);
      bool found = false;
      for (const std::string& reading : readings) {
        found = found || (" " + reading + " ").find(" " + quoted + " ") != std::string::npos;
      }
      EXPECT_TRUE(found) << "\"" << quoted << "\" is in no reading of its examples: " << text;
      ++checked;
      open = close;
    }
    prose.clear();
    readings.clear();
  };
  for (const std::string& line : SplitLines(ReadTextFile(KTW52_GUIDE_TEMPLATE))) {
    const std::string text = line.substr(Indent(line));
    if (text.empty()) {
      check_paragraph();
    } else if (text.starts_with(read_marker) && text.ends_with('@')) {
      readings.push_back(
          ReadingOf(text.substr(read_marker.size(), text.size() - read_marker.size() - 1)).text);
    } else {
      prose += line + ' ';
    }
  }
  check_paragraph();
  EXPECT_GT(checked, 0u) << "no rule with examples quotes a word";
}

// The examples that the README and the manual page give, "CODE: READING" on
// a line of their own, are the reader's readings, as the guide's are.
TEST_F(GuideTest, TheWorkedExamplesOfTheReadmeAndTheManualAreTheReadersReadings) {
  const char* const kDocuments[] = {KTW52_SOURCE_DIR "/README.md",
                                    KTW52_SOURCE_DIR "/man/KTW52.6.in"};
  for (const char* document : kDocuments) {
    SCOPED_TRACE(document);
    std::size_t examples = 0;
    for (const std::string& line : SplitLines(ReadTextFile(document))) {
      const std::size_t colon = line.find(": ");
      if (colon == std::string::npos) continue;
      const std::string code = line.substr(Indent(line), colon - Indent(line));
      const TReading reading = ReadingOf(code);
      // Prose and commands before a colon are no group the reader reads.
      if (code.empty() || !reading.one_read_group) continue;
      EXPECT_EQ(line.substr(colon + 2), reading.text) << line;
      ++examples;
    }
    EXPECT_GT(examples, 0u) << "no worked example found";
  }
}

TEST_F(GuideTest, TemplateLinesStayAsTheyAreAndMarkerLinesAreFilledIn) {
  const std::string rows = Rows();
  const std::string slp = "SLP982: " + ReadingOf("SLP982").text;
  const std::string long_line(5000, 'x');
  struct Case {
    const char* name;
    std::string template_text;
    std::string out;
  };
  const Case kCases[] = {
      {"prose around the rows", "Guide\n\n@KINDS@\nEnd\n", "Guide\n\n" + rows + "End\n"},
      {"an example at the margin", "@READ SLP982@\n@KINDS@\n", slp + "\n" + rows},
      {"an example indented", "    @READ SLP982@\n@KINDS@\n", "    " + slp + "\n" + rows},
      {"what is not quite a marker", "@READ SLP982\n @KINDS@\n@READ@\n@KINDS@\n",
       "@READ SLP982\n @KINDS@\n@READ@\n" + rows},
      {"a line too long to be a marker", long_line + "\n@KINDS@\n", long_line + "\n" + rows},
      {"a last line without its line end", "@KINDS@\nEnd", rows + "End\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TRun run = Guide({WriteFile("template.txt", c.template_text)});
    EXPECT_EQ(run.exit_status, ktw52data::kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out);
  }
}

// An example too long for its line, even when its reading is reworded, runs
// on to lines two further in, each word whole, none past the width.
TEST_F(GuideTest, ALongExampleRunsOnTwoFurtherInWithinTheWidth) {
  const std::string example = "FRQ LTGICCG DSNT N NE";
  const std::string indent(40, ' ');
  const TRun run = Guide({WriteFile("template.txt", indent + "@READ " + example + "@\n@KINDS@\n")});
  ASSERT_EQ(run.exit_status, ktw52data::kExitOk) << run.err;
  const Lines lines = SplitLines(run.out.substr(0, run.out.size() - Rows().size()));
  ASSERT_GE(lines.size(), 2u) << run.out;
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 79u) << lines[i];
    EXPECT_EQ(Indent(lines[i]), i == 0 ? 40u : 42u) << lines[i];
    joined += (i == 0 ? "" : " ") + lines[i].substr(Indent(lines[i]));
  }
  EXPECT_EQ(joined, example + ": " + ReadingOf(example).text);
}

TEST_F(GuideTest, AnExampleTheReaderDoesNotReadAsOneGroupIsNamedAndGivesOne) {
  struct Case {
    const char* name;
    std::string example;
    std::string problem;
  };
  const Case kCases[] = {
      {"unread", "XYZZY", "is not read"},
      {"two groups", "FROPA SCT", "reads as 2 groups, not one"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string name =
        WriteFile("template.txt", "Guide\n  @READ " + c.example + "@\n@KINDS@\n");
    const TRun run = Guide({name});
    EXPECT_EQ(run.exit_status, ktw52data::kExitProblem);
    EXPECT_EQ(run.err, "ktw52-data guide: " + name + ":2:3: the example " + c.example + " " +
                           c.problem + "\n");
    // The guide is still whole, the example read as the reader reads it.
    EXPECT_EQ(run.out, "Guide\n  " + c.example + ": " + ReadingOf(c.example).text + "\n" + Rows());
  }
}

TEST_F(GuideTest, ABadTemplateOrCommandLineGivesTwo) {
  const std::string none = WriteFile("none.txt", "Guide\n");
  const std::string twice = WriteFile("twice.txt", "@KINDS@\nand\n@KINDS@\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string err_begins;
  };
  const Case kCases[] = {
      {"no @KINDS@ line", {none}, none + ": no line @KINDS@, where the kinds' rows go\n"},
      {"a second @KINDS@ line", {twice}, twice + ":3:1: a second @KINDS@ line"},
      {"a missing template", {PathOf("missing.txt")}, "ktw52-data: cannot read "},
      {"a folder", {PathOf(".")}, "ktw52-data: cannot read "},
      {"two templates", {none, twice}, std::string("usage: ") + ktw52data::kGuideSynopsis},
      {"an unknown option", {"--all"}, "ktw52-data: unknown option '--all'\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TRun run = Guide(c.args);
    EXPECT_EQ(run.exit_status, ktw52data::kExitError);
    EXPECT_EQ(run.err.rfind(c.err_begins, 0), 0u) << run.err;
  }
}

}  // namespace
