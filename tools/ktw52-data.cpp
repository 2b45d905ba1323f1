// ktw52-data: packs and reads the quiz's scrambled data files, for whoever
// writes the quiz content. The quiz itself only reads them.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <map>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "Arguments.h"
#include "Commands.h"

namespace {

using TCommand = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// Each command name maps to the function that runs it. The lookup is by exact name, so "Pack" or
// "pac" is unknown.
const std::map<std::string, TCommand> kCommands = {
    {"pack", ktw52data::Pack},         {"unpack", ktw52data::Unpack}, {"check", ktw52data::Check},
    {"captions", ktw52data::Captions}, {"read", ktw52data::Read},     {"guide", ktw52data::Guide},
    {"drill", ktw52data::Drill},
};

// Later lines are indented by seven spaces, the width of "usage: ", so the synopses line up one
// per command.
void PrintUsage(std::ostream& out) {
  out << "usage: " << ktw52data::kPackSynopsis << "\n"
      << "       " << ktw52data::kUnpackSynopsis << "\n"
      << "       " << ktw52data::kCheckSynopsis << "\n"
      << "       " << ktw52data::kCaptionsSynopsis << "\n"
      << "       " << ktw52data::kReadSynopsis << "\n"
      << "       " << ktw52data::kGuideSynopsis << "\n"
      << "       " << ktw52data::kDrillSynopsis << "\n";
}

// Writes to the stream it is given. Dispatch passes std::cout, so --help output counts as the
// program's results and goes through the close check in main.
void PrintHelp(std::ostream& out) {
  PrintUsage(out);
  out << "Packs and reads the scrambled data files of the KTW52 quiz.\n"
         "\n"
         "  pack       pack a plain-text source, whose first line is the header line,\n"
         "             into a data file; OUT is replaced only by a complete file\n"
         "  unpack     print the lines the quiz reads from a data file, header first\n"
         "  check      hold a question file and a caption file to the content rules\n"
         "  captions   for the plain-text sources, what the captions build and which\n"
         "             words the other answers need typed\n"
         "  read       read the remark groups of reports given as arguments, or of each\n"
         "             line of standard input: GROUP<TAB>READING, an empty line after\n"
         "             each report; a line of any length reads in flat memory\n"
         "  guide      print the player's guide of each kind of remark group, from the\n"
         "             reader's own table; with TEMPLATE, the template with its @KINDS@\n"
         "             line replaced by that, each @READ GROUP@ line read, and each\n"
         "             @GROUPS KIND@ and @TABLE NAME@ line listed from the reader\n"
         "  drill      write a question source for pack: with --generate, COUNT lines\n"
         "             with fresh values in the shares of real reports; else one\n"
         "             question for each different group of the reports read\n"
         "\n"
         "  --seed N   pack's filler bytes' or drill's values' seed (the same seed\n"
         "             gives the same bytes or lines)\n"
         "  --generate COUNT  drill's number of lines to draw\n"
         "  --json     unpack's lines with the load status, error and messages as JSON\n"
         "  --why      read's third column: the rule behind each group's values\n"
         "  --help     print this help and exit; after a command, its usage line\n"
         "  --version  print the version and exit\n"
         "\n"
         "Options go anywhere among the file names, --help and --version after a\n"
         "command too; -- ends them. For read and drill only an argument that begins\n"
         "with -- is an option, so a word such as -RA is report text; a lone - as the\n"
         "only word is standard input.\n"
         "A SOURCE, OUT, FILE or TEMPLATE of - is standard input or standard output.\n"
         "Exit status: 0 done, 1 a load with a problem status, a broken content rule,\n"
         "a remark group read as ? or a guide's example not read as one group, 2 an I/O\n"
         "error (a failed write included), a file that does not load cleanly, a source\n"
         "the format cannot hold or larger than a data file holds (16 MiB), a template\n"
         "without its one @KINDS@ line, or bad usage.\n"
         "\n"
         "Example: ktw52-data read RMK AO2 SLP982 prints\n"
         "AO2<TAB>automated station with precipitation discriminator\n"
         "SLP982<TAB>sea level pressure 998.2 hectopascals\n"
         "and an empty line.\n";
}

// Everything goes to std::cerr, so standard output stays empty on bad usage. The return value is
// always kExitError.
int Refuse(const std::string& complaint) {
  std::cerr << "ktw52-data: " << complaint << "\n";
  PrintUsage(std::cerr);
  std::cerr << "Try 'ktw52-data --help' for more information.\n";
  return ktw52data::kExitError;
}

// Runs what the command line asks for, on std::cout.
int Dispatch(const std::vector<std::string>& args) {
  if (args.empty()) return Refuse("no command given");
  // --help and --version are taken here only as the first argument. After a command name they go
  // to that command with the rest of its arguments.
  if (args[0] == "--help") {
    PrintHelp(std::cout);
    ktw52data::FinishOutput(std::cout);
    return ktw52data::kExitOk;
  }
  if (args[0] == "--version") {
    ktw52data::PrintVersion(std::cout);
    ktw52data::FinishOutput(std::cout);
    return ktw52data::kExitOk;
  }
  const auto command = kCommands.find(args[0]);
  if (command == kCommands.end()) {
    // Only a word of two or more characters that starts with '-' is called an option. So "--foo"
    // gives "unknown option '--foo'", while a lone "-" gives "unknown command '-'".
    const bool option = args[0].size() > 1 && args[0][0] == '-';
    return Refuse((option ? "unknown option '" : "unknown command '") + args[0] + "'");
  }
  // The command gets a new vector of the arguments after its name, so "unpack x" passes just
  // {"x"}.
  return command->second({args.begin() + 1, args.end()}, std::cout, std::cerr);
}

// Standard output's last bytes may fail only when it is closed, as on a
// full disk or a lost network file system; a status of 0 would then claim
// an output that is not whole. Closed from the start (EBADF) counts as
// nothing written, for every write to it would have failed already.
int CloseStandardOutput(int status) {
  // fflush writes out stdio's buffered bytes, and ferror catches a write that failed earlier.
  // errno is read at once, because close below may overwrite it.
  const bool failed_before = std::fflush(stdout) != 0 || std::ferror(stdout);
  const int error = errno;
  // A failed close counts unless it failed with EBADF, which means standard output was never open.
  if (failed_before || (close(STDOUT_FILENO) != 0 && errno != EBADF)) {
    // A status that already shows failure is returned unchanged, so its own message is not
    // followed by a second one about the write.
    if (status != ktw52data::kExitOk) return status;
    return ktw52data::ReportFailure(
        std::system_error(failed_before ? error : errno, std::generic_category(),
                          std::string("cannot write ") + ktw52data::kStandardOutputName),
        std::cerr);
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The program name in argv[0] is left out, so args[0] is the command or the first option.
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status;
  // Every command ends with its own message, whatever stops it: a failed
  // write of the results, or memory that runs out.
  try {
    status = ktw52data::RunReportingFailures(std::cerr, [&args] { return Dispatch(args); });
  } catch (const std::bad_alloc&) {
    // The command word is added when there is one: "ktw52-data pack ..." gives "ktw52-data: pack:
    // out of memory", and no arguments gives "ktw52-data: out of memory".
    std::cerr << "ktw52-data: " << (args.empty() ? "" : args[0] + ": ") << "out of memory\n";
    status = ktw52data::kExitError;
  }
  // Runs on every path, including out of memory, so a write to standard output that fails at close
  // can still turn a status of 0 into a failure.
  return CloseStandardOutput(status);
}
