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
    ThrowLastError("cannot write ", "standard output");
  }
  return all_read;
}

// Gathers the lines of standard input from its blocks. Of a word it keeps
// one byte more than the reader takes, enough to know that it is too long,
// so a line of one endless word costs no more than that.
class TReportLines {
 public:
  explicit TReportLines(std::ostream& out) : out_(out) {}

  void Feed(std::string_view bytes) {
    for (const char c : bytes) {
      if (c == '\n') {
        EndLine();
        continue;
      }
      started_ = true;
      const bool separator = c == ' ' || c == '\t';
      word_length_ = separator ? 0 : word_length_ + 1;
      if (word_length_ <= Remarks::kMaxWordLength + 1) line_ += c;
    }
  }

  // The last line, when it has no line end.
  void Finish() {
    if (started_) EndLine();
  }

  bool AllRead() const { return all_read_; }

 private:
  void EndLine() {
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    all_read_ = PrintReport(line_, out_) && all_read_;
    line_.clear();
    word_length_ = 0;
    started_ = false;
  }

  std::ostream& out_;
  std::string line_;
  std::size_t word_length_ = 0;
  bool started_ = false;
  bool all_read_ = true;
};

bool ReadStandardInput(std::ostream& out) {
  TSource source{std::string(kStandardStream)};
  TReportLines lines(out);
  for (std::string_view block = source.Next(); !block.empty(); block = source.Next()) {
    lines.Feed(block);
  }
  lines.Finish();
  return lines.AllRead();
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
    if (!out.flush()) ThrowLastError("cannot write ", "standard output");
    return all_read ? kExitOk : kExitProblem;
  } catch (const std::system_error& failure) {
    err << "ktw52-data: " << failure.what() << " (error " << failure.code().value() << ")\n";
    return kExitError;
  }
}

}  // namespace ktw52data
