// Reader throughput: FillMemoFromFile into the plain line store and into the
// window's memo on files of 1, 16 and 64 MiB, with the two baselines run on
// the same files.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "Benchmarks.h"
#include "CD81pvn.h"
#include "Form.h"
#include "LineFileWriter.h"
#include "Memo.h"
#include "RuntimeErrors.h"

namespace ktw52bench {

namespace {

constexpr int kSizesMiB[] = {1, 16, 64};
// One read() call per byte takes more than a second per MiB here, so that
// baseline runs on the smallest file only and is compared per byte.
constexpr int kReadCallSizeMiB = 1;
// Loading into the memo takes about a second per MiB here, so it runs on the
// 1 MiB file as the others do and once on the 16 MiB file, enough to tell a
// linear cost from a worse one; 64 MiB would take minutes.
constexpr int kMemoSizeMiB = 1;
constexpr int kMemoOnceSizeMiB = 16;

std::string Label(int mib) { return std::to_string(mib) + "MiB"; }

}  // namespace

std::string MakeDataFile(std::size_t size) {
  ktw52data::TLineFileWriter writer("KTW52 benchmark lines 47");
  std::mt19937 random(52);
  std::uniform_int_distribution<int> length(20, 80);
  std::uniform_int_distribution<int> character(32, 126);
  std::string line;
  while (writer.Bytes().size() < size) {
    line.resize(length(random));
    for (char& c : line) c = static_cast<char>(character(random));
    writer.AddLine(line);
  }
  return writer.Bytes();
}

namespace {

void Load(benchmark::State& state, scrambled::TLineStore& store, const std::string& path) {
  std::uint16_t status = 0;
  CD81pvn::FillMemoFromFile(store, path, status);
  if (status != CD81pvn::kStatusClean) state.SkipWithError("the file did not load cleanly");
}

// The reader refuses a file past its size bound at the open, with an I/O
// error: such a size has no load to time, and its benchmark says so instead
// of ending the run.
bool WithinBound(benchmark::State& state, std::size_t size) {
  if (size <= scrambled::kMaxDataFileBytes) return true;
  state.SkipWithError("the file is past the reader's size bound");
  return false;
}

// Each iteration loads into a new store, as the program's one load at
// start-up does; freeing the store afterwards is not part of the load.
void PlainStore(benchmark::State& state, const std::string& path, std::size_t size) {
  if (!WithinBound(state, size)) return;
  for (auto _ : state) {
    auto store = std::make_unique<scrambled::TStringLineStore>();
    Load(state, *store, path);
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// The same into a hidden memo on a form that is never shown, as Memo1 is
// during start-up. Making the form is not part of the load either.
void Memo(benchmark::State& state, const std::string& path, std::size_t size) {
  if (!WithinBound(state, size)) return;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<forms::TForm>("BenchForm");
    auto memo = std::make_unique<forms::TMemo>(*form, "Memo1");
    memo->Hide();
    state.ResumeTiming();
    Load(state, *memo, path);
    state.PauseTiming();
    memo.reset();
    form.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Baseline (a): the file read through a buffer of the reader's size, every
// byte added into a sum.
void BufferedLoop(benchmark::State& state, const std::string& path, std::size_t size) {
  std::array<unsigned char, 1 << 16> buffer;
  for (auto _ : state) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    std::uint64_t sum = 0;
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
      for (std::size_t i = 0; i < n; ++i) sum += buffer[i];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// Baseline (b): one read() call to the operating system per byte.
void ReadCallPerByte(benchmark::State& state, const std::string& path, std::size_t size) {
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::uint64_t sum = 0;
    unsigned char byte;
    while (::read(fd, &byte, 1) == 1) sum += byte;
    ::close(fd);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

}  // namespace

TReaderBench::TReaderBench()
    : folder_(std::filesystem::temp_directory_path() /
              ("ktw52-bench-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(folder_);
  for (const int mib : kSizesMiB) {
    const std::string bytes = MakeDataFile(static_cast<std::size_t>(mib) << 20);
    std::ofstream(PathFor(mib), std::ios::binary) << bytes;
    sizes_[mib] = bytes.size();
  }
}

TReaderBench::~TReaderBench() { std::filesystem::remove_all(folder_); }

std::string TReaderBench::PathFor(int mib) const {
  return (folder_ / (Label(mib) + ".bin")).string();
}

void TReaderBench::Register() const {
  const auto add = [this](const std::string& name, auto function, int mib) {
    return benchmark::RegisterBenchmark((name + "/" + Label(mib)).c_str(), function, PathFor(mib),
                                        SizeOf(mib))
        ->Unit(benchmark::kMillisecond);
  };
  const auto add_repeated = [&](const std::string& name, auto function, int mib) {
    Repeated(add(name, function, mib));
  };
  for (const int mib : kSizesMiB) {
    add_repeated("PlainStore", PlainStore, mib);
    add_repeated("BufferedLoop", BufferedLoop, mib);
  }
  add_repeated("ReadCallPerByte", ReadCallPerByte, kReadCallSizeMiB);
  add_repeated("Memo", Memo, kMemoSizeMiB);
  add("Memo", Memo, kMemoOnceSizeMiB)->Iterations(1);
}

void TReaderBench::PrintRatios(const TRunTimes& times) const {
  const auto seconds = [&](const std::string& name, int mib) {
    return times.CpuSeconds(name + "/" + Label(mib));
  };
  const auto per_byte = [&](const std::string& name, int mib) {
    return Ratio(seconds(name, mib), static_cast<double>(SizeOf(mib)));
  };
  std::vector<double> per_byte_times;
  for (const int mib : kSizesMiB) {
    PrintRatio("PlainStore / BufferedLoop, " + Label(mib),
               Ratio(seconds("PlainStore", mib), seconds("BufferedLoop", mib)),
               {TGoal::kAtMost, 2.5});
    PrintRatio(
        "ReadCallPerByte (" + Label(kReadCallSizeMiB) + ") / PlainStore, per byte, " + Label(mib),
        Ratio(per_byte("ReadCallPerByte", kReadCallSizeMiB), per_byte("PlainStore", mib)),
        {TGoal::kAtLeast, 100});
    if (const auto time = per_byte("PlainStore", mib)) per_byte_times.push_back(*time);
  }
  const auto [fastest, slowest] = std::minmax_element(per_byte_times.begin(), per_byte_times.end());
  PrintRatio("PlainStore time per byte, slowest size / fastest size",
             per_byte_times.size() == std::size(kSizesMiB) ? std::optional(*slowest / *fastest)
                                                           : std::nullopt,
             {TGoal::kAtMost, 1.2});
  for (const int mib : {kMemoSizeMiB, kMemoOnceSizeMiB}) {
    PrintRatio("Memo / PlainStore, " + Label(mib),
               Ratio(seconds("Memo", mib), seconds("PlainStore", mib)), {TGoal::kAtMost, 1.5});
  }
}

}  // namespace ktw52bench
