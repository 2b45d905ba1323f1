// The commands of ktw52-data. Each takes the arguments after the command
// name, writes its results to out and its complaints to err, and returns the
// process exit status.
// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "CommandIo.h"

namespace ktw52data {

// Words as the commands list them in their messages: "at, peak, wind", each
// quoted as a name is where it holds what a terminal would not show.
template <typename TWordRange>
std::string Joined(const TWordRange& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + QuotedName(word);
  return text;
}

// A byte as the commands name it in their messages: "0x09".
inline std::string ByteText(unsigned char byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  return {'0', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
}

// What each command takes, for its usage message and the program's.
inline constexpr char kPackSynopsis[] = "ktw52-data pack SOURCE.txt OUT.bin [--seed N]";
inline constexpr char kUnpackSynopsis[] = "ktw52-data unpack [--json] FILE";
inline constexpr char kCheckSynopsis[] = "ktw52-data check QUESTIONS.bin BUTTONS.bin";
inline constexpr char kCaptionsSynopsis[] = "ktw52-data captions QUESTIONS.txt CAPTIONS.txt";
inline constexpr char kReadSynopsis[] = "ktw52-data read [--why] [REPORT...]";
inline constexpr char kGuideSynopsis[] = "ktw52-data guide [TEMPLATE]";
inline constexpr char kDrillSynopsis[] =
    "ktw52-data drill [--generate COUNT [--seed N]] [REPORT...]";

// Every command takes its options anywhere among its other arguments, GNU
// style, "--" ending them; an unknown option gives 2 and writes nothing.
// For read only an argument that begins with "--" is an option. A failed
// write of out gives 2 with a message naming it.

// pack SOURCE OUT [--seed N]: SOURCE's first line is the header line, the
// rest are body lines; each is read, checked and written out as it comes, so
// memory stays flat whatever the length of a line. SOURCE must be a regular
// file, or - for standard input, and not the file OUT names. OUT is replaced
// only by a complete file; an OUT that is a symbolic link keeps the link and
// its target is replaced. An OUT of - is out, which gets the bytes packed
// before any fault found.
int Pack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// unpack [--json] FILE: the lines the reader gets from FILE, header first,
// each written out as it is decoded.
int Unpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// check QUESTIONS BUTTONS: the content rules on the packed question set and
// captions; each broken rule is reported on err by file, line, token and rule
// name, and gives 1; a file that does not load cleanly gives 2.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// captions QUESTIONS.txt CAPTIONS.txt: for the plain-text sources, which core
// remarks and questions the captions build, the words the rest need typed,
// what each caption builds and the share of each group of questions. Each
// source must be a regular file of text that pack would take; of a line
// only the characters the quiz would get are kept.
int Captions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// read [--why] [REPORT...]: the remark groups of a report, one line each,
// group and reading split by a TAB, with --why a TAB and the rule behind
// the group's values after them (nothing for a group without values), and
// an empty line after each report. The arguments that are not options are
// the words of one report, those that begin with one dash included; without
// any, or with - alone, each line of standard input is a report. Each group
// is written as soon as it is read, and out is flushed at each report's
// end; memory stays flat whatever the length of a line. Gives 1 when some
// group could not be read, 2 when the input or out fails.
int Read(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The player's guide is built from the reader's kinds table and word
// tables, so that it says what the readings do; these are the marker lines
// of its template.
inline constexpr char kGuideKindsMarker[] = "@KINDS@";
inline constexpr char kGuideReadMarker[] = "@READ ";      // then a group and a closing "@"
inline constexpr char kGuideGroupsMarker[] = "@GROUPS ";  // then a kind's name and "@"
inline constexpr char kGuideTableMarker[] = "@TABLE ";    // then a table's name and "@"

// guide [TEMPLATE]: one row per kind of remark group, in the reader's order:
// its name and code-book form, how its readings are built, and its worked
// example with the reading the reader gives it, in lines of at most 79
// characters. With TEMPLATE (a regular file, or - for standard input), the
// template's lines as they are, but for its one line "@KINDS@", which the
// rows replace; each line "@READ GROUP@", after blanks or none, which
// reads "GROUP: READING" at the same indent; each line "@GROUPS KIND@",
// which lists that kind's groups that never change so, one a line; and each
// line "@TABLE NAME@", which lists that word table of the reader, an entry a
// line: "CODE: READING" for a code that is a group alone and reads as its
// words, else "CODE  WORDS" with the entry's note; "described weathers" is
// each descriptor with each phenomenon it goes with, as the reader reads
// them. Gives 1 when an example is not read as one group (a kind's as a
// group of that kind) or a kind or table named is not the reader's, 2 for a
// template with no "@KINDS@" line or more than one, and 2 when the input or
// out fails.
int Guide(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// drill --generate N [--seed S]: a question source of N lines, the first
// the header line, that pack takes as it is: every group of the kinds whose
// groups never change, once, then groups of the kinds with values drawn from
// S (from the system's entropy without it) in the kinds' shares of real
// reports; no code twice, every answer its code's reading, every code and
// answer fitting their labels. drill [REPORT...]: one question for each
// different group of the reports (as read takes them) that the reader reads
// and whose code and answer fit; each group left out is told on err with
// the reason. Options as read takes them. Gives 1 when no question is left
// or the set would pass the largest data file the quiz reads, 2 for bad
// usage or a failed read or write.
int Drill(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ktw52data
