// ktw52-data --help and the ktw52-data manual page, as a user reads them,
// name the same commands with the same synopses and the same options, and the
// tool takes every command they name. Both are parsed as they are, so a
// command added to both is compared with no change here.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ToolProcess.h"

namespace {

using Lines = std::vector<std::string>;

// What one text lists: the synopsis line of each command, in order, the
// commands it describes, in order, and the options it describes, each with
// its argument ("--seed N"). options_used are the options the synopses show.
struct TListing {
  Lines synopses;
  Lines commands;
  std::set<std::string> options;
  std::set<std::string> options_used;
};

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t Indent(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first == std::string::npos ? line.size() : first;
}

std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// An option with the argument it takes, where it takes one: "--seed N". The
// argument is a word in capitals, so the text after an option on the same
// line ("--help Print the usage") is not taken for one.
const std::regex kOption(R"(--?[a-z][a-z0-9-]*( [A-Z][A-Z0-9._]*)?(?=[ \]|]|$))");

std::string OptionAt(const std::string& text) {
  std::smatch match;
  return std::regex_search(text, match, kOption, std::regex_constants::match_continuous)
             ? match.str()
             : "";
}

// "ktw52-data pack ..." names a command, "ktw52-data --help | ..." none.
bool NamesCommand(const std::string& synopsis) {
  const auto second = synopsis.find(' ') + 1;
  return second != 0 && second < synopsis.size() && synopsis[second] != '-';
}

// The options a synopsis shows: each word that starts with a dash, alone or
// in brackets, so the dash inside "ktw52-data" does not count.
void AddOptionsUsed(const std::string& synopsis, TListing& listing) {
  for (std::size_t i = 0; i < synopsis.size(); ++i) {
    const bool word_start = i == 0 || std::string(" [|").find(synopsis[i - 1]) != std::string::npos;
    if (word_start && synopsis[i] == '-') listing.options_used.insert(OptionAt(synopsis.substr(i)));
  }
}

// The help: "usage: " and the synopses under one another, then the commands
// and options, each at an indent of two with its description after it.
TListing ParseHelp(const std::string& help) {
  TListing listing;
  const Lines lines = SplitLines(help);
  const std::string usage = "usage: ";
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool synopsis = i == 0 ? line.starts_with(usage) : Indent(line) == usage.size();
    if (!synopsis) break;
    const std::string text = Trimmed(line.substr(i == 0 ? usage.size() : 0));
    AddOptionsUsed(text, listing);
    if (NamesCommand(text)) listing.synopses.push_back(text);
  }
  for (; i < lines.size(); ++i) {
    if (Indent(lines[i]) != 2 || lines[i].size() == 2) continue;
    const std::string entry = lines[i].substr(2, lines[i].find("  ", 2) - 2);
    if (entry.starts_with("-")) {
      listing.options.insert(OptionAt(entry));
    } else {
      listing.commands.push_back(FirstWord(entry));
    }
  }
  return listing;
}

// The page as man renders it: section headings at the margin, the synopses
// under SYNOPSIS, and each command and option as a tag at the first indent
// of its section, its description indented further.
TListing ParseManual(const std::string& page) {
  TListing listing;
  std::string section;
  std::size_t tag_indent = 0;
  for (const std::string& line : SplitLines(page)) {
    if (Trimmed(line).empty()) continue;
    if (Indent(line) == 0) {
      section = line;
      tag_indent = 0;
      continue;
    }
    if (tag_indent == 0) tag_indent = Indent(line);
    const std::string text = Trimmed(line);
    if (section == "SYNOPSIS") {
      AddOptionsUsed(text, listing);
      if (NamesCommand(text)) listing.synopses.push_back(text);
    } else if (section == "COMMANDS" && Indent(line) == tag_indent) {
      listing.commands.push_back(FirstWord(text));
    } else if (section == "OPTIONS" && Indent(line) == tag_indent) {
      listing.options.insert(OptionAt(text));
    }
  }
  return listing;
}

// The manual page rendered by man, in plain ASCII and on lines long enough
// that no paragraph is broken.
std::string RenderedManual() {
  const std::string command =
      std::string("LC_ALL=C MANWIDTH=1000 MANPAGER=cat man -l '") + KTW52_DATA_MAN_PAGE + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string page;
  char buffer[4096];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    page.append(buffer, got);
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << command << " said:\n" << page;
  return page;
}

class HelpAndManualTest : public testing::Test {
 protected:
  void SetUp() override {
    const TProcess run = RunTool({"--help"});
    ASSERT_EQ(run.code, 0) << run.err;
    help_ = ParseHelp(run.out);
    manual_ = ParseManual(RenderedManual());
    // A parse that found nothing would agree with any other.
    ASSERT_FALSE(help_.synopses.empty()) << run.out;
    ASSERT_FALSE(help_.commands.empty()) << run.out;
    ASSERT_TRUE(help_.options.contains("--help")) << run.out;
    ASSERT_FALSE(manual_.synopses.empty());
    ASSERT_FALSE(manual_.commands.empty());
    ASSERT_TRUE(manual_.options.contains("--help"));
  }

  TListing help_;
  TListing manual_;
};

TEST_F(HelpAndManualTest, BothGiveTheSameSynopsisOfEachCommand) {
  EXPECT_EQ(manual_.synopses, help_.synopses);
}

TEST_F(HelpAndManualTest, BothDescribeTheCommandsOfTheSynopsesInTheirOrder) {
  Lines in_synopses;
  for (const std::string& synopsis : help_.synopses) {
    in_synopses.push_back(FirstWord(synopsis.substr(synopsis.find(' ') + 1)));
  }
  EXPECT_EQ(help_.commands, in_synopses);
  EXPECT_EQ(manual_.commands, in_synopses);
}

TEST_F(HelpAndManualTest, BothDescribeTheSameOptionsAndEveryOptionTheSynopsesShow) {
  EXPECT_EQ(manual_.options, help_.options);
  std::set<std::string> used = help_.options_used;
  used.insert(manual_.options_used.begin(), manual_.options_used.end());
  for (const std::string& option : used) {
    EXPECT_TRUE(help_.options.contains(option)) << option << " is not described in --help";
    EXPECT_TRUE(manual_.options.contains(option)) << option << " is not described in the manual";
  }
}

// The tool refuses a name it has no command for as "unknown command"; a
// listed command without its arguments gets its own usage complaint instead.
TEST_F(HelpAndManualTest, TheToolTakesEveryCommandTheyName) {
  std::set<std::string> named(help_.commands.begin(), help_.commands.end());
  named.insert(manual_.commands.begin(), manual_.commands.end());
  for (const std::string& command : named) {
    SCOPED_TRACE(command);
    const TProcess run = RunTool({command});
    EXPECT_EQ(run.err.find("unknown command"), std::string::npos) << run.err;
  }
}

// Each command they name answers --help after it with the synopsis they give.
TEST_F(HelpAndManualTest, EachCommandGivesItsOwnSynopsisForHelp) {
  for (const std::string& synopsis : help_.synopses) {
    const std::string command = FirstWord(synopsis.substr(synopsis.find(' ') + 1));
    SCOPED_TRACE(command);
    const TProcess run = RunTool({command, "--help"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(SplitLines(run.out).front(), "usage: " + synopsis);
  }
}

}  // namespace
