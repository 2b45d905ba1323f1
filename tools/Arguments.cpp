// The command line of a ktw52-data command, taken apart GNU style.
// SPDX-License-Identifier: MIT
#include "Arguments.h"

#include <algorithm>

namespace ktw52data {

TArguments ParseArguments(const std::vector<std::string>& args, const std::vector<TOption>& known,
                          TOptionMark mark) {
  const std::string_view start = mark == TOptionMark::kDoubleDash ? "--" : "-";
  TArguments parsed;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || arg.size() < 2 || !arg.starts_with(start)) {
      parsed.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const auto option = std::find_if(known.begin(), known.end(),
                                     [name](const TOption& o) { return o.name == name; });
    // A problem stops the parse, so the command writes nothing.
    if (option == known.end()) {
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
      if (i + 1 == args.size()) {
        parsed.problem = "option '" + std::string(name) + "' needs a value";
        return parsed;
      }
      value = args[++i];
    }
    parsed.options.insert_or_assign(std::string(name), value);
  }
  return parsed;
}

}  // namespace ktw52data
