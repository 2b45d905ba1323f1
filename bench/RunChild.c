/* ktw52-bench-run CMD ARG...: runs CMD with its standard output sent to
 * /dev/null and prints "wall_seconds cpu_seconds peak_kib" of it.
 * SPDX-License-Identifier: MIT
 *
 * The peak is the kernel's own figure for the finished child. The kernel
 * carries a process's peak across exec, so a command started straight from
 * the benchmark would report the benchmark's peak; started from this small
 * program, it reports its own. */
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Seconds(struct timeval t) { return (double)t.tv_sec + (double)t.tv_usec * 1e-6; }

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return 1;
  clock_gettime(CLOCK_MONOTONIC, &end);
  if (!WIFEXITED(status)) return 1;
  const double wall =
      (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) * 1e-9;
  printf("%.9f %.9f %ld %d\n", wall, Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
         usage.ru_maxrss, WEXITSTATUS(status));
  return 0;
}
