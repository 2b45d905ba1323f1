#!/bin/bash
# The quiz leaves no process behind. On a bare X server with no session bus
# named (no DBUS_SESSION_BUS_ADDRESS, no user bus in XDG_RUNTIME_DIR), as a
# first make run meets it, D-Bus would start a bus on demand through the X
# server (dbus-launch) that outlives the quiz. The quiz runs in a session of
# its own, with a mark in its environment that whatever it starts inherits;
# the start-up driver quits it, and then no process of that session or with
# that mark may be left. The X server and its window manager (which makes
# the window active, for the driver) are the test's own, so that nothing
# started for them counts.
# SPDX-License-Identifier: MIT
#
# Arguments: PROGRAM START_UP_DRIVER DATA_DIR
set -u
program=$1 driver=$2 data=$3

work=$(mktemp -d)
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"
xvfb= window_manager=
cleanup() {
  [ -z "$window_manager" ] || kill "$window_manager" 2>/dev/null
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes the first free display number itself and says which.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
display=:$(cat "$work/display")
# A window manager, so that the quiz's window is made active and the driver
# can quit it; openbox tells it is ready by running its start-up command.
mkfifo "$work/ready"
DISPLAY=$display HOME=$work openbox --sm-disable --startup "sh -c 'echo ready >\"$work/ready\"'" \
  >"$work/openbox.log" 2>&1 &
window_manager=$!
read -r -t 30 _ <>"$work/ready" || { echo "FAIL: openbox did not start: $(cat "$work/openbox.log")"; exit 1; }

# left: the processes of the quiz's session or with its mark, one a line.
left() {
  local pid
  for pid in $(ps -e -o pid= -o sid= | awk -v session="$session" '$2 == session { print $1 }') \
    $(grep -lzxF "KTW52_QUIZ_MARK=$work" /proc/[0-9]*/environ 2>/dev/null | cut -d / -f 3); do
    ps -o pid= -o args= -p "$pid"
  done | sort -u
}

mkdir "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# setsid makes the quiz's shell the leader of a new session, whose number is
# its process number; it writes that, then becomes the quiz. In the sanitizer
# build the preloaded driver puts the sanitizer's runtime after the
# program's, and the shell and env it passes through are not built for it.
report=$(cd "$data" && env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY \
  -u QT_QPA_PLATFORM DISPLAY="$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
  KTW52_QUIZ_MARK="$work" timeout 60 setsid -w bash -c 'echo $$ >"$1"; shift; exec "$@"' quiz \
  "$work/session" env LD_PRELOAD="$driver" "$program" 2>&1)
status=$?
session=$(cat "$work/session")
[ "$status" -eq 0 ] || fail "the quiz ended with $status: $report"
grep -q '^quit-press: ' <<<"$report" || fail "the quiz window did not open: $report"
# What the quiz started, it started while it ran; a process that outlived it
# is there now and would stay.
sleep 1
processes=$(left)
[ -z "$processes" ] || fail "the quiz left processes running: $processes"

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "no process outlived the quiz"
