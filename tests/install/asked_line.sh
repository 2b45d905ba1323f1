# Whether the quiz window asked a line of a given set, from what the start-up
# driver reported; sourced by the tests that start the real quiz on a set of
# their own.
# shellcheck shell=bash
# SPDX-License-Identifier: MIT

# asked_line REPORT LINES: prints what the window asked, "CODE (line N)", as
# the driver reported its labels in the file REPORT; 0 when CODE is the code
# of line N of the set whose lines (as ktw52-data unpack prints them, the
# header line first, as line 0) are the file LINES, else 1. The code and its
# index together tell the set: another set's line N holds another code.
asked_line() {
  local code index line
  code=$(sed -n 's/^laQuestion: //p' "$1")
  index=$(sed -n 's/^laWhich: //p' "$1")
  printf "'%s' (line %s)" "$code" "$index"
  [[ $index =~ ^[0-9]+$ ]] || return 1
  line=$(sed -n "$((index + 1))p" "$2")
  [ -n "$code" ] && [ "${line%%\\*}" = "$code" ]
}
