#!/bin/bash
# run-stage.sh LOG_FOLDER NAME COMMAND [ARG...]: runs one stage of make test,
# COMMAND, with everything it prints kept in LOG_FOLDER/NAME.log, and tells
# its progress instead: a line as it starts and as it ends, with its time,
# and every 20 seconds while it runs the latest line of its log (the test,
# step or file it has reached, and for ctest how many tests have ended). When it fails, the end of its log follows.
# The exit status is COMMAND's.
# SPDX-License-Identifier: MIT
set -u

if [ $# -lt 3 ]; then
  echo "usage: run-stage.sh LOG_FOLDER NAME COMMAND [ARG...]" >&2
  exit 2
fi
log_folder=$1 name=$2
shift 2
log=$log_folder/$name.log
mkdir -p "$log_folder" || exit 2
: >"$log" || exit 2

# Lines the tools print that say nothing is wrong, though they read as if
# something were: apt's package configuration put off for want of apt-utils,
# the option autopkgtest still gives apt, and the unsigned package that a
# local build is.
HARMLESS='debconf: delaying package configuration|W: --force-yes is deprecated|unsigned source package'
TAIL_LINES=60
BEAT_SECONDS=20

shown_lines() {
  tr '\r' '\n' | grep -Ev "$HARMLESS" | grep -v '^[[:space:]]*$'
}

since() {
  local seconds=$((SECONDS - $1))
  printf '%dm%02ds' $((seconds / 60)) $((seconds % 60))
}

# The latest line of the log, cut to the width of a terminal line. A build
# that logs its commands (the package's) logs CMake's "[ 45%] Building ..."
# among them, which says more than a compiler's command line. ctest runs
# tests side by side and logs each as it starts and as it ends; the count
# of those ended ("57/344") goes first while some have not, when the latest
# line is not one.
latest() {
  local recent line step done
  recent=$(tail -n 40 "$log" | shown_lines | sed 's/^ *//')
  line=$(printf '%s\n' "$recent" | tail -n 1)
  case $line in
    "cd "*" && "*)
      step=$(printf '%s\n' "$recent" | grep -E '^\[ *[0-9]+%\]' | tail -n 1)
      [ -n "$step" ] && line=$step
      ;;
  esac
  done=$(grep -Eo '^ *[0-9]+/[0-9]+ Test' "$log" | tail -n 1 | grep -Eo '[0-9]+/[0-9]+')
  case $line in
    *"$done Test"* | "") ;;
    *) [ -n "$done" ] && [ "${done%/*}" != "${done#*/}" ] && line="$done done; $line" ;;
  esac
  echo "$line" | cut -c 1-110
}

started=$SECONDS
echo "==> $name: started at $(date +%H:%M:%S) (log: $log)"

# The command runs in the foreground, so that an interrupt reaches it as it
# would without this script; the progress lines come from the background and
# stop with the script.
(
  next=$((started + BEAT_SECONDS))
  while kill -0 $$ 2>/dev/null; do
    sleep 1
    if [ "$SECONDS" -ge "$next" ]; then
      next=$((next + BEAT_SECONDS))
      echo "    $name, $(since "$started"): $(latest)"
    fi
  done
) &
beating=$!
trap 'kill "$beating" 2>/dev/null' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"$@" >>"$log" 2>&1
status=$?
kill "$beating" 2>/dev/null

if [ "$status" -eq 0 ]; then
  echo "==> $name: passed in $(since "$started")"
else
  echo "==> $name: FAILED (exit status $status) after $(since "$started"); the last $TAIL_LINES lines of $log:"
  shown_lines <"$log" | tail -n "$TAIL_LINES" | sed 's/^/    /'
  echo "==> $name: FAILED; the whole log is $log"
fi
exit "$status"
