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

#include "Commands.h"

namespace {

using TCommand = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

const std::map<std::string, TCommand> kCommands = {
    {"pack", ktw52data::Pack},         {"unpack", ktw52data::Unpack}, {"check", ktw52data::Check},
    {"captions", ktw52data::Captions}, {"read", ktw52data::Read},
};

void PrintUsage(std::ostream& out) {
  out << "usage: " << ktw52data::kPackSynopsis << "\n"
      << "       " << ktw52data::kUnpackSynopsis << "\n"
      << "       " << ktw52data::kCheckSynopsis << "\n"
      << "       " << ktw52data::kCaptionsSynopsis << "\n"
      << "       " << ktw52data::kReadSynopsis << "\n";
}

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
         "             each report; every argument after read is report text\n"
         "\n"
         "  --seed N   the filler bytes' seed (the same seed gives the same bytes)\n"
         "  --json     unpack's lines with the load status, error and messages as JSON\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "Options go anywhere among the file names; -- ends them. Every argument\n"
         "after read is report text.\n"
         "A SOURCE, OUT or FILE of - is standard input or standard output.\n"
         "Exit status: 0 done, 1 a load with a problem status, a broken content rule or\n"
         "a remark group read as ?, 2 an I/O error (a failed write included), a file\n"
         "that does not load cleanly, a source the format cannot hold, or bad usage.\n"
         "\n"
         "Example: ktw52-data read RMK AO2 SLP982 prints\n"
         "AO2<TAB>automated station with precipitation discriminator\n"
         "SLP982<TAB>sea level pressure 998.2 hectopascals\n"
         "and an empty line.\n";
}

int Refuse(const std::string& complaint) {
  std::cerr << "ktw52-data: " << complaint << "\n";
  PrintUsage(std::cerr);
  std::cerr << "Try 'ktw52-data --help' for more information.\n";
  return ktw52data::kExitError;
}

// Runs what the command line asks for, on std::cout.
int Dispatch(const std::vector<std::string>& args) {
  if (args.empty()) return Refuse("no command given");
  if (args[0] == "--help") {
    PrintHelp(std::cout);
    ktw52data::FinishOutput(std::cout);
    return ktw52data::kExitOk;
  }
  if (args[0] == "--version") {
    std::cout << "ktw52-data (KTW52) " << KTW52_VERSION << "\n";
    ktw52data::FinishOutput(std::cout);
    return ktw52data::kExitOk;
  }
  const auto command = kCommands.find(args[0]);
  if (command == kCommands.end()) {
    const bool option = args[0].size() > 1 && args[0][0] == '-';
    return Refuse((option ? "unknown option '" : "unknown command '") + args[0] + "'");
  }
  return command->second({args.begin() + 1, args.end()}, std::cout, std::cerr);
}

// Standard output's last bytes may fail only when it is closed, as on a
// full disk or a lost network file system; a status of 0 would then claim
// an output that is not whole. Closed from the start (EBADF) counts as
// nothing written, for every write to it would have failed already.
int CloseStandardOutput(int status) {
  const bool failed_before = std::fflush(stdout) != 0 || std::ferror(stdout);
  const int error = errno;
  if (failed_before || (close(STDOUT_FILENO) != 0 && errno != EBADF)) {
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
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status;
  // Every command ends with its own message, whatever stops it: a failed
  // write of the results, or memory that runs out.
  try {
    status = Dispatch(args);
  } catch (const std::system_error& failure) {
    status = ktw52data::ReportFailure(failure, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "ktw52-data: " << (args.empty() ? "" : args[0] + ": ") << "out of memory\n";
    status = ktw52data::kExitError;
  }
  return CloseStandardOutput(status);
}
