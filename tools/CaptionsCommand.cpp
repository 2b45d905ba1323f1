// ktw52-data captions: what a candidate set of word-button captions builds of
// a question set, for choosing the 56 captions. It reads the plain-text
// sources, so a candidate can be tried without packing it.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "Arguments.h"
#include "Commands.h"
#include "CoreContent.h"
#include "LineStore.h"
#include "QuizRules.h"
#include "SourceFile.h"

namespace ktw52data {
namespace {

// A plain-text source's lines, each cut to the characters a store gives
// back, which is all the quiz would get of it, so no line is held whole. A
// character that pack would refuse there makes it no text source: it throws
// TSourceProblem, naming the place, as pack does; so do a source that is not
// a regular file and a failed read (std::system_error).
std::vector<std::string> ReadSource(const std::string& file_name) {
  TSource source(file_name);
  std::vector<std::string> lines;
  std::string line;
  std::size_t column = 0;
  ReadLines(
      source,
      [&](char c) {
        ++column;
        const std::string unfit = UnfitCharacter(lines.empty(), static_cast<unsigned char>(c));
        if (!unfit.empty()) throw ProblemAt(source.Name(), lines.size() + 1, column, unfit);
        if (line.size() < scrambled::TLineStore::kMaxLineRead) line.push_back(c);
      },
      [&] {
        lines.push_back(std::move(line));
        line.clear();
        column = 0;
      });
  return lines;
}

// One question line and what it takes to build its answer.
struct TQuestion {
  std::size_t source_line;
  std::string code;
  std::set<std::string> words;    // the words only a word button enters
  std::set<std::string> lacking;  // those of them that no caption bears
  bool Built() const { return lacking.empty(); }
};

// count in tenths of a percent of total, as "12.3 %".
std::string Percent(std::size_t count, std::size_t total) {
  const std::size_t tenths = total == 0 ? 0 : count * 1000 / total;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " %";
}

class TSurvey {
 public:
  TSurvey(const std::vector<std::string>& question_lines, const std::vector<std::string>& captions)
      : captions_(captions.begin(),
                  captions.begin() + std::min(captions.size(), QuizRules::kWordButtonCount)) {
    for (std::size_t i = 0; i < question_lines.size(); ++i) {
      const QuizRules::TQuestionLine line = QuizRules::SplitQuestionLine(question_lines[i]);
      if (!line.has_separator) continue;
      TQuestion question{i + 1, std::string(line.question), {}, {}};
      for (const std::string& word : QuizRules::CaptionWordsOf(line.answer)) {
        question.words.insert(word);
        if (!captions_.contains(word)) question.lacking.insert(word);
      }
      questions_.push_back(std::move(question));
    }
    for (std::size_t remark = 0; remark < CoreRemarks().size(); ++remark) {
      std::vector<const TQuestion*> asking;
      for (const TQuestion& question : questions_) {
        if (IsCoreRemark(remark, question.code)) asking.push_back(&question);
      }
      core_.push_back(asking);
    }
  }

  void Report(std::ostream& out) const {
    ReportCoreRemarks(out);
    ReportQuestions(out);
    ReportCaptions(out);
    ReportTypedWords(out);
    ReportGroups(out);
  }

 private:
  // The question that asks a core remark with the fewest words to type.
  static const TQuestion* Easiest(const std::vector<const TQuestion*>& asking) {
    const auto easiest = std::min_element(asking.begin(), asking.end(), [](auto* a, auto* b) {
      return a->lacking.size() < b->lacking.size();
    });
    return easiest == asking.end() ? nullptr : *easiest;
  }

  bool CoreBuilt(std::size_t remark) const {
    const TQuestion* easiest = Easiest(core_[remark]);
    return easiest != nullptr && easiest->Built();
  }

  std::size_t CoreBuiltCount() const {
    std::size_t count = 0;
    for (std::size_t remark = 0; remark < core_.size(); ++remark) count += CoreBuilt(remark);
    return count;
  }

  void ReportCoreRemarks(std::ostream& out) const {
    out << "core remarks built: " << CoreBuiltCount() << " of " << core_.size() << '\n';
    for (std::size_t remark = 0; remark < core_.size(); ++remark) {
      const TQuestion* easiest = Easiest(core_[remark]);
      if (easiest == nullptr) {
        out << "  " << CoreRemarks()[remark].name << ": not asked\n";
      } else if (!easiest->Built()) {
        out << "  " << CoreRemarks()[remark].name << ": typed " << Joined(easiest->lacking) << '\n';
      }
    }
  }

