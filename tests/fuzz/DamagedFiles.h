// Damaged copies of a data file, for the tests that hand them to a whole
// program (the data tool, the quiz), and what the reader itself makes of a
// file, so that each program can be held to the reader's own report.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "CD81pvn.h"
#include "LineFileWriter.h"
#include "LineStore.h"
#include "RuntimeErrors.h"

namespace damaged {

// One load of a file: its lines, its status word or its I/O error, the
// messages of the key set-up, in the order they came, and whether a load
// that got to the end found the last line's line end.
struct TReport {
  std::vector<std::string> lines;
  std::uint16_t status = 0;
  std::optional<int> error_code;
  std::vector<std::string> messages;
  bool last_line_ended = true;
};

inline TReport ReportOf(const std::string& path) {
  TReport report;
  CD81pvn::SetMessageSink([&report](const std::string& text) { report.messages.push_back(text); });
  scrambled::TStringLineStore store;
  CD81pvn::TStoreSink sink(store);
  try {
    report.last_line_ended = CD81pvn::ReadLineFile(path, sink, report.status).LastLineEnded;
  } catch (const scrambled::InOutError& error) {
    report.error_code = error.Code();
  }
  CD81pvn::SetMessageSink(nullptr);
  report.lines = store.Lines();
  return report;
}

struct TDamagedFile {
  const char* name;
  std::string bytes;
  // What the damage gives where it alone decides: the I/O error's code or the
  // status word. Bytes whose header runs on into random bytes state neither.
  std::optional<int> error_code;
  std::optional<std::uint16_t> status;
};

// The file that header and lines pack into, damaged in each way a copied or
// edited data file can be. lines needs at least one line.
inline std::vector<TDamagedFile> DamagedCopies(const std::string& header,
                                               const std::vector<std::string>& lines) {
  const auto pack = [&](ktw52data::TLineFileWriter writer) {
    for (const std::string& line : lines) writer.AddLine(line);
    return writer.Bytes();
  };
  const std::string clean = pack(ktw52data::TLineFileWriter(header));
  const std::string after_header = clean.substr(header.size() + 2);

  // A CR before a letter in the header drops both; the header reads the same.
  ktw52data::TLineFileWriter bad_header(
      header, {.seed = 52,
               .length_byte = {},
               .raw_header = header.substr(0, 1) + "\rx" + header.substr(1) + "\r\n"});
  ktw52data::TLineFileWriter bad_body(header);
  bad_body.AddChars(lines[0]);
  bad_body.AddLineEnd('x');
  for (std::size_t i = 1; i < lines.size(); ++i) bad_body.AddLine(lines[i]);

  std::mt19937 random(52);
  std::string noise(512, '\0');
  for (char& byte : noise) byte = static_cast<char>(random() & 0xFF);

  constexpr int kEnd = scrambled::kReadBeyondEndOfFile;
  return {
      {"an empty file", "", kEnd, {}},
      {"a file cut inside the header", header.substr(0, header.size() / 2), kEnd, {}},
      {"a file cut between the header's CR and LF", header + "\r", kEnd, {}},
      // The preamble is at least three bytes, so one byte of it is a cut.
      {"a file cut inside the preamble", clean.substr(0, header.size() + 3), kEnd, {}},
      // A line end is two records; without its last byte the LF record is
      // missing or short.
      {"a file cut inside its last line end", clean.substr(0, clean.size() - 1), kEnd, {}},
      {"a header without a line end, running into the preamble", header + after_header, {}, {}},
      {"a bad line end in the header", pack(bad_header), {}, CD81pvn::kStatusBadHeaderLineEnd},
      {"a bad line end in the body", bad_body.Bytes(), {}, CD81pvn::kStatusBadBodyLineEnd},
      {"random bytes", noise, {}, {}},
      {"random bytes after the header", header + "\r\n" + noise, {}, {}},
  };
}

}  // namespace damaged
