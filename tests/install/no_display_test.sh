#!/bin/bash
# KTW52 that cannot open its display says so in one line, naming the display
# and xvfb-run, and exits with 1, whatever the cause: no display at all, a
# display that does not exist (a stale ssh session), an unknown platform
# plugin. Never Qt's abort. A wrong command line is status 2 in each case.
# SPDX-License-Identifier: MIT
#
# Arguments: KTW52 (the program)
set -u
program=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"

# verdict CASE SHOWN: the case fails with the problems found in problem and
# what the program wrote to standard error, or passes showing SHOWN.
verdict() {
  if [ -n "$problem" ]; then
    fail "$1: ${problem#; }"
    sed 's/^/  stderr: /' "$work/err"
  else
    echo "ok: $1: $2"
  fi
}

# A display number with no server: no socket of that number in the X folder.
number=4093
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done

# name | environment for env | what the line must name
cases=(
  "no display at all||xvfb-run"
  "a display that does not exist|DISPLAY=:$number|':$number'"
  "a display that does not exist, named on the command line|DISPLAY=:$number -- -display :$number|':$number'"
  "an unknown platform plugin|QT_QPA_PLATFORM=nosuchplugin|'nosuchplugin'"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name environment named <<<"$row"
  arguments=()
  if [[ "$environment" == *" -- "* ]]; then
    read -r -a arguments <<<"${environment#* -- }"
    environment=${environment%% -- *}
  fi
  # shellcheck disable=SC2086 # the row's environment is words for env
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment \
    "$program" "${arguments[@]}" >"$work/out" 2>"$work/err")
  status=$?
  problem=""
  [ "$status" -eq 1 ] || problem="exit status $status, not 1"
  [ "$(wc -l <"$work/err")" -eq 1 ] || problem="$problem; not one line on standard error"
  grep -qF -- "$named" "$work/err" || problem="$problem; the line does not name $named"
  grep -qF xvfb-run "$work/err" || problem="$problem; the line does not name xvfb-run"
  [ -s "$work/out" ] && problem="$problem; standard output is not empty"
  verdict "$name" "$(cat "$work/err")"
done
# A wrong command line is judged before any display is opened: in each of
# the ways above, and offscreen, it gives status 2 and the same two lines,
# what is wrong and the usage, never a word of the display.
# arguments, split at commas | the first line
usage_cases=(
  "--bogus|KTW52: unknown argument '--bogus'"
  "-style,fusion,QSet.bin|KTW52: unknown argument 'QSet.bin'"
  "--installed-set,-qwindowtitle|KTW52: option '-qwindowtitle' needs a value"
)
for row in "${cases[@]}" "offscreen|QT_QPA_PLATFORM=offscreen|"; do
  IFS='|' read -r name environment _ <<<"$row"
  row_arguments=()
  if [[ "$environment" == *" -- "* ]]; then
    read -r -a row_arguments <<<"${environment#* -- }"
    environment=${environment%% -- *}
  fi
  for usage in "${usage_cases[@]}"; do
    IFS=',' read -r -a arguments <<<"${usage%%|*}"
    arguments=("${row_arguments[@]}" "${arguments[@]}")
    said=${usage#*|}
    # shellcheck disable=SC2086 # the row's environment is words for env
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment \
      "$program" "${arguments[@]}" >"$work/out" 2>"$work/err")
    status=$?
    problem=""
    [ "$status" -eq 2 ] || problem="exit status $status, not 2"
    [ "$(wc -l <"$work/err")" -eq 2 ] || problem="$problem; not two lines on standard error"
    [ "$(head -n 1 "$work/err")" = "$said" ] || problem="$problem; the first line is not $said"
    [[ $(sed -n 2p "$work/err") == "Usage: KTW52 "* ]] || problem="$problem; no usage line"
    [ -s "$work/out" ] && problem="$problem; standard output is not empty"
    verdict "$name, ${arguments[*]}" "$(head -n 1 "$work/err")"
  done
done
exit $((failures > 0))
