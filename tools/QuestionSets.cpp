// The making of question sets from the reader's kinds.
// SPDX-License-Identifier: MIT
#include "QuestionSets.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string_view>

#include "LineFileWriter.h"
#include "QuizRules.h"

namespace ktw52data {
namespace {

// The share of a set's lines that are without values, and of the lines with
// values those of the rarer kinds take, in percent.
constexpr double kWithoutValuesPercent = 11;
constexpr double kRarerKindsPercent = 10;

// A kind is one of the frequent ten when it is at least this share, in
// percent, of the groups of real reports.
constexpr double kFrequentShare = 0.5;

// A kind whose groups' answers never fit would be drawn for ever: one that
// gives no fitting group in this many draws is a fault of its maker.
constexpr int kDrawsForAFittingGroup = 100000;

// How many of count lines each of the weights gets: one each first while
// there is room, the heaviest first, then the rest by weight, the largest
// remainders rounding up.
std::vector<std::size_t> Quotas(const std::vector<double>& weights, std::size_t count) {
  std::vector<std::size_t> order(weights.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&weights](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
  std::vector<std::size_t> quotas(weights.size(), 0);
  for (std::size_t i = 0; i < order.size() && count > 0; ++i, --count) ++quotas[order[i]];
  const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
  std::vector<double> remainders(weights.size(), 0);
  std::size_t given = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const double exact = static_cast<double>(count) * weights[i] / total;
    const auto whole = static_cast<std::size_t>(std::floor(exact));
    quotas[i] += whole;
    given += whole;
    remainders[i] = exact - static_cast<double>(whole);
  }
  std::stable_sort(order.begin(), order.end(), [&remainders](std::size_t a, std::size_t b) {
    return remainders[a] > remainders[b];
  });
  for (std::size_t i = 0; given < count; ++i, ++given) ++quotas[order[i % order.size()]];
  return quotas;
}

std::size_t PercentOf(std::size_t count, double percent) {
  return static_cast<std::size_t>(std::llround(static_cast<double>(count) * percent / 100.0));
}

// The question line of code when the reader reads it as one group of kind
// whose code and answer fit a set of line_count lines; nothing when it does
// not fit. Throws std::logic_error when the reader reads it otherwise.
std::optional<std::string> FittingLine(const std::string& code, const Remarks::TKind& kind,
                                       std::size_t line_count) {
  const auto group = Remarks::ReadOneGroup(code);
  if (!group || group->kind != &kind || group->reading == Remarks::kUnread) {
    throw std::logic_error("the maker of " + std::string(kind.name) + " drew \"" + code +
                           "\", which the reader does not read as one group of the kind");
  }
  if (CodeLeftOutBecause(*group) || AnswerLeftOutBecause(*group, line_count)) return std::nullopt;
  return QuestionLine(*group);
}

// The lines without values that fit a set of line_count lines: every group
// of each kind whose groups never change, in the kinds' order.
std::vector<std::string> FixedLines(std::size_t line_count) {
  std::vector<std::string> lines;
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    if (kind.fixed_groups == nullptr) continue;
    for (const std::string& code : kind.fixed_groups()) {
      if (auto line = FittingLine(code, kind, line_count)) lines.push_back(std::move(*line));
    }
  }
  return lines;
}

// How many lines of a set each fixed line and each kind with values takes,
// and the draw of the order they come in: each next line is one of those
// still due, each as likely as the lines it has still due, so that every
// order of them is as likely.
class TDueLines {
 public:
  TDueLines(std::size_t fixed_count, std::size_t line_count) {
    AddFixedLines(fixed_count, line_count);
    std::vector<const Remarks::TKind*> frequent;
    std::vector<const Remarks::TKind*> rarer;
    for (const Remarks::TKind& kind : Remarks::Kinds()) {
      if (kind.make == nullptr) continue;
      (kind.share >= kFrequentShare ? frequent : rarer).push_back(&kind);
    }
    const std::size_t with_values = line_count - fixed_due_;
    const std::size_t rarer_count = PercentOf(with_values, kRarerKindsPercent);
    AddKinds(frequent, with_values - rarer_count);
    AddKinds(rarer, rarer_count);
  }

  // The next line's kind, or nullptr for a fixed line, whose index is then
  // in fixed.
  const Remarks::TKind* Next(Remarks::TDraw& draw, std::size_t& fixed) {
    std::size_t roll = Roll(draw, total_due_--);
    if (roll < fixed_due_) {
      --fixed_due_;
      fixed = Take(fixed_lines_, roll);
      return nullptr;
    }
    roll -= fixed_due_;
    return kinds_[Take(kind_lines_, roll)];
  }

 private:
  // A number below count, each as likely.
  static std::size_t Roll(Remarks::TDraw& draw, std::size_t count) {
    return static_cast<std::size_t>(draw.Between(0, static_cast<int>(count) - 1));
  }

