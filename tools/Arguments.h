// The command line of a ktw52-data command, taken apart GNU style: options
// anywhere among the file names, "--" ending them.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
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

struct TArguments {
  // Each option given, by name, with its value (empty for a flag); the last
  // one given stands.
  std::map<std::string, std::string, std::less<>> options;
  // The other arguments in their order: the file names.
  std::vector<std::string> operands;
  // What is wrong with the command line, when something is: an option the
  // command does not take, or one whose value is missing.
  std::optional<std::string> problem;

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
// command takes.
TArguments ParseArguments(const std::vector<std::string>& args, const std::vector<TOption>& known,
                          TOptionMark mark = TOptionMark::kDash);

}  // namespace ktw52data
