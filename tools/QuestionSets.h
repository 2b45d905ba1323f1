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

// The source of a set of line_count question lines drawn from seed, each
// line ending with its line end, every code one group
// the reader reads as the kind that made it, in an order drawn too. A code
// may come more than once, always with the same answer. Lines without
// values, the groups of the kinds that never change, are about a ninth of
// the set, each at most one in a hundred lines, or once in a set under 100.
// Of the rest, nine in ten are of the ten kinds with values that real
// reports hold most, each in a share by the square root of its share of
// real groups, so that the common kinds lead without taking the set; one in
// ten is of the rarer kinds, by the same rule; one group of each while there
// is room. A group whose answer does not fit beside the set's index is
// drawn again. Nothing when the lines, packed as pack packs them with the
// first line as the header, would pass byte_budget: the draw stops there.
// Throws std::logic_error when a maker draws a group the reader does not
// read as one group of its kind. The same seed gives the same set.
std::optional<std::string> GenerateSet(std::size_t line_count, std::uint64_t seed,
                                       std::uint64_t byte_budget);

}  // namespace ktw52data
