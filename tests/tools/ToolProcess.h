// The real ktw52-data run as a child process, under a time limit, so that a
// run that hangs fails its test instead of holding up the whole suite.
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Whether the tool is built with the address sanitizer, whose runtime alone
// takes more memory and address space than a test of the tool's own allows.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// How a run of the tool ended, and what it printed.
struct TProcess {
  bool signaled;
  int code;  // the exit status, or the signal's number
  std::string out;
  std::string err;
  // The tool's peak resident memory in KiB, for a run that measures it.
  std::optional<long> peak_kib = std::nullopt;
};

// Whether a run measures the tool's peak memory. A measured run starts the
// tool under KTW52_PEAK_MEMORY, the tool's parent then, which ends as the
// tool ends.
enum class TPeak { kNotMeasured, kMeasured };

// One run of the tool. Its standard output and error go to files in memory,
// read when it has ended; in_child runs in the new process just before the
// tool starts, to give it an input or take something away from it (it may
// replace the standard output too).
class TToolProcess {
 public:
  explicit TToolProcess(const std::vector<std::string>& args,
                        const std::function<void()>& in_child = {},
                        TPeak peak = TPeak::kNotMeasured)
      : out_(memfd_create("tool-stdout", 0)),
        err_(memfd_create("tool-stderr", 0)),
        peak_(peak == TPeak::kMeasured ? memfd_create("tool-peak", 0) : -1) {
    child_ = fork();
    if (child_ == 0) {
      dup2(out_, STDOUT_FILENO);
      dup2(err_, STDERR_FILENO);
      if (in_child) in_child();
      std::vector<char*> argv;
      if (peak_ >= 0) {
        // Last, so that nothing in_child opened takes its place.
        dup2(peak_, 3);
        argv.push_back(const_cast<char*>(KTW52_PEAK_MEMORY));
      }
      argv.push_back(const_cast<char*>(KTW52_DATA_TOOL));
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~TToolProcess() {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    close(out_);
    close(err_);
    if (peak_ >= 0) close(peak_);
  }
  TToolProcess(const TToolProcess&) = delete;
  TToolProcess& operator=(const TToolProcess&) = delete;

  pid_t Pid() const { return child_; }

  // Waits for the run to end. One still running after limit is killed, and
  // the test fails.
  TProcess Wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int wait_status = 0;
    while (waitpid(child_, &wait_status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "ktw52-data still running after " << limit.count() << " ms; killed";
        kill(child_, SIGKILL);
        waitpid(child_, &wait_status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    child_ = -1;
    const bool signaled = WIFSIGNALED(wait_status);
    TProcess run{signaled, signaled ? WTERMSIG(wait_status) : WEXITSTATUS(wait_status),
                 ReadAll(out_), ReadAll(err_)};
    if (const std::string peak = peak_ >= 0 ? ReadAll(peak_) : ""; !peak.empty()) {
      run.peak_kib = std::stol(peak);
    }
    return run;
  }

 private:
  static std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    for (off_t offset = 0; (n = pread(fd, buffer, sizeof buffer, offset)) > 0; offset += n)
      text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

  int out_;
  int err_;
  int peak_;  // where a measured run's launcher writes the peak, or -1
  pid_t child_ = -1;
};

inline TProcess RunTool(const std::vector<std::string>& args,
                        const std::function<void()>& in_child = {}) {
  return TToolProcess(args, in_child).Wait();
}
