// ktw52-data captions: what a candidate set of word-button captions builds of
// a question set, for choosing the 56 captions. It reads the plain-text
// sources, so a candidate can be tried without packing it. A source is held
// as its text alone, never as a record per line: what the report lists line
// by line is worked out again from the text as it is written.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdint>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Arguments.h"
#include "Commands.h"
#include "CoreContent.h"
#include "DistinctStrings.h"
#include "LineStore.h"
#include "QuizRules.h"
#include "RuntimeErrors.h"
#include "SourceFile.h"

namespace ktw52data {
namespace {

// A source past the largest data file the quiz reads cannot become one:
// packing adds to every line. It is refused before a byte of it is read, or
// for a pipe as soon as it passes the bound, so a huge one costs nothing.
constexpr std::uint64_t kMaxSourceBytes = scrambled::kMaxDataFileBytes;

TSourceProblem TooLarge(const TSource& source) {
  return TSourceProblem("ktw52-data: cannot read " + source.Name() + ": larger than " +
                        std::to_string(kMaxSourceBytes >> 20) +
                        " MiB, the largest data file the quiz reads");
}

// A plain-text source's lines, each cut to the characters a store gives
// back, which is all the quiz would get of it, so no line is held whole:
// each goes to on_line as it ends. A character that pack would refuse there
// makes it no text source: it throws TSourceProblem, naming the place, as
// pack does; so do a source that is not a regular file and one past
// kMaxSourceBytes, and a failed read throws std::system_error. Gives the
// number of lines.
template <typename TOnLine>
std::size_t ReadSource(TSource& source, TOnLine on_line) {
  if (source.Size().value_or(0) > kMaxSourceBytes) throw TooLarge(source);
  std::size_t lines = 0;
  std::string line;
  std::size_t column = 0;
  ReadLines(
      source,
      [&](char c) {
        if (source.BytesRead() > kMaxSourceBytes) throw TooLarge(source);
        ++column;
        const std::string unfit = UnfitCharacter(lines == 0, static_cast<unsigned char>(c));
        if (!unfit.empty()) throw ProblemAt(source.Name(), lines + 1, column, unfit);
        if (line.size() < scrambled::TLineStore::kMaxLineRead) line.push_back(c);
      },
      [&] {
        if (source.BytesRead() > kMaxSourceBytes) throw TooLarge(source);
        on_line(line);
        ++lines;
        line.clear();
        column = 0;
      });
  return lines;
}

// The question source as held: its lines as the quiz would get them, each
// ended by a LF, which no line holds, in blocks that a line never crosses,
// so the text grows without a copy of what it holds.
class TQuestionText {
 public:
  void Add(const std::string& line) {
    if (blocks_.empty() || blocks_.back().size() + line.size() + 1 > blocks_.back().capacity()) {
      blocks_.emplace_back().reserve(std::max(kBlockSize, line.size() + 1));
    }
    blocks_.back() += line;
    blocks_.back() += '\n';
  }

  // on_question(source_line, code, answer) for each line with a separator,
  // in order; source lines count from 1.
  template <typename TOnQuestion>
  void ForEachQuestion(TOnQuestion on_question) const {
    std::size_t source_line = 0;
    for (const std::string& block : blocks_) {
      for (std::string_view rest = block; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const QuizRules::TQuestionLine line = QuizRules::SplitQuestionLine(rest.substr(0, end));
        ++source_line;
        if (line.has_separator) on_question(source_line, line.question, line.answer);
        rest.remove_prefix(end + 1);
      }
    }
  }

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;
  std::vector<std::string> blocks_;
};

// What building an answer takes: the words only a word button enters, and
// those of them that no caption bears, each once, in word order.
struct TWords {
  std::vector<std::string> words;
  std::vector<std::string> lacking;
  bool Built() const { return lacking.empty(); }
};

// count in tenths of a percent of total, as "12.3 %".
std::string Percent(std::size_t count, std::size_t total) {
  const std::size_t tenths = total == 0 ? 0 : count * 1000 / total;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " %";
}

// Goes through the questions once, adding up what the report gives of all
// of them; the lines it lists one by one it finds again in the text. It
// keeps a byte for each question, the words of the question that builds
// each core remark best, and each word some answer types, once.
class TSurvey {
 public:
  TSurvey(const TQuestionText& questions, const std::vector<std::string>& captions)
      : questions_(questions),
        captions_(captions.begin(),
                  captions.begin() + std::min(captions.size(), QuizRules::kWordButtonCount)),
        easiest_(CoreRemarks().size()),
        groups_(Groups().size()) {
    questions_.ForEachQuestion([this](std::size_t, std::string_view code, std::string_view answer) {
      Count(code, WordsOf(answer));
    });
  }

