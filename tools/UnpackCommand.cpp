// ktw52-data unpack: the lines the reader gets from a scrambled line file,
// written out as the reader decodes them, a long line part by part, so that
// memory stays flat whatever the length of a line.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <iostream>
#include <string_view>

#include "Arguments.h"
#include "BlockWriter.h"
#include "CD81pvn.h"
#include "Commands.h"
#include "LoadedFile.h"

namespace ktw52data {
namespace {

// The characters of a JSON string of 8-bit text, each byte taken as the
// code point U+0000 to U+00FF and written in UTF-8.
void PutJsonChars(TBlockWriter& out, std::string_view text) {
  static constexpr const char* kHex = "0123456789abcdef";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out.Put('\\');
      out.Put(ch);
    } else if (c < 0x20 || c == 0x7F) {
      const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      out.Put(std::string_view(escape, sizeof escape));
    } else if (c < 0x80) {
      out.Put(ch);
    } else {
      out.Put(static_cast<char>(0xC0 | (c >> 6)));
      out.Put(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

void PutJsonString(TBlockWriter& out, std::string_view text) {
  out.Put('"');
  PutJsonChars(out, text);
  out.Put('"');
}

void PutJsonArray(TBlockWriter& out, const std::vector<std::string>& texts) {
  out.Put('[');
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out.Put(", ");
    PutJsonString(out, texts[i]);
  }
  out.Put(']');
}

// Each line as it comes, one per output line.
class TPlainLines final : public CD81pvn::TLineSink {
 public:
  explicit TPlainLines(TBlockWriter& out) : out_(out) {}
  void AddPart(std::string_view chars) override {
    out_.Put(chars);
    in_parts_ = true;
  }
  void Add(const std::string& line) override {
    out_.Put(line);
    out_.Put('\n');
    in_parts_ = false;
  }
  // After an error inside a long line, its start has gone out already; a
  // line end keeps the output to whole lines.
  void Finish() {
    if (in_parts_) out_.Put('\n');
  }

 private:
  TBlockWriter& out_;
  bool in_parts_ = false;
};

// One JSON document whose "lines" array is written as the lines come; what
// is known only at the end (status, error, messages) follows it.
class TJsonLines final : public CD81pvn::TLineSink {
 public:
  explicit TJsonLines(TBlockWriter& out) : out_(out) { out_.Put("{\"lines\": ["); }
  void AddPart(std::string_view chars) override {
    if (!in_parts_) Open();
    in_parts_ = true;
    PutJsonChars(out_, chars);
  }
  void Add(const std::string& line) override {
    if (!in_parts_) Open();
    in_parts_ = false;
    PutJsonChars(out_, line);
    out_.Put('"');
  }
  // After an error inside a long line the string of its start is closed,
  // so the document stays whole.
  void Finish(const TStreamedLoad& load) {
    if (in_parts_) out_.Put('"');
    out_.Put("], \"status\": ");
    out_.Put(std::to_string(load.status));
    out_.Put(", \"error\": ");
    if (load.error) {
      out_.Put("{\"code\": ");
      out_.Put(std::to_string(load.error->Code()));
      out_.Put(", \"message\": ");
      PutJsonString(out_, load.error->what());
      out_.Put('}');
    } else {
      out_.Put("null");
    }
    out_.Put(", \"messages\": ");
    PutJsonArray(out_, load.messages);
    out_.Put("}\n");
  }

 private:
  void Open() {
    if (lines_++ > 0) out_.Put(", ");
    out_.Put('"');
  }

  TBlockWriter& out_;
  std::size_t lines_ = 0;
  bool in_parts_ = false;
};

// "-" is standard input, which may be a pipe as well as a file.
TStreamedLoad Stream(const std::string& file_name, CD81pvn::TLineSink& sink) {
  return file_name == "-" ? StreamLineFile(STDIN_FILENO, sink) : StreamLineFile(file_name, sink);
}

// The final report on stderr: what the key set-up said, then the error or
// the status, which a JSON document holds instead; then the warning of a
// last line without its line end (a load that ended in an error has none).
void Report(const std::string& shown_name, const TStreamedLoad& load, bool json,
            std::ostream& err) {
  if (!json) {
    for (const std::string& message : load.messages) err << shown_name << ": " << message << '\n';
    if (load.error) {
      err << shown_name << ": " << IoErrorText(*load.error) << '\n';
    } else if (load.status != CD81pvn::kStatusClean) {
      err << shown_name << ": load status " << load.status << '\n';
    }
  }
  if (!load.last_line_ended) err << shown_name << ": warning: " << kCutShortWarning << '\n';
}

}  // namespace

int Unpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string usage = std::string("usage: ") + kUnpackSynopsis + "\n";
  const TArguments parsed = ParseArguments(args, {{"--json", false}});
  if (const auto answer = AnswerFirst(parsed, kUnpackSynopsis, out, err)) return *answer;
  if (parsed.operands.size() != 1) {
    err << usage;
    return kExitError;
  }
  const bool json = parsed.Has("--json");
  const std::string& file_name = parsed.operands[0];
  TStreamedLoad load;
  const int written = RunReportingFailures(err, [&] {
    TBlockWriter writer(out);
    if (json) {
      TJsonLines lines(writer);
      load = Stream(file_name, lines);
      lines.Finish(load);
    } else {
      TPlainLines lines(writer);
      load = Stream(file_name, lines);
      lines.Finish();
    }
    writer.Flush();
    FinishOutput(out);
    return kExitOk;
  });
  if (written != kExitOk) return written;
  Report(file_name == "-" ? "standard input" : QuotedName(file_name), load, json, err);
  if (load.error) return kExitError;
  return load.status == CD81pvn::kStatusClean ? kExitOk : kExitProblem;
}

}  // namespace ktw52data
