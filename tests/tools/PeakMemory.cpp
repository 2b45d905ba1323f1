// ktw52-peak-memory CMD ARG...: runs CMD with this process's standard
// streams and writes the kernel's figure for CMD's peak resident memory, in
// KiB, to descriptor 3; then ends as CMD ended, by its exit status or its
// signal. A test cannot measure a child of its own: the kernel carries what
// the test held when it forked into the child's peak, across exec too, so a
// large test would read as a large tool. This process is small when it
// forks, so CMD's figure is CMD's own.
// SPDX-License-Identifier: MIT
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 127;
  const pid_t child = fork();
  if (child == 0) {
    // CMD ends with this process, so a test that kills a run that hangs
    // leaves nothing behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(3);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return 127;
  dprintf(3, "%ld\n", usage.ru_maxrss);
  if (WIFSIGNALED(status)) {
    std::signal(WTERMSIG(status), SIG_DFL);
    std::raise(WTERMSIG(status));
  }
  return WEXITSTATUS(status);
}
