// ktw52-data guide: the player's guide, written from the remark reader's own
// kinds table and readings, so that what the guide says of an answer is what
// the reader, and so the quiz, expects.
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "BlockWriter.h"
#include "Commands.h"
#include "Remarks.h"
#include "SourceFile.h"

namespace ktw52data {
namespace {

// The guide is read in a terminal or a plain editor, of 80 columns at least.
constexpr std::size_t kGuideWidth = 79;

// A kind's row: its heading at the margin, the lines under it indented, and
// the lines that any of them runs on to indented further, so that the rows
// can be told apart at a glance, and by a program.
constexpr std::size_t kRowItemIndent = 2;
constexpr std::size_t kRowRunOnIndent = 4;

// Of a template line only this much is held to tell a marker line; a longer
// line is prose, and passes through as it comes, so a line of any length
// costs no more.
constexpr std::size_t kMaxMarkerLine = 4096;

// Appends text as lines of at most kGuideWidth characters, broken at its
// blanks: the first at indent, the lines it runs on to at run_on_indent. A
// word too long for a line stands alone on one, as it is.
void AppendWrapped(std::string& out, std::string_view text, std::size_t indent,
                   std::size_t run_on_indent) {
  std::string line(indent, ' ');
  bool line_empty = true;
  for (const std::string_view word : Remarks::Words(text)) {
    if (!line_empty && line.size() + 1 + word.size() > kGuideWidth) {
      out += line + '\n';
      line.assign(run_on_indent, ' ');
      line_empty = true;
    }
    if (!line_empty) line += ' ';
    line += word;
    line_empty = false;
  }
  out += line + '\n';
}

// A worked example's reading: the readings of its groups, which should be
// one, read as the kind it stands for when there is one. Otherwise problem
// says what is wrong with it.
struct TExampleReading {
  std::string reading;
  std::string problem;
};

TExampleReading ReadExample(std::string_view example, const Remarks::TKind* kind) {
  const std::vector<Remarks::TGroup> groups = Remarks::Read(example);
  TExampleReading read;
  for (const Remarks::TGroup& group : groups) {
    read.reading += (read.reading.empty() ? "" : " ") + group.reading;
  }
  if (groups.size() != 1) {
    read.problem = "reads as " + std::to_string(groups.size()) + " groups, not one";
  } else if (groups[0].kind == nullptr) {
    read.problem = "is not read";
  } else if (kind != nullptr && groups[0].kind != kind) {
    read.problem = "reads as a group of the kind '" + std::string(groups[0].kind->name) + "'";
  }
  return read;
}

// The line of a worked example: "SLP982: sea level pressure 998.2
// hectopascals", at indent, running on at run_on_indent.
void AppendExample(std::string& out, std::string_view example, std::string_view reading,
                   std::size_t indent, std::size_t run_on_indent) {
  AppendWrapped(out, std::string(example) + ": " + std::string(reading), indent, run_on_indent);
}

// Every kind's row, in the order the reader tries them, an empty line
// between rows. Each example that does not read as a group of its kind adds
// a line to problems, as the row then shows the player something else.
std::string KindRows(std::vector<std::string>& problems) {
  std::string rows;
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    if (!rows.empty()) rows += '\n';
    std::string heading(kind.name);
    if (!kind.code_book.empty()) heading += " (" + std::string(kind.code_book) + ")";
    AppendWrapped(rows, heading, 0, kRowRunOnIndent);
    AppendWrapped(rows, kind.construction, kRowItemIndent, kRowRunOnIndent);
    const TExampleReading read = ReadExample(kind.example, &kind);
    AppendExample(rows, kind.example, read.reading, kRowItemIndent, kRowRunOnIndent);
    if (!read.problem.empty()) {
      problems.push_back("the example of the kind '" + std::string(kind.name) + "', " +
                         std::string(kind.example) + ", " + read.problem);
    }
  }
  return rows;
}

// The template's lines, each written out once it is known not to be a marker
// line, and each marker line replaced by what it stands for. A second
// "@KINDS@" line throws TSourceProblem, naming its place.
class TTemplateFiller {
 public:
  TTemplateFiller(const std::string& source_name, std::string_view rows, TBlockWriter& out,
                  std::vector<std::string>& problems)
      : source_name_(source_name), rows_(rows), out_(out), problems_(problems) {}

