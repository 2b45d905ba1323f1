// ktw52-data guide: the player's guide, written from the remark reader's own
// kinds table, word tables and readings, so that what the guide says of an
// answer is what the reader, and so the quiz, expects.
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "BlockWriter.h"
#include "Commands.h"
#include "Remarks.h"
#include "SourceFile.h"
#include "Tables.h"

namespace ktw52data {
namespace {

// The guide is read in a terminal or a plain editor, of 80 columns at least.
constexpr std::size_t kGuideWidth = 79;

// A kind's row: its heading at the margin, the lines under it indented, and
// the lines that any of them runs on to indented further, so that the rows
// can be told apart at a glance, and by a program.
constexpr std::size_t kRowItemIndent = 2;
constexpr std::size_t kRowRunOnIndent = 4;

// The indent of the lines that a template's line at indent runs on to: as
// a row's are past its items.
constexpr std::size_t RunOn(std::size_t indent) {
  return indent + kRowRunOnIndent - kRowItemIndent;
}

// Of a template line only this much is held to tell a marker line; a longer
// line is prose, and passes through as it comes, so a line of any length
// costs no more.
constexpr std::size_t kMaxMarkerLine = 4096;

// Appends text as lines of at most kGuideWidth characters, broken at its
// blanks: the first after start, which stands as it is, the lines it runs on
// to at run_on_indent. A word too long for a line stands alone on one, as it
// is.
void AppendWrappedAfter(std::string& out, std::string line, std::string_view text,
                        std::size_t run_on_indent) {
  bool line_empty = line.find_first_not_of(' ') == std::string::npos;
  for (const std::string_view word : Remarks::Words(text)) {
    if (!line_empty && line.size() + 1 + word.size() > kGuideWidth) {
      out += line + '\n';
      line.assign(run_on_indent, ' ');
      line_empty = true;
    }
    if (!line_empty && !line.ends_with(' ')) line += ' ';
    line += word;
    line_empty = false;
  }
  out += line + '\n';
}

// The same, the first line at indent.
void AppendWrapped(std::string& out, std::string_view text, std::size_t indent,
                   std::size_t run_on_indent) {
  AppendWrappedAfter(out, std::string(indent, ' '), text, run_on_indent);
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

// The reader's word tables that a template's "@TABLE NAME@" line lists.
struct TNamedTable {
  std::string_view name;
  std::vector<Remarks::TTableEntry> (*entries)();
};
constexpr TNamedTable kTables[] = {
    {"intensities", Remarks::Intensities},
    {"descriptors", Remarks::Descriptors},
    {"precipitation", Remarks::Precipitation},
    {"obscurations", Remarks::Obscurations},
    {"other phenomena", Remarks::OtherPhenomena},
    {"compass points", Remarks::CompassPoints},
    {"runway sides", Remarks::RunwaySides},
    {"clouds", Remarks::Clouds},
    {"lightning frequencies", Remarks::LightningFrequencies},
    {"lightning types", Remarks::LightningTypes},
    {"tendency characteristics", Remarks::TendencyCharacteristics},
};

// The table whose weathers a "@TABLE NAME@" line lists as the reader reads
// them: each descriptor with each phenomenon it describes.
constexpr std::string_view kDescribedWeathersTable = "described weathers";

// A table's entry: "CODE: WORDS" when the code alone is a group that the
// reader reads as its words, so that the line is the code's answer, and
// "CODE  WORDS, NOTE" for a letter that is part of a group ("IC  in cloud"
// after LTG, where IC alone is ice crystals).
void AppendEntry(std::string& out, const Remarks::TTableEntry& entry, std::size_t indent) {
  const std::size_t run_on = RunOn(indent);
  const std::optional<Remarks::TGroup> alone = Remarks::ReadOneGroup(entry.code);
  if (entry.note.empty() && alone && alone->kind != nullptr && alone->reading == entry.words) {
    AppendExample(out, entry.code, entry.words, indent, run_on);
    return;
  }
  const std::string words = entry.note.empty() ? entry.words : entry.words + ", " + entry.note;
  AppendWrappedAfter(out, std::string(indent, ' ') + entry.code + "  ", words, run_on);
}

// The lines of a "@TABLE NAME@" line at indent; nothing when the reader has
// no such table.
std::optional<std::string> TableLines(std::string_view name, std::size_t indent) {
  std::string lines;
  const std::size_t run_on = RunOn(indent);
  if (name == kDescribedWeathersTable) {
    // The reader's rules decide which of them are weather.
    for (const std::string& code : Remarks::DescribedWeathers()) {
      const std::optional<Remarks::TGroup> group = Remarks::ReadOneGroup(code);
      if (group && group->kind != nullptr)
        AppendExample(lines, code, group->reading, indent, run_on);
    }
    return lines;
  }
  for (const TNamedTable& table : kTables) {
    if (table.name != name) continue;
    for (const Remarks::TTableEntry& entry : table.entries()) AppendEntry(lines, entry, indent);
    return lines;
  }
  return std::nullopt;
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
    std::string lines;
    if (const auto example = Argument(text, kGuideReadMarker)) {
      lines = ExampleLines(*example, indent);
    } else if (const auto kind = Argument(text, kGuideGroupsMarker)) {
      lines = GroupLines(*kind, indent);
    } else if (const auto table = Argument(text, kGuideTableMarker)) {
      lines = TableLinesOrProblem(*table, indent);
    } else {
      out_.Put(held_);
      return;
    }
    // The lines end with their line end, which the marker line's replaces.
    out_.Put(std::string_view(lines).substr(0, lines.empty() ? 0 : lines.size() - 1));
  }

  // What a marker line "MARKERARGUMENT@" names, if text is one.
  static std::optional<std::string_view> Argument(std::string_view text, std::string_view marker) {
    if (!text.starts_with(marker) || !text.ends_with('@') || text.size() <= marker.size() + 1) {
      return std::nullopt;
    }
    return text.substr(marker.size(), text.size() - marker.size() - 1);
  }

  void AddProblem(std::size_t indent, const std::string& problem) {
    problems_.push_back(source_name_ + ":" + std::to_string(line_) + ":" +
                        std::to_string(indent + 1) + ": " + problem);
  }

  std::string ExampleLines(std::string_view example, std::size_t indent) {
    const TExampleReading read = ReadExample(example, nullptr);
    if (!read.problem.empty()) {
      AddProblem(indent, "the example " + QuotedName(example) + " " + read.problem);
    }
    std::string lines;
    AppendExample(lines, example, read.reading, indent, RunOn(indent));
    return lines;
  }

  // Each group of the kind named that never changes, with its reading.
  std::string GroupLines(std::string_view name, std::size_t indent) {
    const Remarks::TKind* kind = Remarks::KindNamed(name);
    if (kind == nullptr || kind->fixed_groups == nullptr) {
      AddProblem(indent, "no kind " + QuotedText(name) + " whose groups never change");
      return held_ + '\n';
    }
    std::string lines;
    for (const std::string& code : kind->fixed_groups()) {
      const TExampleReading read = ReadExample(code, kind);
      if (!read.problem.empty())
        AddProblem(indent, "the group " + QuotedName(code) + " " + read.problem);
      AppendExample(lines, code, read.reading, indent, RunOn(indent));
    }
    return lines;
  }

  std::string TableLinesOrProblem(std::string_view name, std::size_t indent) {
    if (auto lines = TableLines(name, indent)) return std::move(*lines);
    AddProblem(indent, "no table " + QuotedText(name) + " of the reader");
    return held_ + '\n';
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
