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

// The standard output of a program run with args (args[0] is its path), or
// nothing when it could not start or did not exit with status 0.
std::optional<std::string> OutputOf(const std::vector<std::string>& args);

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

// Start-up of the quiz window with the shipped data files against a bare Qt
// window of as many child widgets. Each start-up runs in a child process of
// its own, this program started with kStartUpChildFlag, so that each has its
// own peak memory.
void RegisterStartUpBenchmarks();
void PrintStartUpRatios(const TRunTimes& times);

inline constexpr std::string_view kStartUpChildFlag = "--start-up-child=";
// The child's side: starts the window named by kind, prints its figures on
// standard output and returns the exit status.
int RunStartUpChild(std::string_view kind);

}  // namespace ktw52bench
