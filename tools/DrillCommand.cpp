// ktw52-data drill: question sources made by the remark reader, with fresh
// values drawn in the shares of real reports, or from a learner's own
// reports, ready for pack.
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Commands.h"
#include "QuestionSets.h"
#include "QuizRules.h"
#include "ReportInput.h"
#include "RuntimeErrors.h"

namespace ktw52data {
namespace {

const std::string kUsage = std::string("usage: ") + kDrillSynopsis + "\n";

// The fewest bytes a line drill writes takes packed: its shortest lines are
// 7 characters (FEW\few), each a record of a byte at least, and the line end
// two records more. A set of more lines than the largest data file the quiz
// reads holds of them cannot fit: refused before a line is drawn.
constexpr std::uint64_t kShortestPackedLine = 7 + 2;
constexpr std::uint64_t kMostLines = scrambled::kMaxDataFileBytes / kShortestPackedLine;

std::string BoundText() { return std::to_string(scrambled::kMaxDataFileBytes >> 20) + " MiB"; }

std::optional<std::uint64_t> Number(const std::string& text) {
  if (text.empty() || text.size() > 19 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(text);
}

int Generate(const TArguments& parsed, std::ostream& out, std::ostream& err) {
  const auto count = Number(parsed.options.at("--generate"));
  if (!count || *count == 0) {
    err << "ktw52-data: --generate needs a number of lines, 1 or more\n" << kUsage;
    return kExitError;
  }
  if (*count < 2) {
    err << "ktw52-data drill: a set of 1 line cannot be packed: a set is its header line and at "
           "least one question after it, so --generate needs 2 lines or more\n";
    return kExitProblem;
  }
  if (*count > kMostLines) {
    err << "ktw52-data: --generate " << *count << ": a set of more than " << kMostLines
        << " lines cannot fit in the " << BoundText() << " the quiz reads\n"
        << kUsage;
    return kExitError;
  }
  std::uint64_t seed = std::random_device{}();
  if (parsed.Has("--seed")) {
    const auto given = Number(parsed.options.at("--seed"));
    if (!given) {
      err << "ktw52-data: --seed needs a number\n" << kUsage;
      return kExitError;
    }
    seed = *given;
  }
  const auto source = GenerateSet(*count, seed, scrambled::kMaxDataFileBytes);
  if (!source) {
    err << "ktw52-data drill: a set of " << *count << " lines would pack past the " << BoundText()
        << " the quiz reads\n";
    return kExitProblem;
  }
  out << *source;
  FinishOutput(out);
  return kExitOk;
}

// The questions of a learner's reports: one for each different group the
// reader reads whose code fits the question label, in the order met.
// Whether its answer fits beside the index is known only with the set's
// size, at the end. What is kept stays within the largest set the quiz
// reads; a group left out is told each time it comes, so nothing of it is
// kept.
class TReportQuestions {
 public:
  explicit TReportQuestions(std::ostream& err) : err_(err) {}

  void Take(const Remarks::TGroup& group) {
    if (codes_.contains(group.text)) return;
    if (const auto reason = CodeLeftOutBecause(group)) return LeaveOut(group.text, *reason);
    const std::uint64_t bytes = group.text.size() + group.reading.size() + kBytesPerQuestion;
    if (bytes_ + bytes > scrambled::kMaxDataFileBytes) {
      return LeaveOut(group.text, "the set is full: the quiz reads " + BoundText() + " at most");
    }
    bytes_ += bytes;
    questions_.push_back({&*codes_.insert(group.text).first, group.reading});
  }

  // Leaves out the questions whose answers do not fit beside the index of
  // the set; how many are left.
  std::size_t KeepFitting() {
    const std::size_t line_count = questions_.size();
    std::erase_if(questions_, [&](const TQuestion& question) {
      const auto reason = AnswerLeftOutBecause(GroupOf(question), line_count);
      if (reason) LeaveOut(*question.code, *reason);
      return reason.has_value();
    });
    return questions_.size();
  }

  const std::string& FirstCode() const { return *questions_.front().code; }

  void Write(std::ostream& out) const {
    for (const TQuestion& question : questions_) out << QuestionLine(GroupOf(question)) << '\n';
  }

 private:
  // A kept question: its code, held once in codes_, and its reading.
  struct TQuestion {
    const std::string* code;
    std::string reading;
  };
  // What a question costs beside its text: the strings, the set's node and
  // the question's record.
  static constexpr std::uint64_t kBytesPerQuestion = 128;

  static Remarks::TGroup GroupOf(const TQuestion& question) {
    return {*question.code, question.reading, {}, nullptr};
  }

  void LeaveOut(const std::string& code, const std::string& reason) {
    err_ << "ktw52-data drill: " << QuotedText(code) << ": left out: " << reason << '\n';
  }

  std::ostream& err_;
  std::set<std::string> codes_;
  std::vector<TQuestion> questions_;
  std::uint64_t bytes_ = 0;
};

int FromReports(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  TReportQuestions questions(err);
  TReportInput input([&questions](const Remarks::TGroup& group) { questions.Take(group); });
  ReadReports(words, input, [] {});
  const std::size_t count = questions.KeepFitting();
  if (count == 0) {
    err << "ktw52-data drill: no group of the reports makes a question\n";
    return kExitProblem;
  }
  // The first line of a set is its header, which the quiz asks as it asks
  // the others, and a data file needs a line after it.
  if (count == 1) {
    err << "ktw52-data drill: only one group of the reports makes a question ("
        << QuotedText(questions.FirstCode())
        << "), and a set needs two: its first line is the header, and the file needs a "
           "question after it\n";
    return kExitProblem;
  }
  questions.Write(out);
  FinishOutput(out);
  return kExitOk;
}

}  // namespace

int Drill(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // As for read, only "--" marks an option: report words may begin with one
  // dash, never with two.
  const TArguments parsed =
      ParseArguments(args, {{"--generate", true}, {"--seed", true}}, TOptionMark::kDoubleDash);
  if (const auto answer = AnswerFirst(parsed, kDrillSynopsis, out, err)) return *answer;
  const bool generate = parsed.Has("--generate");
  if ((generate && !parsed.operands.empty()) || (!generate && parsed.Has("--seed"))) {
    err << "ktw52-data: --generate takes no reports, and --seed goes with it\n" << kUsage;
    return kExitError;
  }
  return RunReportingFailures(err, [&] {
    return generate ? Generate(parsed, out, err) : FromReports(parsed.operands, out, err);
  });
}

}  // namespace ktw52data
