// What the shipped question set holds to: the core remarks it must ask, the
// remarks a learner meets in nearly every report, and the groups its
// questions fall in, each told by the codes that ask it.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace ktw52data {

// A core remark or a group: the name messages give it and the codes that
// belong to it, as a regular expression that the whole code must match.
struct TCodeClass {
  std::string_view name;
  std::string_view codes;
};

// The core remarks, in the order of a report's remarks.
std::span<const TCodeClass> CoreRemarks();

// The groups, from the most frequent kinds of real reports down; no code
// belongs to two of them.
std::span<const TCodeClass> Groups();

// Whether code belongs to the class with this index of the table.
bool IsCoreRemark(std::size_t remark, std::string_view code);
bool IsInGroup(std::size_t group, std::string_view code);

// The index of the first group that code belongs to; nothing for none.
std::optional<std::size_t> GroupOf(std::string_view code);

}  // namespace ktw52data
