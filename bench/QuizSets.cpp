// The question sets of the quiz benchmarks: the shipped data files, and a
// large set made by the data tool, as a player would make one.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "Benchmarks.h"

namespace ktw52bench {

namespace {

// The generator's seed: every run of the benchmark times the same set.
constexpr const char* kLargeSetSeed = "1";

// Makes the large set in folder; false when the tool failed.
bool MakeLargeSet(const std::filesystem::path& folder) {
  const auto source = OutputOf({{KTW52_DATA_TOOL, "drill", "--generate",
                                 std::to_string(kLargeSetLines), "--seed", kLargeSetSeed}});
  if (!source) return false;
  const std::string source_path = (folder / "questions.txt").string();
  if (!(std::ofstream(source_path, std::ios::binary) << *source)) return false;
  const std::string packed = (folder / "QSet.bin").string();
  if (!OutputOf({{KTW52_DATA_TOOL, "pack", source_path, packed}})) return false;
  std::error_code error;
  std::filesystem::copy_file(std::filesystem::path(KTW52_BENCH_DATA_DIR) / "ButtonText.bin",
                             folder / "ButtonText.bin", error);
  return !error;
}

}  // namespace

TQuizSets::TQuizSets()
    : folder_(std::filesystem::temp_directory_path() /
              ("ktw52-bench-sets-" + std::to_string(::getpid()))),
      shipped_{"Shipped", KTW52_BENCH_DATA_DIR},
      large_{std::to_string(kLargeSetLines) + "Lines", folder_.string()} {
  std::filesystem::create_directories(folder_);
  if (!MakeLargeSet(folder_)) large_.folder.clear();
}

TQuizSets::~TQuizSets() { std::filesystem::remove_all(folder_); }

}  // namespace ktw52bench
