// ktw52-data read: the remark reader for whoever reads real reports, one line
// per group, so a script can split what it prints.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "Commands.h"
#include "Remarks.h"

namespace ktw52data {
namespace {

// A group's text as printed: bytes a terminal could take for control codes
// show as '?'.
std::string Printable(std::string text) {
  for (char& c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) c = '?';
  }
  return text;
}

// Prints one report's groups and the empty line after them; true when every
// group was read.
bool PrintReport(std::string_view report, std::ostream& out) {
  bool all_read = true;
  for (const Remarks::TGroup& group : Remarks::Read(report)) {
    out << Printable(group.text) << '\t' << group.reading << '\n';
    all_read = all_read && group.reading != Remarks::kUnread;
  }
  out << '\n';
  return all_read;
}

}  // namespace

int Read(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
         std::ostream& err) {
  bool all_read = true;
  if (args.empty() || (args.size() == 1 && args[0] == "-")) {
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      all_read = PrintReport(line, out) && all_read;
    }
    if (in.bad()) {
      err << "ktw52-data read: cannot read standard input\n";
      return kExitError;
    }
  } else {
    std::string report;
    for (const std::string& arg : args) report += arg + ' ';
    all_read = PrintReport(report, out);
  }
  if (!out.flush()) {
    err << "ktw52-data read: cannot write the readings to standard output\n";
    return kExitError;
  }
  return all_read ? kExitOk : kExitLoadStatus;
}

}  // namespace ktw52data
