/* The yardstick of the whole-process comparison: a file read through stdio
 * one getc_unlocked at a time, its bytes added into a sum. Each byte waits
 * for the call before it, so the compiler cannot vectorise the loop. */
/* SPDX-License-Identifier: MIT */
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  FILE* file = fopen(argv[1], "rb");
  if (file == NULL) return 1;
  unsigned long sum = 0;
  int c;
  while ((c = getc_unlocked(file)) != EOF) sum += (unsigned char)c;
  printf("%lu\n", sum);
  return 0;
}