  void Report(std::ostream& out) const {
    ReportCoreRemarks(out);
    ReportQuestions(out);
    ReportCaptions(out);
    ReportTypedWords(out);
    ReportGroups(out);
  }

 private:
  // A question's byte: its group (kNoGroup for none) and whether it is built.
  static constexpr std::uint8_t kNoGroup = 0x7F;
  static constexpr std::uint8_t kBuiltBit = 0x80;

  struct TGroupCount {
    std::size_t questions = 0;
    std::size_t built = 0;
  };
  // What a typed word would build with a caption of its own: the questions
  // it is the only lacking word of, and how many answers need it at all.
  struct TGain {
    std::uint32_t questions = 0;
    std::uint32_t needing = 0;
  };

  TWords WordsOf(std::string_view answer) const {
    TWords words;
    words.words = QuizRules::CaptionWordsOf(answer);
    std::sort(words.words.begin(), words.words.end());
    words.words.erase(std::unique(words.words.begin(), words.words.end()), words.words.end());
    for (const std::string& word : words.words) {
      if (!captions_.contains(word)) words.lacking.push_back(word);
    }
    return words;
  }

  void Count(std::string_view code, TWords words) {
    const Remarks::TKind* kind = KindOf(code);
    const std::optional<std::size_t> group = GroupOfKind(kind);
    marks_.push_back(
        static_cast<std::uint8_t>((group ? *group : kNoGroup) | (words.Built() ? kBuiltBit : 0)));
    if (group) {
      ++groups_[*group].questions;
      groups_[*group].built += words.Built();
    }
    built_ += words.Built();
    if (words.Built()) {
      for (const std::string& word : words.words) ++caption_questions_[word];
    }
    for (const std::string& word : words.lacking) {
      const auto [number, is_new] = typed_words_.Insert(word);
      if (is_new) gains_.emplace_back();
      gains_[number].questions += words.lacking.size() == 1;
      ++gains_[number].needing;
    }
    // Of the questions that ask a core remark, the first with the fewest
    // words to type is the one that builds it best.
    for (std::size_t remark = 0; remark < easiest_.size(); ++remark) {
      if (!IsCoreRemark(remark, code, kind)) continue;
      if (!easiest_[remark] || words.lacking.size() < easiest_[remark]->lacking.size()) {
        easiest_[remark] = words;
      }
    }
  }

  std::size_t Questions() const { return marks_.size(); }

  bool CoreBuilt(std::size_t remark) const { return easiest_[remark] && easiest_[remark]->Built(); }

  std::size_t CoreBuiltCount() const {
    std::size_t count = 0;
    for (std::size_t remark = 0; remark < easiest_.size(); ++remark) count += CoreBuilt(remark);
    return count;
  }

  void ReportCoreRemarks(std::ostream& out) const {
    out << "core remarks built: " << CoreBuiltCount() << " of " << easiest_.size() << '\n';
    for (std::size_t remark = 0; remark < easiest_.size(); ++remark) {
      if (!easiest_[remark]) {
        out << "  " << CoreRemarks()[remark].name << ": not asked\n";
      } else if (!easiest_[remark]->Built()) {
        out << "  " << CoreRemarks()[remark].name << ": typed " << Joined(easiest_[remark]->lacking)
            << '\n';
      }
    }
  }

  void ReportQuestions(std::ostream& out) const {
    out << "questions built: " << built_ << " of " << Questions() << " ("
        << Percent(built_, Questions()) << ")\n";
    std::size_t question = 0;
    questions_.ForEachQuestion(
        [&](std::size_t source_line, std::string_view code, std::string_view answer) {
          if ((marks_[question++] & kBuiltBit) == 0) {
            out << "  source line " << source_line << ", " << QuotedName(code) << ": typed "
                << Joined(WordsOf(answer).lacking) << '\n';
          }
        });
  }

