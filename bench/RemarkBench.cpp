// The remark reader as a whole process: ktw52-data read on generated reports
// against the word-splitting yardstick on the same input, in reports per
// second and as a ratio, with the share of groups the reader read; and
// beside the reader of the commit before the reader streamed, on the same
// reports and on all of them as one line, in time and peak memory.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "Benchmarks.h"

namespace ktw52bench {
namespace {

constexpr std::size_t kReports = 40'000;
const std::string kReadName = "Process/Read/" + std::to_string(kReports);
const std::string kWordSplitName = "Process/WordSplit/" + std::to_string(kReports);
const std::string kOldReadName =
    "Process/Read/" KTW52_OLD_READER_COMMIT "/" + std::to_string(kReports);
const std::string kOneLineName = "Process/Read/OneLine";
const std::string kOldOneLineName = "Process/Read/" KTW52_OLD_READER_COMMIT "/OneLine";
// Empty when the checkout lacks the commit, so that it was not built.
constexpr std::string_view kOldReader = KTW52_OLD_READER;
// ktw52-data read exits with 1 when some group read as "?", which the
// generated plain-language remarks do; the run still counts.
constexpr int kSomeGroupUnread = 1;
constexpr double kReportsPerSecond = 100'000;
constexpr double kTimesWordSplit = 2;
constexpr double kPerCentRead = 99;
// Today's reader is to be no slower than the old one, and a report of any
// length is to cost it no more memory than a short one does.
constexpr double kTimesOldReader = 1;
constexpr double kOneLineMemory = 1.1;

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

// Today's reader beside the old one on one input: wall and CPU time, and the
// peak memory of each.
void PrintBesideOldReader(const TRunTimes& times, const std::string& input, const std::string& name,
                          const std::string& old_name) {
  const std::string what = "Process Read / Read of " KTW52_OLD_READER_COMMIT ", " + input;
  if (kOldReader.empty()) {
    std::printf("  %-60s     not run  (commit %s is not in this checkout)\n", what.c_str(),
                KTW52_OLD_READER_COMMIT);
    return;
  }
  PrintRatio(what + ", wall time", Ratio(times.RealSeconds(name), times.RealSeconds(old_name)),
             {TGoal::kAtMost, kTimesOldReader});
  PrintRatio(what + ", CPU time", Ratio(CpuSeconds(times, name), CpuSeconds(times, old_name)),
             {TGoal::kAtMost, kTimesOldReader});
  PrintRatio("Process Read peak memory in MiB, " + input, times.Counter(name, "peak_MiB"));
  PrintRatio("Process Read of " KTW52_OLD_READER_COMMIT " peak memory in MiB, " + input,
             times.Counter(old_name, "peak_MiB"));
}

}  // namespace

TRemarkBench::TRemarkBench()
    : folder_(std::filesystem::temp_directory_path() /
              ("ktw52-bench-remarks-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(folder_);
  TReports reports = MakeReports(kReports);
  std::ofstream(InputPath(), std::ios::binary) << reports.text;
  groups_ = reports.groups;
  // One report whose remark section holds every other report, RMK and all.
  std::replace(reports.text.begin(), reports.text.end(), '\n', ' ');
  std::ofstream(OneLinePath(), std::ios::binary) << reports.text << '\n';
}

TRemarkBench::~TRemarkBench() { std::filesystem::remove_all(folder_); }

std::string TRemarkBench::InputPath() const { return (folder_ / "reports.txt").string(); }

std::string TRemarkBench::OneLinePath() const { return (folder_ / "one-line.txt").string(); }

void TRemarkBench::Register() const {
  RegisterProcess(kReadName, {{KTW52_DATA_TOOL, "read"}, InputPath(), kSomeGroupUnread}, 3);
  RegisterProcess(kWordSplitName, {{KTW52_WORD_SPLIT}, InputPath()}, 3);
  RegisterProcess(kOneLineName, {{KTW52_DATA_TOOL, "read"}, OneLinePath(), kSomeGroupUnread}, 3);
  if (kOldReader.empty()) return;
  const std::string old_reader(kOldReader);
  RegisterProcess(kOldReadName, {{old_reader, "read"}, InputPath(), kSomeGroupUnread}, 3);
  RegisterProcess(kOldOneLineName, {{old_reader, "read"}, OneLinePath(), kSomeGroupUnread}, 3);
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
  PrintBesideOldReader(times, "40,000 lines", kReadName, kOldReadName);
  PrintBesideOldReader(times, "one line", kOneLineName, kOldOneLineName);
  PrintRatio("Process Read peak memory, one line / 40,000 lines",
             Ratio(times.Counter(kOneLineName, "peak_MiB"), times.Counter(kReadName, "peak_MiB")),
             {TGoal::kAtMost, kOneLineMemory});
}

}  // namespace ktw52bench
