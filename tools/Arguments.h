// The command line of a ktw52-data command, taken apart GNU style: options
// anywhere among the file names, "--" ending them.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ktw52data {

// An option a command takes: its long name with the dashes ("--seed"), and
// whether a value follows it, as the next argument or after '='.
struct TOption {
  std::string_view name;
  bool takes_value;
};

// The options every command takes, which answer at once instead of running it.
enum class TStandardOption { kNone, kHelp, kVersion };

struct TArguments {
  // Each option given, by name, with its value (empty for a flag); the last
  // one given stands.
  std::map<std::string, std::string, std::less<>> options;
  // The other arguments in their order: the file names.
  std::vector<std::string> operands;
  // What is wrong with the command line, when something is: an option the
  // command does not take, or one whose value is missing.
  std::optional<std::string> problem;
  // --help or --version, the first given: it ends the parse, as GNU tools
  // answer it wherever it stands, whatever comes after it.
  TStandardOption standard = TStandardOption::kNone;

  bool Has(std::string_view name) const { return options.contains(name); }
};

// Which arguments may be options. kDash: every one that begins with '-' and
// is more than "-", as GNU tools take them. kDoubleDash: only those that
// begin with "--", for a command whose operands are text that may begin
// with one dash ("-RA"), though never with two.
enum class TOptionMark { kDash, kDoubleDash };

// Every argument that carries mark is an option, wherever it stands, until
// "--"; everything after "--" is an operand, "-x" included. A lone "-" is an
// operand: it names standard input or output. known holds the options the
// command takes besides --help and --version, which every command takes.
TArguments ParseArguments(const std::vector<std::string>& args, const std::vector<TOption>& known,
                          TOptionMark mark = TOptionMark::kDash);

// Writes "ktw52-data (KTW52) VERSION" and its line end.
void PrintVersion(std::ostream& out);

// What a command's command line is answered with before the command runs,
// as the exit status: a problem is told on err with the command's usage
// line (synopsis), and gives kExitError; --help writes the usage line and a
// pointer to the program's help on out, --version the version, and each
// gives kExitOk, or throws std::system_error when out cannot be written.
// Nothing when the command is to run.
std::optional<int> AnswerFirst(const TArguments& parsed, std::string_view synopsis,
                               std::ostream& out, std::ostream& err);

}  // namespace ktw52data
