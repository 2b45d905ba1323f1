// ktw52-data: packs and reads the quiz's scrambled data files, for whoever
// writes the quiz content. The quiz itself only reads them.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

using TCommand = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

const std::map<std::string, TCommand> kCommands = {
    {"pack", ktw52data::Pack},
    {"unpack", ktw52data::Unpack},
    {"check", ktw52data::Check},
    {"captions", ktw52data::Captions},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto command = args.empty() ? kCommands.end() : kCommands.find(args[0]);
  if (command == kCommands.end()) {
    std::cerr << "usage: ktw52-data pack SOURCE.txt OUT.bin [--seed N]\n"
                 "       ktw52-data unpack [--json] FILE\n"
                 "       ktw52-data check QUESTIONS.bin BUTTONS.bin\n"
                 "       ktw52-data captions QUESTIONS.txt CAPTIONS.txt\n";
    return ktw52data::kExitError;
  }
  return command->second({args.begin() + 1, args.end()}, std::cout, std::cerr);
}
