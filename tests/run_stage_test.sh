#!/bin/bash
# make test's stage runner: a stage that passes shows its start and end only,
# its tools' output kept in its log; one that fails keeps its exit status and
# shows the end of its log, the harmless tool warnings left out; a long stage
# shows where it has got to while it runs.
# SPDX-License-Identifier: MIT
#
# Arguments: RUN_STAGE (tests/run-stage.sh)
set -u
run_stage=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=common/checks.sh
source "${BASH_SOURCE[0]%/*}/common/checks.sh"

# stage NAME SCRIPT: runs SCRIPT as stage NAME, its lines in $work/NAME.out
# and its exit status in status.
stage() {
  bash "$run_stage" "$work/logs" "$1" sh -c "$2" >"$work/$1.out" 2>&1
  status=$?
}

stage quiet 'echo tool chatter; echo more chatter >&2'
[ "$status" -eq 0 ] || fail "a passing stage exited with $status"
[ "$(wc -l <"$work/quiet.out")" -eq 2 ] || fail "a passing stage printed more than its two lines: $(cat "$work/quiet.out")"
grep -q '^==> quiet: started at ' "$work/quiet.out" || fail "no start line: $(cat "$work/quiet.out")"
grep -Eq '^==> quiet: passed in [0-9]+m[0-9]{2}s$' "$work/quiet.out" || fail "no end line with its time: $(cat "$work/quiet.out")"
grep -q 'chatter' "$work/quiet.out" && fail "the tool's output was shown"
[ "$(cat "$work/logs/quiet.log")" = "$(printf 'tool chatter\nmore chatter')" ] ||
  fail "the log does not hold the tool's output: $(cat "$work/logs/quiet.log")"

# The warnings that look like trouble but are not, among a failing tool's
# last lines.
stage broken 'for i in $(seq 100); do echo "line $i"; done
  echo "debconf: delaying package configuration, since apt-utils is not installed"
  echo "W: --force-yes is deprecated, use one of the options starting with --allow instead."
  echo "dpkg-source: warning: extracting unsigned source package (ktw52_1.0.dsc)"
  echo "the real error" >&2
  exit 7'
[ "$status" -eq 7 ] || fail "a stage that failed with 7 exited with $status"
grep -q '^==> broken: FAILED (exit status 7)' "$work/broken.out" || fail "no failure line: $(cat "$work/broken.out")"
grep -q "$work/logs/broken.log" "$work/broken.out" || fail "the failure does not name its log"
grep -q '^    the real error$' "$work/broken.out" || fail "the last line of the log is not shown"
grep -q '^    line 42$' "$work/broken.out" || fail "the 60th line from the end is not shown"
grep -q '^    line 41$' "$work/broken.out" && fail "more than 60 lines of the log are shown"
grep -Eq 'debconf|force-yes|unsigned' "$work/broken.out" && fail "a harmless warning was shown: $(grep -E 'debconf|force-yes|unsigned' "$work/broken.out")"
[ "$(grep -c 'debconf\|force-yes\|unsigned' "$work/logs/broken.log")" -eq 3 ] || fail "the log lost the warnings"

# A stage of 25 seconds shows a line within it with what it has reached,
# never a harmless warning in its place; a ctest stage also how many tests
# have ended.
stage long 'echo "step 1 of 2"; sleep 12; echo "step 2 of 2"; echo "W: --force-yes is deprecated"; sleep 13'
[ "$status" -eq 0 ] || fail "the long stage exited with $status"
grep -Eq '^    long, 0m2[0-9]s: step 2 of 2$' "$work/long.out" || fail "no progress line in a long stage: $(cat "$work/long.out")"
stage tests 'echo "    Start 1: First"; echo "    Start 2: Second"; echo "1/3 Test #1: First ....   Passed    0.01 sec"
  echo "    Start 3: Third"; sleep 24'
grep -Eq '^    tests, 0m2[0-9]s: 1/3 done; Start 3: Third$' "$work/tests.out" || fail "no count of the tests ended: $(cat "$work/tests.out")"
stage build 'echo "3/3 Test #3: Third ...   Passed    0.01 sec"; echo "[ 50%] Building CXX object a.o"
  echo "cd /b && /usr/bin/c++ -O2 -c /s/a.cpp"; sleep 24'
grep -Eq '^    build, 0m2[0-9]s: \[ 50%\] Building CXX object a.o$' "$work/build.out" ||
  fail "a build that logs its commands shows a command, not how far it is: $(cat "$work/build.out")"

[ "$failures" -eq 0 ]
