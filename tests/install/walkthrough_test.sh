#!/bin/bash
# The README's walkthrough of drilling on one's own reports, run as it
# stands there: its block for an installed tree, from an install of this
# build, and its block for the build tree, from this build, each in a home
# of its own, with a stand-in for the editor that puts a file of reports in
# place and the quiz on the offscreen platform, closed by the start-up
# driver. The quiz must reach its window asking a line of the learner's set.
# SPDX-License-Identifier: MIT
#
# Arguments: CMAKE BUILD_DIR START_UP_DRIVER SOURCE_DIR
set -u
cmake=$1 build=$2 driver=$3 src=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/ktw52 walkthrough.XXXXXXXXXX")
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"
# shellcheck source-path=SCRIPTDIR source=asked_line.sh
source "${BASH_SOURCE[0]%/*}/asked_line.sh"

# The README's indented blocks that make the folder ~/my-drill, each ended
# by a NUL, without their indent.
blocks=()
mapfile -d '' blocks < <(awk '
  function flush() { if (block ~ /mkdir ~\/my-drill/) printf "%s%c", block, 0; block = "" }
  /^    / { block = block substr($0, 5) "\n"; next }
  /^$/ && block != "" { block = block "\n"; next }
  { flush() }
  END { flush() }
' "$src/README.md")
installed_block=""
build_block=""
for block in "${blocks[@]}"; do
  if [[ $block == *'$build/KTW52'* ]]; then build_block=$block; else installed_block=$block; fi
done
[ "${#blocks[@]}" -eq 2 ] && [ -n "$installed_block" ] && [ -n "$build_block" ] ||
  fail "the README has not the two walkthrough blocks, one of them the build's: ${blocks[*]}"

# The reports a learner would paste, and the editor that pastes them.
cat >"$work/reports.txt" <<'REPORTS'
KXYZ 171853Z 27015KT 10SM -RA 22/14 A3001 RMK AO2 PK WND 31047/42 SLP123 T01230045 P0017
KXYZ 171953Z 28012KT 10SM 21/13 A3002 RMK AO2 RAE12 SLP127 T01170039 10128
REPORTS
mkdir "$work/editor"
printf '#!/bin/sh\ncp -- "%s" "$1"\n' "$work/reports.txt" >"$work/editor/nano"
chmod +x "$work/editor/nano"

# As in install_test.sh, the default component keeps this install out of the
# manifest that make uninstall reads.
tree="$work/tree"
"$cmake" --install "$build" --component Unspecified --prefix "$tree" >/dev/null ||
  fail "install into $tree"
# The clone the build block starts in: its build folder is this build.
mkdir "$work/clone"
ln -s "$build" "$work/clone/build"

# walk NAME BLOCK SEARCH TOOL: runs BLOCK in bash from the clone, as typed,
# stopping at the first command that fails, with SEARCH before the PATH and
# a new home; TOOL unpacks the set it made. See install_test.sh for the
# sanitizer's options.
walk() {
  local name=$1 block=$2 search=$3 tool=$4 home="$work/home of $1" out="$work/$1.out"
  mkdir "$home"
  (cd "$work/clone" && HOME=$home PATH=$search:$work/editor:$PATH TMPDIR=$work \
    QT_QPA_PLATFORM=offscreen LD_PRELOAD=$driver \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
    timeout 120 bash -e -c "$block") >"$out" 2>&1
  local status=$?
  [ "$status" -eq 0 ] || fail "$name: the walkthrough ended with $status: $(cat "$out")"
  grep -q '^quit-press: ' "$out" || fail "$name: the quiz window did not open: $(cat "$out")"
  ! grep -q 'start-up driver: \(error box\|message\)' "$out" ||
    fail "$name: start-up showed a box: $(cat "$out")"
  local drill=$home/my-drill
  cmp -s "$drill/today.txt" "$work/reports.txt" || fail "$name: today.txt is not the reports"
  "$tool" unpack "$drill/QSet.bin" >"$work/$name set.txt" ||
    fail "$name: the walkthrough's QSet.bin does not unpack"
  cmp -s "$work/$name set.txt" "$drill/today-set.txt" ||
    fail "$name: QSet.bin does not hold the lines of today-set.txt"
  grep -qxF 'RAE12\rain ended at 12 past the hour' "$drill/today-set.txt" ||
    fail "$name: the set does not ask the reports' groups: $(cat "$drill/today-set.txt")"
  asked=$(asked_line "$out" "$work/$name set.txt") ||
    fail "$name: the window asked $asked, not that line of the learner's set"
}

walk installed "$installed_block" "$tree/bin" "$tree/bin/ktw52-data"
# The build's block names its commands by their paths; the PATH leads to no
# other.
walk build "$build_block" "$work/no such folder" "$build/tools/ktw52-data"

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "every check passed"
