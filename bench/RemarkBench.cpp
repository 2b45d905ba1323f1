// The remark reader as a whole process: ktw52-data read on generated reports
// against the word-splitting yardstick on the same input, in reports per
// second and as a ratio, with the share of groups the reader read.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Benchmarks.h"

namespace ktw52bench {
namespace {

constexpr std::size_t kReports = 40'000;
const std::string kReadName = "Process/Read/" + std::to_string(kReports);
const std::string kWordSplitName = "Process/WordSplit/" + std::to_string(kReports);
// ktw52-data read exits with 1 when some group read as "?", which the
// generated plain-language remarks do; the run still counts.
constexpr int kSomeGroupUnread = 1;
constexpr double kReportsPerSecond = 100'000;
constexpr double kTimesWordSplit = 4;
constexpr double kPerCentRead = 99;

// Of the groups in the reader's output, the per cent whose reading is not
// "?"; nothing when there were none.
std::optional<double> PerCentRead(const std::string& output) {
  std::size_t groups = 0;
  std::size_t read = 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    ++groups;
    if (line.compare(tab + 1, std::string::npos, "?") != 0) ++read;
  }
  if (groups == 0) return std::nullopt;
  return 100.0 * static_cast<double>(read) / static_cast<double>(groups);
}

std::optional<double> PerSecond(std::optional<double> seconds) {
  if (!seconds) return std::nullopt;
  return static_cast<double>(kReports) / *seconds;
}

std::optional<double> CpuSeconds(const TRunTimes& times, const std::string& name) {
  const auto milliseconds = times.Counter(name, "cpu_ms");
  if (!milliseconds) return std::nullopt;
  return *milliseconds / 1e3;
}

}  // namespace

TRemarkBench::TRemarkBench()
    : folder_(std::filesystem::temp_directory_path() /
              ("ktw52-bench-remarks-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(folder_);
  const TReports reports = MakeReports(kReports);
  std::ofstream(InputPath(), std::ios::binary) << reports.text;
  groups_ = reports.groups;
}

TRemarkBench::~TRemarkBench() { std::filesystem::remove_all(folder_); }

std::string TRemarkBench::InputPath() const { return (folder_ / "reports.txt").string(); }

void TRemarkBench::Register() const {
  RegisterProcess(kReadName, {{KTW52_DATA_TOOL, "read"}, InputPath(), kSomeGroupUnread}, 3);
  RegisterProcess(kWordSplitName, {{KTW52_WORD_SPLIT}, InputPath()}, 3);
}

void TRemarkBench::PrintRatios(const TRunTimes& times) const {
  const auto read_cpu = CpuSeconds(times, kReadName);
  const auto read_wall = times.RealSeconds(kReadName);
  PrintRatio("Process Read, reports per second, CPU time", PerSecond(read_cpu),
             {TGoal::kAtLeast, kReportsPerSecond});
  PrintRatio("Process Read, reports per second, wall time", PerSecond(read_wall),
             {TGoal::kAtLeast, kReportsPerSecond});
  PrintRatio("Process Read / WordSplit, CPU time",
             Ratio(read_cpu, CpuSeconds(times, kWordSplitName)), {TGoal::kAtMost, kTimesWordSplit});
  PrintRatio("Process Read / WordSplit, wall time",
             Ratio(read_wall, times.RealSeconds(kWordSplitName)),
             {TGoal::kAtMost, kTimesWordSplit});
  std::printf("  %-60s %10.2f  (%zu groups drawn in %zu reports, %ju bytes)\n",
              "Process Read input, remark groups drawn per report",
              static_cast<double>(groups_) / static_cast<double>(kReports), groups_, kReports,
              static_cast<std::uintmax_t>(std::filesystem::file_size(InputPath())));
  // One more run for the readings themselves, when the reader was measured.
  std::optional<double> per_cent_read;
  if (read_wall) {
    if (const auto output = OutputOf({{KTW52_DATA_TOOL, "read"}, InputPath(), kSomeGroupUnread})) {
      per_cent_read = PerCentRead(*output);
    }
  }
  PrintRatio("Process Read, per cent of groups read (not ?)", per_cent_read,
             {TGoal::kAtLeast, kPerCentRead});
}

}  // namespace ktw52bench
