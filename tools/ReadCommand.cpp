// ktw52-data read: the remark reader for whoever reads real reports, one line
// per group, so a script can split what it prints. Reports stream through
// word by word and each group is printed as soon as it is read, so a line of
// any length costs no more memory than one group's look-ahead.
// SPDX-License-Identifier: MIT
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "BlockWriter.h"
#include "Commands.h"
#include "Remarks.h"
#include "ReportInput.h"

namespace ktw52data {
namespace {

// Prints each group as it is read: GROUP, TAB, READING, and with why a TAB
// and the rule behind its values; an empty line after each report, which
// hands the output on, so a reader of each report's lines gets them at once.
class TReportPrinter {
 public:
  TReportPrinter(std::ostream& out, bool why) : out_(out), why_(why) {}

  void Print(const Remarks::TGroup& group) {
    // Most groups are all printable already, and go out without a copy.
    if (IsShown(group.text)) {
      out_.Put(group.text);
    } else {
      out_.Put(Printable(group.text));
    }
    out_.Put('\t');
    out_.Put(group.reading);
    if (why_) {
      out_.Put('\t');
      out_.Put(group.why);
    }
    out_.Put('\n');
    all_read_ = all_read_ && group.reading != Remarks::kUnread;
  }

  void EndReport() {
    out_.Put('\n');
    out_.Flush();
  }

  // Whether every group printed so far was read.
  bool AllRead() const { return all_read_; }

 private:
  TBlockWriter out_;
  bool why_;
  bool all_read_ = true;
};

}  // namespace

int Read(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Only "--" marks an option, for report words such as "-RA" begin with a
  // dash, but none with two.
  const TArguments parsed = ParseArguments(args, {{"--why", false}}, TOptionMark::kDoubleDash);
  if (const auto answer = AnswerFirst(parsed, kReadSynopsis, out, err)) return *answer;
  const std::vector<std::string>& words = parsed.operands;
  return RunReportingFailures(err, [&] {
    TReportPrinter printer(out, parsed.Has("--why"));
    TReportInput input([&printer](const Remarks::TGroup& group) { printer.Print(group); });
    ReadReports(words, input, [&printer] { printer.EndReport(); });
    FinishOutput(out);
    return printer.AllRead() ? kExitOk : kExitProblem;
  });
}

}  // namespace ktw52data
