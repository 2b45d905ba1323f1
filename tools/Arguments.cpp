// The command line of a ktw52-data command, taken apart GNU style.
// SPDX-License-Identifier: MIT
#include "Arguments.h"

#include <algorithm>

#include "CommandIo.h"

namespace ktw52data {
namespace {

// The lookup checks known before these two, so a command's own option with the same name would be
// found first. Their addresses are what the parse compares against to spot help and version.
constexpr TOption kHelp = {"--help", false};
constexpr TOption kVersion = {"--version", false};

}  // namespace

TArguments ParseArguments(const std::vector<std::string>& args, const std::vector<TOption>& known,
                          TOptionMark mark) {
  const std::string_view start = mark == TOptionMark::kDoubleDash ? "--" : "-";
  TArguments parsed;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument shorter than two characters, such as a lone "-", is always an operand. Under
    // kDoubleDash, "-RA" lacks the "--" start and stays an operand as well.
    if (options_ended || arg.size() < 2 || !arg.starts_with(start)) {
      parsed.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // For "--seed=7", equals is 6, the name is "--seed" and the value becomes "7". Without '=',
    // npos makes substr keep the whole argument as the name.
    const std::size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const auto named = [name](const TOption& o) { return o.name == name; };
    const auto given = std::find_if(known.begin(), known.end(), named);
    const TOption* option = given != known.end() ? &*given
                            : named(kHelp)       ? &kHelp
                            : named(kVersion)    ? &kVersion
                                                 : nullptr;
    // A problem stops the parse, so the command writes nothing.
    if (option == nullptr) {
      parsed.problem = "unknown option '" + std::string(name) + "'";
      return parsed;
    }
    std::string value;
    if (equals != std::string::npos) {
      if (!option->takes_value) {
        parsed.problem = "option '" + std::string(name) + "' takes no value";
        return parsed;
      }
      value = arg.substr(equals + 1);
    } else if (option->takes_value) {
      // A value-taking option given as the last argument has nothing left to take.
      if (i + 1 == args.size()) {
        parsed.problem = "option '" + std::string(name) + "' needs a value";
        return parsed;
      }
      // The next argument is taken as the value even when it starts with a dash: "--seed -5" gives
      // "-5", and i skips past it.
      value = args[++i];
    }
    // Returning here leaves any later arguments unchecked, even unknown options. A problem found
    // earlier has already returned, so at most one of problem and standard is ever set.
    if (option == &kHelp || option == &kVersion) {
      parsed.standard = option == &kHelp ? TStandardOption::kHelp : TStandardOption::kVersion;
      return parsed;
    }
    parsed.options.insert_or_assign(std::string(name), value);
  }
  return parsed;
}

void PrintVersion(std::ostream& out) { out << "ktw52-data (KTW52) " << KTW52_VERSION << "\n"; }

std::optional<int> AnswerFirst(const TArguments& parsed, std::string_view synopsis,
                               std::ostream& out, std::ostream& err) {
  if (parsed.problem) {
    err << "ktw52-data: " << *parsed.problem << "\nusage: " << synopsis << '\n';
    return kExitError;
  }
  switch (parsed.standard) {
    case TStandardOption::kNone:
      return std::nullopt;
    case TStandardOption::kHelp:
      out << "usage: " << synopsis << "\n"
          << "Run 'ktw52-data --help' for every command and option.\n";
      break;
    case TStandardOption::kVersion:
      PrintVersion(out);
      break;
  }
  FinishOutput(out);
  return kExitOk;
}

}  // namespace ktw52data
