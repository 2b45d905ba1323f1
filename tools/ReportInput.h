// Reports as the commands that read them take them: the words of the
// arguments as one report, or each line of standard input as one, cut into
// words for the remark reader as the bytes come, so a line of any length
// costs no more than one group's look-ahead.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Remarks.h"

namespace ktw52data {

// Cuts a report given piece by piece into words and hands them to the remark
// reader, which hands on each group it reads. A word that lies whole in one
// piece goes to the reader as it stands; only one cut by a piece's end is
// gathered.
class TReportInput {
 public:
  explicit TReportInput(Remarks::TReportReader::TOnGroup on_group);
  TReportInput(const TReportInput&) = delete;
  TReportInput& operator=(const TReportInput&) = delete;

  // The report's next bytes; a space or a TAB ends a word.
  void Put(std::string_view bytes);

  // The report's end: reads what is left of it. A CR just before the end
  // belongs to the line end, not to the last word.
  void EndReport();

 private:
  void Take(std::string_view bytes);
  void Gather(std::string_view piece);
  void EndWord();

  Remarks::TReportReader reader_;
  std::string word_;
  // A CR waits for the next byte: only then is it known whether it ends the
  // line or stands inside it.
  bool cr_held_ = false;
};

// A group's text as the commands print it: a byte a terminal could take for
// a control code, or one above 126, shows as '?'.
std::string Printable(std::string_view text);

// Whether Printable(text) is text as it stands.
bool IsShown(std::string_view text);

// Gives input the reports of a command's report arguments (all of them one
// report, an argument holding one word or several), or when there are none,
// or just "-", each line of standard input; on_report_end runs after each.
// Throws std::system_error when standard input cannot be read.
void ReadReports(const std::vector<std::string>& words, TReportInput& input,
                 const std::function<void()>& on_report_end);

}  // namespace ktw52data
