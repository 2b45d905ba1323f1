// What the shipped question set holds to: the core remarks it must ask, the
// remarks a learner meets in nearly every report, and the groups its
// questions fall in, each a set of the remark reader's kinds.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace Remarks {
struct TKind;
}  // namespace Remarks

namespace ktw52data {

// A core remark: the name messages give it, the reader's kind of its codes,
// and the values of that kind it stands for, as a regular expression the
// whole code must match.
struct TCoreRemark {
  std::string_view name;
  std::string_view kind;
  std::string_view codes;
};

// A group of questions: its name and the reader's kinds whose codes it holds
// (the rest of the array empty).
struct TGroupOfKinds {
  std::string_view name;
  std::array<std::string_view, 7> kinds;
};

// The core remarks, in the order of a report's remarks.
std::span<const TCoreRemark> CoreRemarks();

// The groups, from the most frequent kinds of real reports down; every kind
// of the reader is in exactly one.
std::span<const TGroupOfKinds> Groups();

// Whether code is one group the reader reads, of the core remark's kind and
// values.
bool IsCoreRemark(std::size_t remark, std::string_view code);

// The kind the reader reads code as, when code is one group it reads;
// nullptr otherwise. The functions below that take it spare a command that
// looks at millions of codes a read of each for every core remark and group.
const Remarks::TKind* KindOf(std::string_view code);

// IsCoreRemark and GroupOf for a code whose kind, KindOf(code), is known.
bool IsCoreRemark(std::size_t remark, std::string_view code, const Remarks::TKind* kind);
std::optional<std::size_t> GroupOfKind(const Remarks::TKind* kind);

// Whether code is one group the reader reads as a kind of this group.
bool IsInGroup(std::size_t group, std::string_view code);

// The index of the group that code belongs to; nothing for a code that is
// not one group the reader reads.
std::optional<std::size_t> GroupOf(std::string_view code);

}  // namespace ktw52data
