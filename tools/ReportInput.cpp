// Reports byte by byte into the remark reader.
// SPDX-License-Identifier: MIT
#include "ReportInput.h"

#include <utility>

#include "SourceFile.h"

namespace ktw52data {

TReportInput::TReportInput(Remarks::TReportReader::TOnGroup on_group)
    : reader_(std::move(on_group)) {}

void TReportInput::Put(char c) {
  if (cr_held_) {
    cr_held_ = false;
    Take('\r');
  }
  if (c == '\r') {
    cr_held_ = true;
  } else {
    Take(c);
  }
}

// Of a word it keeps one byte more than the reader takes, enough for the
// reader to know that it is too long, so one endless word costs no more.
void TReportInput::Take(char c) {
  if (c == ' ' || c == '\t') {
    EndWord();
  } else if (word_.size() <= Remarks::kMaxWordLength) {
    word_ += c;
  }
}

void TReportInput::EndWord() {
  if (word_.empty()) return;
  reader_.Add(word_);
  word_.clear();
}

void TReportInput::EndReport() {
  cr_held_ = false;
  EndWord();
  reader_.End();
}

std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) c = '?';
  }
  return shown;
}

void ReadReports(const std::vector<std::string>& words, TReportInput& input,
                 const std::function<void()>& on_report_end) {
  const auto end_report = [&] {
    input.EndReport();
    on_report_end();
  };
  if (words.empty() || (words.size() == 1 && words[0] == kStandardStream)) {
    TSource source{std::string(kStandardStream)};
    ReadLines(
        source, [&input](char c) { input.Put(c); }, end_report);
    return;
  }
  for (const std::string& word : words) {
    for (const char c : word) input.Put(c);
    input.Put(' ');
  }
  end_report();
}

}  // namespace ktw52data
