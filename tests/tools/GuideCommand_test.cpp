// ktw52-data guide and the player's guide it writes: every kind of the
// reader's table has its row, its example with the reader's reading; the
// glossary lists the reader's own tables; the built ReadMe.txt is what the
// command makes of the shipped template, in lines that fit, and holds every
// word of the answers a set asks and every code without values with its
// answer; the rules' quoted words are what their examples read; and the
// worked examples of the README, the manuals, the metainfo, the help and the
// package's tests are the reader's too.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QuestionSets.h"
#include "Remarks.h"
#include "RuntimeErrors.h"
#include "Tables.h"
#include "ToolFixture.h"
#include "ToolProcess.h"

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

// The built guide's entries as a learner reads them: each line that holds
// ": ", joined to the lines it runs on to, two further in.
std::set<std::string> EntriesOf(const std::string& text) {
  const Lines lines = SplitLines(text);
  std::set<std::string> entries;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t indent = Indent(lines[i]);
    std::string entry = lines[i].substr(indent);
    if (entry.find(": ") == std::string::npos) continue;
    for (std::size_t next = i + 1;
         next < lines.size() && !lines[next].empty() && Indent(lines[next]) == indent + 2; ++next) {
      entry += ' ' + lines[next].substr(indent + 2);
    }
    entries.insert(entry);
  }
  return entries;
}

// The words of a text, without the punctuation that a sentence puts around
// them.
std::set<std::string> WordsOf(const std::string& text) {
  std::set<std::string> words;
  for (const std::string& line : SplitLines(text)) {
    for (const std::string_view word : Remarks::Words(line)) {
      const std::size_t first = word.find_first_not_of("\"(");
      const std::size_t last = word.find_last_not_of("\"):;,.");
      if (first != std::string_view::npos && last >= first) {
        words.emplace(word.substr(first, last - first + 1));
      }
    }
  }
  return words;
}

// The question lines that sets ask: the shipped set's, and those of sets
// that drill draws, small, as shipped and large, with a few seeds.
Lines AskedLines() {
  Lines lines = SplitLines(ReadTextFile(KTW52_SOURCE_DIR "/data/questions.txt"));
  for (const std::size_t count : {60, 1500, 20000}) {
    for (const std::uint64_t seed : {1, 26, 4242}) {
      const Lines set =
          SplitLines(*ktw52data::GenerateSet(count, seed, scrambled::kMaxDataFileBytes));
      lines.insert(lines.end(), set.begin(), set.end());
    }
  }
  return lines;
}

// A line's code and answer.
std::pair<std::string, std::string> CodeAndAnswer(const std::string& line) {
  const std::size_t backslash = line.find('\\');
  return {line.substr(0, backslash), line.substr(backslash + 1)};
}

// Whether a group carries values: a number or a time, which have their
// rule, or a place after its first word ("LTG SW", "CB OVR MT").
bool HasValues(const Remarks::TGroup& group) {
  if (!group.why.empty()) return true;
  const std::vector<std::string_view> words = Remarks::Words(group.text);
  for (std::size_t from = 1; from < words.size(); ++from) {
    std::string rest;
    for (std::size_t i = from; i < words.size(); ++i) rest += std::string(words[i]) + ' ';
    const std::vector<Remarks::TGroup> groups = Remarks::Read(rest);
    if (!groups.empty() && groups[0].kind == Remarks::KindNamed("location")) return true;
  }
  return false;
}

TEST_F(GuideTest, EveryWordOfTheAnswersThatSetsAskIsInTheBuiltGuide) {
  const std::set<std::string> guide = WordsOf(ReadTextFile(KTW52_DATA_DIR "/ReadMe.txt"));
  std::set<std::string> missing;
  for (const std::string& line : AskedLines()) {
    for (const std::string& word : WordsOf(CodeAndAnswer(line).second)) {
      // A value is the code's own digits, read by its rule.
      if (word.find_first_of("0123456789") != std::string::npos) continue;
      if (!guide.contains(word)) missing.insert(word);
    }
  }
  EXPECT_TRUE(missing.empty()) << "not in the guide: " << testing::PrintToString(missing);
}