  // What each caption builds, which is what dropping it would cost: the
  // cheapest first, so the captions that serve one rare item head the list.
  void ReportCaptions(std::ostream& out) const {
    std::vector<std::tuple<std::size_t, std::size_t, std::string>> uses;
    for (const std::string& caption : captions_) {
      const auto questions = caption_questions_.find(caption);
      std::size_t remarks = 0;
      for (std::size_t remark = 0; remark < easiest_.size(); ++remark) {
        const std::vector<std::string>& words =
            easiest_[remark] ? easiest_[remark]->words : std::vector<std::string>{};
        remarks += CoreBuilt(remark) && std::binary_search(words.begin(), words.end(), caption);
      }
      uses.emplace_back(remarks, questions == caption_questions_.end() ? 0 : questions->second,
                        caption);
    }
    std::sort(uses.begin(), uses.end());
    out << "captions by what they build (core remarks, questions), fewest first:\n";
    for (const auto& [remarks, questions, caption] : uses) {
      out << "  " << QuotedName(caption) << ": " << remarks << ", " << questions << '\n';
    }
  }

  // What each missing word would build if it had a caption of its own, and
  // how many answers need it at all, for words that only pay in pairs.
  void ReportTypedWords(std::ostream& out) const {
    // The core remarks a word alone stands between and their building.
    std::map<std::uint32_t, std::size_t> remarks;
    for (const std::optional<TWords>& easiest : easiest_) {
      if (easiest && easiest->lacking.size() == 1) {
        ++remarks[*typed_words_.Find(easiest->lacking.front())];
      }
    }
    const auto remarks_of = [&remarks](std::uint32_t number) {
      const auto found = remarks.find(number);
      return found == remarks.end() ? 0 : found->second;
    };
    // Numbers, not the words, are sorted, so a set with millions of words
    // to type costs four bytes more of each.
    std::vector<std::uint32_t> order(typed_words_.Size());
    for (std::uint32_t number = 0; number < order.size(); ++number) order[number] = number;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      return std::tuple(remarks_of(a), gains_[a].questions, gains_[a].needing,
                        typed_words_.Text(a)) > std::tuple(remarks_of(b), gains_[b].questions,
                                                           gains_[b].needing, typed_words_.Text(b));
    });
    out << "typed words by what a caption of their own would build (core remarks, questions; "
           "questions that need it):\n";
    for (const std::uint32_t number : order) {
      out << "  " << QuotedName(typed_words_.Text(number)) << ": " << remarks_of(number) << ", "
          << gains_[number].questions << "; " << gains_[number].needing << '\n';
    }
  }

  void ReportGroups(std::ostream& out) const {
    out << "groups (questions, built, share of the set):\n";
    for (std::size_t group = 0; group < Groups().size(); ++group) {
      out << "  " << Groups()[group].name << ": " << groups_[group].questions << ", "
          << groups_[group].built << ", " << Percent(groups_[group].questions, Questions()) << '\n';
    }
    std::size_t question = 0;
    questions_.ForEachQuestion(
        [&](std::size_t source_line, std::string_view code, std::string_view) {
          if ((marks_[question++] & ~kBuiltBit) == kNoGroup) {
            out << "  no group: source line " << source_line << ", " << QuotedName(code) << '\n';
          }
        });
  }

  const TQuestionText& questions_;
  std::set<std::string, std::less<>> captions_;
  std::vector<std::uint8_t> marks_;
  std::size_t built_ = 0;
  // For each core remark, the words of the question that builds it best.
  std::vector<std::optional<TWords>> easiest_;
  std::vector<TGroupCount> groups_;
  // The built questions each caption is a word of.
  std::map<std::string, std::size_t, std::less<>> caption_questions_;
  TDistinctStrings typed_words_;
  std::deque<TGain> gains_;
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
    TQuestionText questions;
    TSource question_source(parsed.operands[0]);
    ReadSource(question_source, [&questions](const std::string& line) { questions.Add(line); });
    // Lines past the grid are counted but bear no caption.
    std::vector<std::string> captions;
    TSource caption_source(parsed.operands[1]);
    const std::size_t caption_count =
        ReadSource(caption_source, [&captions](const std::string& line) {
          if (captions.size() < QuizRules::kWordButtonCount) captions.push_back(line);
        });
    if (caption_count != QuizRules::kWordButtonCount) {
      out << "note: " << caption_count << " captions for " << QuizRules::kWordButtonCount
          << " buttons\n";
    }
    TSurvey(questions, captions).Report(out);
    FinishOutput(out);
    return kExitOk;
  });
}

}  // namespace ktw52data
