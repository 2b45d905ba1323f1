// Reports byte by byte into the remark reader.
// SPDX-License-Identifier: MIT
#include "ReportInput.h"

#include <algorithm>
#include <utility>

#include "SourceFile.h"

namespace ktw52data {

TReportInput::TReportInput(Remarks::TReportReader::TOnGroup on_group)
    : reader_(std::move(on_group)) {}

void TReportInput::Put(std::string_view bytes) {
  if (bytes.empty()) return;
  if (cr_held_) {
    cr_held_ = false;
    Take("\r");
  }
  if (bytes.back() == '\r') {
    cr_held_ = true;
    bytes.remove_suffix(1);
  }
  Take(bytes);
}

namespace {

// The first space or TAB of bytes, or their end. Every other byte, a control
// code too, belongs to a word; nearly all of them lie above the space, so
// one comparison passes each.
std::string_view::iterator WordEnd(std::string_view bytes) {
  return std::find_if(bytes.begin(), bytes.end(), [](char c) {
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t');
  });
}

bool IsShownByte(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 32 && code <= 126;
}

}  // namespace

void TReportInput::Take(std::string_view bytes) {
  for (;;) {
    const auto separator = WordEnd(bytes);
    const std::string_view piece(bytes.begin(), separator);
    if (separator == bytes.end()) {
      Gather(piece);
      return;
    }
    if (word_.empty()) {
      if (!piece.empty()) reader_.Add(piece.substr(0, Remarks::kMaxWordLength + 1));
    } else {
      Gather(piece);
      EndWord();
    }
    bytes.remove_prefix(piece.size() + 1);
  }
}

// Of a word it keeps one byte more than the reader takes, enough for the
// reader to know that it is too long, so one endless word costs no more.
void TReportInput::Gather(std::string_view piece) {
  const std::size_t room = Remarks::kMaxWordLength + 1 - word_.size();
  word_ += piece.substr(0, room);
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
    if (!IsShownByte(c)) c = '?';
  }
  return shown;
}

bool IsShown(std::string_view text) { return std::all_of(text.begin(), text.end(), IsShownByte); }

void ReadReports(const std::vector<std::string>& words, TReportInput& input,
                 const std::function<void()>& on_report_end) {
  const auto end_report = [&] {
    input.EndReport();
    on_report_end();
  };
  if (words.empty() || (words.size() == 1 && words[0] == kStandardStream)) {
    TSource source{std::string(kStandardStream)};
    ReadLinePieces(
        source, [&input](std::string_view piece) { input.Put(piece); }, end_report);
    return;
  }
  for (const std::string& word : words) {
    input.Put(word);
    input.Put(" ");
  }
  end_report();
}

}  // namespace ktw52data
