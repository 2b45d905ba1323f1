/* The yardstick of the remark reader's whole-process comparison: standard
 * input read line by line, each line split at runs of spaces and TABs, and
 * each word written with a newline after it. That much any reader of
 * reports must do; what the remark reader takes beyond it is its own. */
/* SPDX-License-Identifier: MIT */
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>

static int IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

static void WriteWords(const char* line, ssize_t length) {
  ssize_t start = 0;
  while (start < length) {
    while (start < length && IsSeparator(line[start])) ++start;
    ssize_t end = start;
    while (end < length && !IsSeparator(line[end])) ++end;
    if (end > start) {
      for (ssize_t i = start; i < end; ++i) putc_unlocked(line[i], stdout);
      putc_unlocked('\n', stdout);
    }
    start = end;
  }
}

int main(void) {
  char* line = NULL;
  size_t room = 0;
  ssize_t length;
  while ((length = getline(&line, &room, stdin)) > 0) WriteWords(line, length);
  free(line);
  return fflush(stdout) == 0 && !ferror(stdin) ? 0 : 1;
}
