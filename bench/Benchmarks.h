// The benchmark groups of ktw52-bench. Each registers its benchmarks with
// Google Benchmark and, after the run, prints its part of the ratio table.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RunTimes.h"

namespace ktw52bench {

// Reader throughput on data files of 1, 16 and 64 MiB, into the plain line
// store and into the window layer's memo, against a buffered loop over the
// same bytes and against one read() call per byte. The constructor makes the
// files in a private temporary folder; the destructor removes it.
class TReaderBench {
 public:
  TReaderBench();
  ~TReaderBench();
  TReaderBench(const TReaderBench&) = delete;
  TReaderBench& operator=(const TReaderBench&) = delete;

  void Register() const;
  void PrintRatios(const TRunTimes& times) const;

 private:
  std::string PathFor(int mib) const;
  std::size_t SizeOf(int mib) const { return sizes_.at(mib); }

  std::filesystem::path folder_;
  std::map<int, std::size_t> sizes_;
};

// A data file of at least size bytes whose body lines are like the quiz
// content's: 20 to 80 printable characters.
std::string MakeDataFile(std::size_t size);

// A program a benchmark starts: args[0] is its path; its standard input is
// the file input, or the benchmark's own when input is empty; an exit status
// up to highest_status counts as done.
struct TCommand {
  std::vector<std::string> args;
  std::string input = {};
  int highest_status = 0;
};

// The standard output of command, or nothing when it could not start or did
// not exit with a status up to command.highest_status.
std::optional<std::string> OutputOf(const TCommand& command);

// Registers a whole-process benchmark of command: each iteration starts it
// through ktw52-bench-run with its output to /dev/null. The Time column is
// the process's wall time; its CPU time and peak memory are the counters
// cpu_ms and peak_MiB.
void RegisterProcess(const std::string& name, const TCommand& command, int iterations);

// ktw52-data unpack as a whole process, started and timed from outside, on
// files of 1 MB, 36 MiB and 256 MB, against the byte loop built beside it
// on the same 36 MiB file: time and peak memory of each process. The
// constructor makes the files; the destructor removes them.
class TProcessBench {
 public:
  TProcessBench();
  ~TProcessBench();
  TProcessBench(const TProcessBench&) = delete;
  TProcessBench& operator=(const TProcessBench&) = delete;

  void Register() const;
  void PrintRatios(const TRunTimes& times) const;

 private:
  std::filesystem::path folder_;
};

// Reports of the remark reader's benchmark, one a line: a METAR body, RMK
// and remark groups drawn from the kinds and shares of real US remark
// sections, the same for every run.
struct TReports {
  std::string text;
  std::size_t count;
  std::size_t groups;  // the remark groups drawn, a multi-word one as one
};
TReports MakeReports(std::size_t count);

// ktw52-data read as a whole process on generated reports, against a
// process that only splits the same input into words and writes them. The
// constructor writes the reports into a private temporary folder; the
// destructor removes it.
class TRemarkBench {
 public:
  TRemarkBench();
  ~TRemarkBench();
  TRemarkBench(const TRemarkBench&) = delete;
  TRemarkBench& operator=(const TRemarkBench&) = delete;

  void Register() const;
  void PrintRatios(const TRunTimes& times) const;

 private:
  std::string InputPath() const;

  std::filesystem::path folder_;
  std::size_t groups_;  // the remark groups drawn
};

// Start-up of the quiz window with the shipped data files against a bare
// window of Qt's own widgets that draws the same picture: the same kinds of
// widget in the same places, fonts, colours, states and texts. Each
// start-up runs in a child process of its own, this program started with
// kStartUpChildFlag, so that each has its own peak memory.
void RegisterStartUpBenchmarks();
void PrintStartUpRatios(const TRunTimes& times);

inline constexpr std::string_view kStartUpChildFlag = "--start-up-child=";
// The child's side: starts the window named by kind, prints its figures on
// standard output and returns the exit status.
int RunStartUpChild(std::string_view kind);

}  // namespace ktw52bench
