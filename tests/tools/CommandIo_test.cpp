// Tests of the commands' shared plumbing: names shown as coreutils shows them
// in its messages, and a quoted name that a shell reads back as the name.
// SPDX-License-Identifier: MIT
#include "CommandIo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Case {
  const char* name;
  std::string file_name;
  std::string shown;  // as coreutils' cat shows it in "cat: NAME: No such file or directory"
};

const Case kPlainNames[] = {
    {"a plain name", "QSet.bin", "QSet.bin"},
    {"a path", "/tmp/data/QSet.bin", "/tmp/data/QSet.bin"},
    {"printable UTF-8",
     "K\xc3\xbc"
     "che.bin",
     "K\xc3\xbc"
     "che.bin"},
    {"a blank and a quote, which a terminal shows as they are", "it's my set.bin",
     "it's my set.bin"},
};

const Case kQuotedNames[] = {
    // Controls: each run of them in one $'...', the shell's letter where it has one.
    {"a terminal colour sequence", "\x1b[31mred\x1b[0m.bin",
     "''$'\\033''[31mred'$'\\033''[0m.bin'"},
    {"a line end inside", "a\nb", "'a'$'\\n''b'"},
    {"a line end at the end", "x\n", "'x'$'\\n'"},
    {"DEL", "\x7f", "''$'\\177'"},
    {"every control with a letter, and two without", "\a\b\f\v\r\t\x01\x1f",
     "''$'\\a\\b\\f\\v\\r\\t\\001\\037'"},
    {"a blank beside a control", "sp ace\n", "'sp ace'$'\\n'"},
    {"a backslash, which single quotes keep", "back\\slash\n", "'back\\slash'$'\\n'"},
    {"a dollar sign", "dol$lar\n", "'dol$lar'$'\\n'"},
    {"printable UTF-8 beside a control",
     "K\xc3\xbc"
     "che\n",
     "'K\xc3\xbc"
     "che'$'\\n'"},
    // Bytes that are not UTF-8, and characters that are not printable.
    {"a byte that starts no character", "bad\xffname", "'bad'$'\\377''name'"},
    {"such a byte first", "\xffstart", "''$'\\377''start'"},
    {"a character cut short", "\xe2\x82", "''$'\\342\\202'"},
    {"an overlong form", "\xc0\xaf", "''$'\\300\\257'"},
    {"a surrogate", "\xed\xa0\x80", "''$'\\355\\240\\200'"},
    {"past U+10FFFF", "\xf4\x90\x80\x80", "''$'\\364\\220\\200\\200'"},
    {"a C1 control", "\xc2\x85", "''$'\\302\\205'"},
    {"the line separator", "\xe2\x80\xa8", "''$'\\342\\200\\250'"},
    // Single quotes beside escapes.
    {"a quote, then a control", "'\n", "''\\'''$'\\n'"},
    {"a control, then a quote", "\n'", "''$'\\n'\\'''"},
    {"a quote between", "a\n'b", "'a'$'\\n'\\''b'"},
    {"a quote last", "x\n'", "'x'$'\\n'\\'''"},
    {"a quote, then a last control", "a'b\n", "'''a'\\''b'$'\\n'"},
    {"two quotes, then a last control", "a'b'c\n", "'''a'\\''b'\\''c'$'\\n'"},
    {"a quote, then a last byte that is not UTF-8", "a'b\xff", "'''a'\\''b'$'\\377'"},
    {"a byte that is not UTF-8, then a quote", "\xff'", "''$'\\377'\\'''"},
    // coreutils 9.1 shows this one as '\n'\'''$'\n', which a shell reads as
    // another name; it is written as it should be.
    {"controls first and last with a quote between", "\n'\n", "''$'\\n'\\'''$'\\n'"},
    {"the empty name", "", "''"},
};

TEST(QuotedNameTest, APrintableNameStaysAsItIs) {
  for (const Case& c : kPlainNames) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ktw52data::QuotedName(c.file_name), c.shown);
  }
}

TEST(QuotedNameTest, ANameWithAControlOrBytesThatAreNotUtf8IsQuotedAsCoreutilsQuotesIt) {
  for (const Case& c : kQuotedNames) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ktw52data::QuotedName(c.file_name), c.shown);
  }
}

// What bash makes of a word, as if it were typed: the word reaches it
// through the environment and is read by eval.
std::string AsBashReadsIt(const std::string& word) {
  setenv("KTW52_WORD", word.c_str(), 1);
  FILE* pipe = popen("bash -c 'eval \"printf %s $KTW52_WORD\"'", "r");
  if (pipe == nullptr) return "(no bash)";
  std::string text;
  char buffer[256];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    text.append(buffer, got);
  pclose(pipe);
  unsetenv("KTW52_WORD");
  return text;
}

// A quoted name pasted into a shell names the file again; it holds only
// printable ASCII apart from the name's own printable characters, so it
// always takes one line of a message.
TEST(QuotedNameTest, AShellReadsAQuotedNameBackAsTheName) {
  for (const Case& c : kQuotedNames) {
    SCOPED_TRACE(c.name);
    const std::string quoted = ktw52data::QuotedName(c.file_name);
    EXPECT_EQ(quoted.find('\n'), std::string::npos);
    EXPECT_EQ(AsBashReadsIt(quoted), c.file_name);
  }
}

}  // namespace
