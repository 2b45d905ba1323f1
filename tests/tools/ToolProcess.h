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
#include <string>
#include <thread>
#include <vector>

// How a run of the tool ended, and what it printed.
struct TProcess {
  bool signaled;
  int code;  // the exit status, or the signal's number
  std::string out;
  std::string err;
};

// One run of the tool. Its standard output and error go to files in memory,
// read when it has ended; in_child runs in the new process just before the
// tool starts, to give it an input or take something away from it (it may
// replace the standard output too).
class TToolProcess {
 public:
  explicit TToolProcess(const std::vector<std::string>& args,
                        const std::function<void()>& in_child = {})
      : out_(memfd_create("tool-stdout", 0)), err_(memfd_create("tool-stderr", 0)) {
    child_ = fork();
    if (child_ == 0) {
      dup2(out_, STDOUT_FILENO);
      dup2(err_, STDERR_FILENO);
      if (in_child) in_child();
      std::vector<char*> argv{const_cast<char*>(KTW52_DATA_TOOL)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(KTW52_DATA_TOOL, argv.data());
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
    return {signaled, signaled ? WTERMSIG(wait_status) : WEXITSTATUS(wait_status), ReadAll(out_),
            ReadAll(err_)};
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
  pid_t child_ = -1;
};

inline TProcess RunTool(const std::vector<std::string>& args,
                        const std::function<void()>& in_child = {}) {
  return TToolProcess(args, in_child).Wait();
}
