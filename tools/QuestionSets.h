// Question sets made by the remark reader: lines of a set drawn with fresh
// values in the shares of real reports, and the test a group of a learner's
// own reports must pass to become a question.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Remarks.h"

namespace ktw52data {

// A group's question line: its code, a backslash, its reading.
std::string QuestionLine(const Remarks::TGroup& group);

// Why group's code cannot be a question's, or nothing when it can: it reads
// kUnread, it holds a backslash, or it does not fit the question label.
std::optional<std::string> CodeLeftOutBecause(const Remarks::TGroup& group);

// Why group's reading cannot be the answer of a question in a set of
// line_count lines, or nothing when it can: it does not fit beside the
// index of such a set.
std::optional<std::string> AnswerLeftOutBecause(const Remarks::TGroup& group,
                                                std::size_t line_count);

// A set of line_count question lines, every code one group the reader
// reads and no code twice: every group of each kind whose groups never
// change, in the kinds' order, then groups of the kinds with values, drawn
// from seed in the kinds' shares of real reports, each kind once at least
// while there is room. A kind that has fewer codes than its share asks gives
// all it has, and the rest goes to the others in their shares; the set is
// shorter only when every kind has given all it has. The same seed gives the
// same set.
std::vector<std::string> GenerateSet(std::size_t line_count, std::uint64_t seed);

}  // namespace ktw52data
