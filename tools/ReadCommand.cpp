// ktw52-data read: the remark reader for whoever reads real reports, one line
// per group, so a script can split what it prints.
// SPDX-License-Identifier: MIT
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "Commands.h"
#include "Remarks.h"
#include "ReplacingFile.h"
#include "SourceFile.h"

namespace ktw52data {
namespace {

// Appends a group's text as printed: bytes a terminal could take for
// control codes show as '?'.
void AppendPrintable(std::string& out, std::string_view text) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    out += code < 32 || code > 126 ? '?' : c;
  }
}

// Prints one report's groups and the empty line after them, in one write;
// true when every group was read.
bool PrintReport(std::string_view report, std::ostream& out) {
  bool all_read = true;
  std::string lines;
  Remarks::ReadEach(report, [&](const Remarks::TGroup& group) {
    AppendPrintable(lines, group.text);
    lines += '\t';
    lines += group.reading;
    lines += '\n';
    all_read = all_read && group.reading != Remarks::kUnread;
  });
  lines += '\n';
  if (!out.write(lines.data(), static_cast<std::streamsize>(lines.size()))) {
    ThrowLastError("cannot write ", kStandardOutputName);
  }
  return all_read;
}

// Each line of standard input is a report. Of a word it keeps one byte more
// than the reader takes, enough to know that it is too long, so a line of
// one endless word costs no more than that.
bool ReadStandardInput(std::ostream& out) {
  TSource source{std::string(kStandardStream)};
  std::string line;
  std::size_t word_length = 0;
  bool all_read = true;
  ReadLines(
      source,
      [&](char c) {
        word_length = c == ' ' || c == '\t' ? 0 : word_length + 1;
        if (word_length <= Remarks::kMaxWordLength + 1) line += c;
      },
      [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        all_read = PrintReport(line, out) && all_read;
        line.clear();
        word_length = 0;
      });
  return all_read;
}

}  // namespace

int Read(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    bool all_read = true;
    if (args.empty() || (args.size() == 1 && args[0] == kStandardStream)) {
      all_read = ReadStandardInput(out);
    } else {
      std::string report;
      for (const std::string& arg : args) report += arg + ' ';
      all_read = PrintReport(report, out);
    }
    FinishOutput(out);
    return all_read ? kExitOk : kExitProblem;
  } catch (const std::system_error& failure) {
    return ReportFailure(failure, err);
  }
}

}  // namespace ktw52data