  void Byte(char c) {
    if (passing_) {
      out_.Put(c);
      return;
    }
    held_ += c;
    if (held_.size() > kMaxMarkerLine) {
      out_.Put(held_);
      held_.clear();
      passing_ = true;
    }
  }

  void LineEnd() {
    ++line_;
    if (!passing_) PutHeld();
    out_.Put('\n');
    held_.clear();
    passing_ = false;
  }

  std::size_t KindsMarkers() const { return kinds_markers_; }

 private:
  void PutHeld() {
    if (held_ == kGuideKindsMarker) {
      if (++kinds_markers_ > 1) {
        throw ProblemAt(
            source_name_, line_, 1,
            std::string("a second ") + kGuideKindsMarker + " line; the rows go in once");
      }
      // The rows end with their line end, which the marker line's replaces.
      out_.Put(rows_.substr(0, rows_.size() - 1));
      return;
    }
    const std::size_t indent = held_.find_first_not_of(' ');
    const std::string_view text =
        indent == std::string::npos ? std::string_view() : std::string_view(held_).substr(indent);
    const std::string_view read_marker = kGuideReadMarker;
    if (!text.starts_with(read_marker) || !text.ends_with('@') ||
        text.size() <= read_marker.size() + 1) {
      out_.Put(held_);
      return;
    }
    const std::string_view example =
        text.substr(read_marker.size(), text.size() - read_marker.size() - 1);
    const TExampleReading read = ReadExample(example, nullptr);
    if (!read.problem.empty()) {
      problems_.push_back(source_name_ + ":" + std::to_string(line_) + ":" +
                          std::to_string(indent + 1) + ": the example " + QuotedName(example) +
                          " " + read.problem);
    }
    // The lines it runs on to are indented as a row's are past its items.
    std::string lines;
    AppendExample(lines, example, read.reading, indent, indent + kRowRunOnIndent - kRowItemIndent);
    out_.Put(std::string_view(lines).substr(0, lines.size() - 1));
  }

  const std::string& source_name_;
  std::string_view rows_;
  TBlockWriter& out_;
  std::vector<std::string>& problems_;
  std::string held_;
  bool passing_ = false;
  std::size_t line_ = 0;
  std::size_t kinds_markers_ = 0;
};

// Writes the template filled in; throws TSourceProblem for a template that
// has no "@KINDS@" line, or more than one.
void FillTemplate(const std::string& name, std::string_view rows, TBlockWriter& out,
                  std::vector<std::string>& problems) {
  TSource source(name);
  TTemplateFiller filler(source.Name(), rows, out, problems);
  ReadLines(
      source, [&](char c) { filler.Byte(c); }, [&] { filler.LineEnd(); });
  if (filler.KindsMarkers() == 0) {
    throw TSourceProblem(source.Name() + ": no line " + kGuideKindsMarker +
                         ", where the kinds' rows go");
  }
}

}  // namespace

int Guide(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string usage = std::string("usage: ") + kGuideSynopsis + "\n";
  const TArguments parsed = ParseArguments(args, {});
  if (const auto answer = AnswerFirst(parsed, kGuideSynopsis, out, err)) return *answer;
  if (parsed.operands.size() > 1) {
    err << usage;
    return kExitError;
  }
  std::vector<std::string> problems;
  const int written = RunReportingFailures(err, [&] {
    const std::string rows = KindRows(problems);
    TBlockWriter writer(out);
    if (parsed.operands.empty()) {
      writer.Put(rows);
    } else {
      FillTemplate(parsed.operands[0], rows, writer, problems);
    }
    writer.Flush();
    FinishOutput(out);
    return kExitOk;
  });
  if (written != kExitOk) return written;
  for (const std::string& problem : problems) err << "ktw52-data guide: " << problem << '\n';
  return problems.empty() ? kExitOk : kExitProblem;
}

}  // namespace ktw52data