  void ReportQuestions(std::ostream& out) const {
    const auto built = std::count_if(questions_.begin(), questions_.end(),
                                     [](const TQuestion& question) { return question.Built(); });
    out << "questions built: " << built << " of " << questions_.size() << " ("
        << Percent(built, questions_.size()) << ")\n";
    for (const TQuestion& question : questions_) {
      if (!question.Built()) {
        out << "  source line " << question.source_line << ", " << question.code << ": typed "
            << Joined(question.lacking) << '\n';
      }
    }
  }

  // What each caption builds, which is what dropping it would cost: the
  // cheapest first, so the captions that serve one rare item head the list.
  void ReportCaptions(std::ostream& out) const {
    std::vector<std::tuple<std::size_t, std::size_t, std::string>> uses;
    for (const std::string& caption : captions_) {
      std::size_t questions = 0;
      for (const TQuestion& question : questions_) {
        questions += question.Built() && question.words.contains(caption);
      }
      std::size_t remarks = 0;
      for (std::size_t remark = 0; remark < core_.size(); ++remark) {
        remarks += CoreBuilt(remark) && Easiest(core_[remark])->words.contains(caption);
      }
      uses.emplace_back(remarks, questions, caption);
    }
    std::sort(uses.begin(), uses.end());
    out << "captions by what they build (core remarks, questions), fewest first:\n";
    for (const auto& [remarks, questions, caption] : uses) {
      out << "  " << caption << ": " << remarks << ", " << questions << '\n';
    }
  }

  // What each missing word would build if it had a caption of its own, and
  // how many answers need it at all, for words that only pay in pairs.
  void ReportTypedWords(std::ostream& out) const {
    struct TGain {
      std::size_t remarks = 0;
      std::size_t questions = 0;
      std::size_t needing = 0;
    };
    std::map<std::string, TGain> gains;
    for (const TQuestion& question : questions_) {
      for (const std::string& word : question.lacking) {
        gains[word].questions += question.lacking.size() == 1;
        ++gains[word].needing;
      }
    }
    for (const auto& asking : core_) {
      const TQuestion* easiest = Easiest(asking);
      if (easiest != nullptr && easiest->lacking.size() == 1) {
        ++gains[*easiest->lacking.begin()].remarks;
      }
    }
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t, std::string>> order;
    for (const auto& [word, gain] : gains) {
      order.emplace_back(gain.remarks, gain.questions, gain.needing, word);
    }
    std::sort(order.rbegin(), order.rend());
    out << "typed words by what a caption of their own would build (core remarks, questions; "
           "questions that need it):\n";
    for (const auto& [remarks, questions, needing, word] : order) {
      out << "  " << word << ": " << remarks << ", " << questions << "; " << needing << '\n';
    }
  }

  void ReportGroups(std::ostream& out) const {
    out << "groups (questions, built, share of the set):\n";
    for (std::size_t group = 0; group < Groups().size(); ++group) {
      std::size_t count = 0;
      std::size_t built = 0;
      for (const TQuestion& question : questions_) {
        if (GroupOf(question.code) != group) continue;
        ++count;
        built += question.Built();
      }
      out << "  " << Groups()[group].name << ": " << count << ", " << built << ", "
          << Percent(count, questions_.size()) << '\n';
    }
    for (const TQuestion& question : questions_) {
      if (!GroupOf(question.code)) {
        out << "  no group: source line " << question.source_line << ", " << question.code << '\n';
      }
    }
  }

  std::set<std::string> captions_;
  std::vector<TQuestion> questions_;
  // For each core remark, the questions that ask it.
  std::vector<std::vector<const TQuestion*>> core_;
};

}  // namespace

int Captions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string usage = std::string("usage: ") + kCaptionsSynopsis + "\n";
  const TArguments parsed = ParseArguments(args, {});
  if (const auto answer = AnswerFirst(parsed, kCaptionsSynopsis, out, err)) return *answer;
  if (parsed.operands.size() != 2) {
    err << usage;
    return kExitError;
  }
  return RunReportingFailures(err, [&] {
    const std::vector<std::string> questions = ReadSource(parsed.operands[0]);
    const std::vector<std::string> captions = ReadSource(parsed.operands[1]);
    if (captions.size() != QuizRules::kWordButtonCount) {
      out << "note: " << captions.size() << " captions for " << QuizRules::kWordButtonCount
          << " buttons\n";
    }
    TSurvey(questions, captions).Report(out);
    FinishOutput(out);
    return kExitOk;
  });
}

}  // namespace ktw52data