TEST_F(GuideTest, EveryCodeWithoutValuesThatSetsAskStandsInTheBuiltGuideWithItsAnswer) {
  const std::set<std::string> entries = EntriesOf(ReadTextFile(KTW52_DATA_DIR "/ReadMe.txt"));
  std::set<std::string> asked;
  for (const std::string& line : AskedLines()) {
    const auto [code, answer] = CodeAndAnswer(line);
    const auto group = Remarks::ReadOneGroup(code);
    ASSERT_TRUE(group && group->kind != nullptr) << line;
    if (HasValues(*group)) continue;
    asked.insert(code);
    EXPECT_TRUE(entries.contains(code + ": " + answer)) << line;
  }
  EXPECT_TRUE(asked.contains("PK WND") && asked.contains("FU")) << "no line without values found";
}

// Every group that never changes is there with its answer, whether a set
// asks it or not, and every table entry that is a group alone; a layer at
// the surface is shown.
TEST_F(GuideTest, TheBuiltGuidesGlossaryHoldsEveryGroupThatNeverChangesAndEveryTable) {
  const std::string guide = ReadTextFile(KTW52_DATA_DIR "/ReadMe.txt");
  const std::set<std::string> entries = EntriesOf(guide);
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    if (kind.fixed_groups == nullptr) continue;
    for (const std::string& code : kind.fixed_groups()) {
      EXPECT_TRUE(entries.contains(code + ": " + Remarks::ReadOneGroup(code)->reading))
          << kind.name << ": " << code;
    }
  }
  const std::set<std::string> words = WordsOf(guide);
  for (const auto& table :
       {Remarks::Intensities(), Remarks::Descriptors(), Remarks::Precipitation(),
        Remarks::Obscurations(), Remarks::OtherPhenomena(), Remarks::CompassPoints(),
        Remarks::RunwaySides(), Remarks::Clouds(), Remarks::LightningFrequencies(),
        Remarks::LightningTypes(), Remarks::TendencyCharacteristics()}) {
    for (const Remarks::TTableEntry& entry : table) {
      for (const std::string& word : WordsOf(entry.code + " " + entry.words)) {
        EXPECT_TRUE(words.contains(word)) << entry.code << " " << entry.words;
      }
    }
  }
  for (const std::string& weather : Remarks::DescribedWeathers()) {
    const auto group = Remarks::ReadOneGroup(weather);
    if (group && group->kind != nullptr) {
      EXPECT_TRUE(entries.contains(weather + ": " + group->reading)) << weather;
    }
  }
  const bool surface = std::any_of(entries.begin(), entries.end(), [](const std::string& entry) {
    return entry.find("000: ") != std::string::npos && entry.ends_with(" at the surface");
  });
  EXPECT_TRUE(surface) << "no example of a layer at 000";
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

// A worked example as a document writes it: "CODE: READING" (the README's
// and the manual's prose), or the columns that read prints, "CODE<TAB>
// READING" with the rule after a second TAB under --why. The package's test
// writes its TABs as ${tab} in a here-document, its $ as \$; the help, as
// <TAB>.
struct TExample {
  std::string code;
  std::string reading;
  std::optional<std::string> why;
};

std::optional<TExample> ExampleOnLine(std::string line) {
  for (const auto& [written, meant] :
       {std::pair<std::string, std::string>{"${tab}", "\t"}, {"<TAB>", "\t"}, {"\\$", "$"}}) {
    for (std::size_t at = line.find(written); at != std::string::npos;
         at = line.find(written, at + meant.size())) {
      line.replace(at, written.size(), meant);
    }
  }
  const std::size_t tab = line.find('\t');
  const std::size_t colon = line.find(": ");
  const bool columns = tab != std::string::npos;
  const std::size_t split = columns ? tab : colon;
  if (split == std::string::npos) return std::nullopt;
  TExample example{line.substr(Indent(line), split - std::min(split, Indent(line))), {}, {}};
  std::string rest = line.substr(split + (columns ? 1 : 2));
  if (const std::size_t second = rest.find('\t'); columns && second != std::string::npos) {
    example.why = rest.substr(second + 1);
    rest.resize(second);
  }
  example.reading = rest;
  return example;
}