  // The index whose due lines hold the roll-th one, counted over all, one
  // of its lines taken.
  static std::size_t Take(std::vector<std::size_t>& due, std::size_t roll) {
    std::size_t index = 0;
    while (roll >= due[index]) roll -= due[index++];
    --due[index];
    return index;
  }

  // About a ninth of the set, each fixed line as often as the others, the
  // first in the kinds' order once more where they do not share evenly; no
  // line more than one in a hundred of the set, or once in a set under 100.
  void AddFixedLines(std::size_t fixed_count, std::size_t line_count) {
    const std::size_t most_each = std::max<std::size_t>(1, line_count / 100);
    fixed_due_ = std::min(PercentOf(line_count, kWithoutValuesPercent), fixed_count * most_each);
    for (std::size_t i = 0; i < fixed_count; ++i) {
      fixed_lines_.push_back(fixed_due_ / fixed_count + (i < fixed_due_ % fixed_count ? 1 : 0));
    }
    total_due_ += fixed_due_;
  }

  // count lines among kinds, each weighed by the square root of its share
  // of real groups.
  void AddKinds(const std::vector<const Remarks::TKind*>& kinds, std::size_t count) {
    std::vector<double> weights;
    for (const Remarks::TKind* kind : kinds) weights.push_back(std::sqrt(kind->share));
    const std::vector<std::size_t> quotas = Quotas(weights, count);
    kinds_.insert(kinds_.end(), kinds.begin(), kinds.end());
    kind_lines_.insert(kind_lines_.end(), quotas.begin(), quotas.end());
    total_due_ += count;
  }

  std::vector<std::size_t> fixed_lines_;
  std::size_t fixed_due_ = 0;
  std::vector<const Remarks::TKind*> kinds_;
  std::vector<std::size_t> kind_lines_;
  std::size_t total_due_ = 0;
};

// A group of kind that fits a set of line_count lines, as its question line.
std::string DrawnLine(const Remarks::TKind& kind, Remarks::TDraw& draw, std::size_t line_count) {
  for (int i = 0; i < kDrawsForAFittingGroup; ++i) {
    if (auto line = FittingLine(kind.make(draw), kind, line_count)) return std::move(*line);
  }
  throw std::logic_error("the maker of " + std::string(kind.name) +
                         " draws no group that fits the label");
}

// The packed size of lines as they come, the first as the header, held in
// a count: the packed bytes themselves are dropped as they are made.
class TPackedSize {
 public:
  void Add(const std::string& line) {
    if (!writer_) {
      writer_.emplace(line);
    } else {
      writer_->AddLine(line);
    }
    bytes_ += writer_->Bytes().size();
    writer_->ClearBytes();
  }
  std::uint64_t Bytes() const { return bytes_; }

 private:
  std::optional<TLineFileWriter> writer_;
  std::uint64_t bytes_ = 0;
};

}  // namespace

std::string QuestionLine(const Remarks::TGroup& group) { return group.text + "\\" + group.reading; }

std::optional<std::string> CodeLeftOutBecause(const Remarks::TGroup& group) {
  if (group.reading == Remarks::kUnread) return "the reader does not read it";
  if (group.text.find('\\') != std::string::npos) {
    return "the code holds a backslash, which ends a question's code";
  }
  if (group.text.size() > QuizRules::kMaxCodeLength) {
    return "the code has " + std::to_string(group.text.size()) +
           " characters; the question label shows " + std::to_string(QuizRules::kMaxCodeLength);
  }
  return std::nullopt;
}

std::optional<std::string> AnswerLeftOutBecause(const Remarks::TGroup& group,
                                                std::size_t line_count) {
  const int width = QuizRules::AnswerWidth(group.reading);
  if (const int room = QuizRules::AnswerRoom(line_count); width > room) {
    return "the answer is " + std::to_string(width) + " pixels wide; beside the index of a " +
           std::to_string(line_count) + "-line set the label has room for " + std::to_string(room);
  }
  return std::nullopt;
}

std::optional<std::string> GenerateSet(std::size_t line_count, std::uint64_t seed,
                                       std::uint64_t byte_budget) {
  Remarks::TDraw draw(seed);
  const std::vector<std::string> fixed = FixedLines(line_count);
  TDueLines due(fixed.size(), line_count);
  std::string source;
  // Packed lines are never shorter than their text, so the source never
  // grows past the budget, and is never copied to grow.
  source.reserve(static_cast<std::size_t>(byte_budget));
  TPackedSize packed;
  for (std::size_t i = 0; i < line_count; ++i) {
    std::size_t fixed_index = 0;
    const Remarks::TKind* kind = due.Next(draw, fixed_index);
    const std::string line = kind ? DrawnLine(*kind, draw, line_count) : fixed[fixed_index];
    packed.Add(line);
    if (packed.Bytes() > byte_budget) return std::nullopt;
    source += line;
    source += '\n';
  }
  return source;
}

}  // namespace ktw52data
