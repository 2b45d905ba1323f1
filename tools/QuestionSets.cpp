// The making of question sets from the reader's kinds.
// SPDX-License-Identifier: MIT
#include "QuestionSets.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string_view>

#include "QuizRules.h"

namespace ktw52data {
namespace {

// A kind gives up once this many draws in a row brought no new code: by
// then a code that one draw in 20,000 brings has come with a likelihood of
// all but one in 20,000. A draw of a code already held costs no reading, so
// even the kinds that give all they have cost well under a second.
constexpr int kDrawsWithoutNewCode = 200000;

// The lines of a set as they are made, with the codes they hold.
class TSet {
 public:
  explicit TSet(std::size_t line_count) : line_count_(line_count) {}

  bool Full() const { return lines_.size() >= line_count_; }

  // Adds code's question when the reader reads it as a group of kind that
  // fits the set and the code is new; whether it was added.
  bool Add(const std::string& code, const Remarks::TKind& kind) {
    if (Full() || codes_.contains(code)) return false;
    const auto group = Remarks::ReadOneGroup(code);
    if (!group || group->kind != &kind || CodeLeftOutBecause(*group) ||
        AnswerLeftOutBecause(*group, line_count_)) {
      return false;
    }
    codes_.insert(code);
    lines_.push_back(QuestionLine(*group));
    return true;
  }

  std::size_t Size() const { return lines_.size(); }
  std::size_t Room() const { return line_count_ - std::min(line_count_, lines_.size()); }
  std::vector<std::string> TakeLines() { return std::move(lines_); }

 private:
  std::size_t line_count_;
  std::vector<std::string> lines_;
  std::set<std::string> codes_;
};

// How many of count lines each kind gets by its share: one each first
// while there is room, the most frequent first, then the rest by share,
// the largest remainders rounding up.
std::vector<std::size_t> Quotas(const std::vector<const Remarks::TKind*>& kinds,
                                std::size_t count) {
  std::vector<std::size_t> order(kinds.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&kinds](std::size_t a, std::size_t b) {
    return kinds[a]->share > kinds[b]->share;
  });
  std::vector<std::size_t> quotas(kinds.size(), 0);
  for (std::size_t i = 0; i < order.size() && count > 0; ++i, --count) ++quotas[order[i]];
  const double total =
      std::accumulate(kinds.begin(), kinds.end(), 0.0,
                      [](double sum, const Remarks::TKind* k) { return sum + k->share; });
  std::vector<double> remainders(kinds.size(), 0);
  std::size_t given = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const double exact = static_cast<double>(count) * kinds[i]->share / total;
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

// Draws groups of kind until it has added quota of them or has given all
// it has; how many it added.
std::size_t DrawKind(const Remarks::TKind& kind, std::size_t quota, Remarks::TDraw& draw, TSet& set,
                     bool& exhausted) {
  std::size_t added = 0;
  for (int fruitless = 0; added < quota;) {
    if (set.Add(kind.make(draw), kind)) {
      ++added;
      fruitless = 0;
    } else if (++fruitless == kDrawsWithoutNewCode) {
      exhausted = true;
      break;
    }
  }
  return added;
}

void AddFixedGroups(TSet& set) {
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    if (kind.fixed_groups == nullptr) continue;
    for (const std::string& code : kind.fixed_groups()) set.Add(code, kind);
  }
}

// Fills the rest of the set with the kinds that carry values, handing what
// a kind could not give to those that still have codes, round by round.
void AddValueGroups(TSet& set, std::uint64_t seed) {
  std::vector<const Remarks::TKind*> kinds;
  for (const Remarks::TKind& kind : Remarks::Kinds()) {
    if (kind.make != nullptr && kind.share > 0) kinds.push_back(&kind);
  }
  Remarks::TDraw draw(seed);
  while (!set.Full() && !kinds.empty()) {
    const std::vector<std::size_t> quotas = Quotas(kinds, set.Room());
    std::vector<const Remarks::TKind*> still_giving;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      bool exhausted = false;
      DrawKind(*kinds[i], quotas[i], draw, set, exhausted);
      if (!exhausted) still_giving.push_back(kinds[i]);
    }
    kinds = std::move(still_giving);
  }
}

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

std::vector<std::string> GenerateSet(std::size_t line_count, std::uint64_t seed) {
  TSet set(line_count);
  AddFixedGroups(set);
  AddValueGroups(set, seed);
  return set.TakeLines();
}

}  // namespace ktw52data