// The examples that the documents give, one on a line of its own, are the
// reader's readings and rules, as the guide's are.
TEST_F(GuideTest, TheWorkedExamplesOfTheDocumentsAndThePackageTestsAreTheReadersReadings) {
  struct Document {
    std::string name;
    std::string text;
  };
  const Document kDocuments[] = {
      {"README.md", ReadTextFile(KTW52_SOURCE_DIR "/README.md")},
      {"KTW52.6.in", ReadTextFile(KTW52_SOURCE_DIR "/man/KTW52.6.in")},
      {"ktw52-data.1.in", ReadTextFile(KTW52_SOURCE_DIR "/man/ktw52-data.1.in")},
      {"debian/tests/data-tool", ReadTextFile(KTW52_SOURCE_DIR "/debian/tests/data-tool")},
      {"ktw52-data --help", RunTool({"--help"}).out},
  };
  for (const Document& document : kDocuments) {
    SCOPED_TRACE(document.name);
    std::size_t examples = 0;
    for (const std::string& line : SplitLines(document.text)) {
      const std::optional<TExample> example = ExampleOnLine(line);
      if (!example) continue;
      const auto group = Remarks::ReadOneGroup(example->code);
      // Prose and commands before a colon are no group the reader reads.
      if (example->code.empty() || !group || group->kind == nullptr) continue;
      EXPECT_EQ(example->reading, group->reading) << line;
      if (example->why) {
        EXPECT_EQ(*example->why, group->why) << line;
      }
      ++examples;
    }
    EXPECT_GT(examples, 0u) << "no worked example found";
  }
}

// The metainfo's description quotes codes, then their answers: the answer
// of each quoted code the reader reads is quoted there too.
TEST_F(GuideTest, TheMetainfoQuotesTheReadersReadingOfEachCodeItQuotes) {
  std::string text;
  for (const std::string& line :
       SplitLines(ReadTextFile(KTW52_SOURCE_DIR "/quiz-window/KTW52.metainfo.xml.in"))) {
    text += Joined(line) + ' ';
  }
  std::vector<std::string> quoted;
  for (std::size_t open = text.find('"'); open != std::string::npos;) {
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    quoted.push_back(text.substr(open + 1, close - open - 1));
    open = text.find('"', close + 1);
  }
  std::size_t codes = 0;
  for (const std::string& code : quoted) {
    const auto group = Remarks::ReadOneGroup(code);
    if (!group || group->kind == nullptr) continue;
    EXPECT_NE(std::find(quoted.begin(), quoted.end(), group->reading), quoted.end())
        << "\"" << code << "\" reads \"" << group->reading << "\"";
    ++codes;
  }
  EXPECT_GT(codes, 0u) << "no quoted code found";
}

// A table's entries, one a line, code and words with between them.
std::string EntryLines(const std::vector<Remarks::TTableEntry>& table, const std::string& between) {
  std::string lines;
  for (const Remarks::TTableEntry& entry : table)
    lines += entry.code + between + entry.words + "\n";
  return lines;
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
      {"a kind's groups", "  @GROUPS frontal passage@\n@KINDS@\n",
       "  FROPA: " + ReadingOf("FROPA").text + "\n" + rows},
      {"a table of codes that are groups alone", "@TABLE precipitation@\n@KINDS@\n",
       EntryLines(Remarks::Precipitation(), ": ") + rows},
      {"a table of letters within a group", "@TABLE lightning types@\n@KINDS@\n",
       EntryLines(Remarks::LightningTypes(), "  ") + rows},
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

// A kind or table the reader does not have is named, and its line stays.
TEST_F(GuideTest, AKindOrTableTheReaderHasNotIsNamedAndGivesOne) {
  struct Case {
    const char* name;
    std::string line;
    std::string problem;
  };
  const Case kCases[] = {
      {"a kind with values", "@GROUPS peak wind@",
       "no kind \"peak wind\" whose groups never change"},
      {"no such kind", "@GROUPS weather@", "no kind \"weather\" whose groups never change"},
      {"no such table", "@TABLE colours@", "no table \"colours\" of the reader"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string name = WriteFile("template.txt", "Guide\n " + c.line + "\n@KINDS@\n");
    const TRun run = Guide({name});
    EXPECT_EQ(run.exit_status, ktw52data::kExitProblem);
    EXPECT_EQ(run.err, "ktw52-data guide: " + name + ":2:2: " + c.problem + "\n");
    EXPECT_EQ(run.out, "Guide\n " + c.line + "\n" + Rows());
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
