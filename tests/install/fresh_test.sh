#!/bin/bash
# KTW52 --fresh from an installed tree: each start draws a new set of the
# shipped set's size into the cache, ${XDG_CACHE_HOME:-$HOME/.cache}/ktw52/
# QSet.bin, that the data tool's check passes, and the real quiz opens on it
# with the installed captions; two starts leave two different sets. Where
# the set cannot be made, one line says why, the quiz starts on the installed
# set and the cache keeps what it held, without a stray file. A stand-in for
# the program tells where its links lead, as in launcher_test.sh.
# SPDX-License-Identifier: MIT
#
# Arguments: CMAKE BUILD_DIR START_UP_DRIVER
set -u
cmake=$1 build=$2 driver=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/ktw52 fresh.XXXXXXXXXX")
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"

# As in install_test.sh, the default component keeps this install out of the
# manifest that make uninstall reads.
tree="$work/real tree"
"$cmake" --install "$build" --component Unspecified --prefix "$tree" >/dev/null ||
  fail "install into $tree"
tool=$tree/bin/ktw52-data installed=$tree/share/ktw52
shipped_lines=$("$tool" unpack "$installed/QSet.bin" | wc -l)

# A learner's folder with files of its own, which --fresh passes over.
learner="$work/learner's folder"
mkdir "$learner"
printf 'MINE\\my own set\nPK WND\\peak wind\n' >"$work/mine.txt"
"$tool" pack "$work/mine.txt" "$learner/QSet.bin" || fail "pack the learner's set"
cp "$learner/QSet.bin" "$learner/ButtonText.bin"

# shellcheck source-path=SCRIPTDIR source=asked_line.sh
source "${BASH_SOURCE[0]%/*}/asked_line.sh"

out=$work/out err=$work/err
# start [ENV OPTION...] LAUNCHER ARGUMENT...: LAUNCHER run by env from the
# learner's folder, its standard output in $out, its standard error in $err,
# its status in $status.
start() {
  (cd "$learner" && TMPDIR=$work env "$@") >"$out" 2>"$err"
  status=$?
}

# The real quiz, twice, on the offscreen platform with the start-up driver
# closing it (see install_test.sh for the sanitizer's options).
cache=$work/cache
previous=
for run in 1 2; do
  start XDG_CACHE_HOME="$cache" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
    LD_PRELOAD="$driver" timeout 60 "$tree/bin/KTW52" --fresh
  set=$cache/ktw52/QSet.bin
  [ "$status" -eq 0 ] || fail "start $run: the launcher ended with $status: $(cat "$err")"
  grep -q '^quit-press: ' "$err" || fail "start $run: the quiz window did not open: $(cat "$err")"
  ! grep -q '^KTW52: \|start-up driver: \(error box\|message\)' "$err" ||
    fail "start $run: $(cat "$err")"
  said=$("$tool" check "$set" "$installed/ButtonText.bin" 2>&1) ||
    fail "start $run: the fresh set fails the check: $said"
  "$tool" unpack "$set" >"$work/set $run.txt" || fail "start $run: the fresh set does not unpack"
  [ "$(wc -l <"$work/set $run.txt")" -eq "$shipped_lines" ] ||
    fail "start $run: the fresh set has $(wc -l <"$work/set $run.txt") lines, not $shipped_lines"
  # The window asks the code of the fresh set's line whose index it shows.
  asked=$(asked_line "$err" "$work/set $run.txt") ||
    fail "start $run: the window asked $asked, not that line of the fresh set"
  [ "$(ls -A "$cache/ktw52")" = QSet.bin ] || fail "start $run: the cache holds $(ls -A "$cache/ktw52")"
  [ -z "$previous" ] || ! cmp -s "$previous" "$work/set $run.txt" || fail "two starts drew the same set"
  previous="$work/set $run.txt"
done
"$tool" unpack "$installed/QSet.bin" >"$work/installed.txt"
! cmp -s "$work/set 1.txt" "$work/installed.txt" || fail "the fresh set is the installed one"

# The stand-in, in a copy of the tree: where QSet.bin and ButtonText.bin lead
# and what it was given.
fake="$work/fake tree"
cp -a "$tree" "$fake"
cat >"$fake/libexec/ktw52/KTW52" <<'STANDIN'
#!/bin/sh
for name in QSet.bin ButtonText.bin; do echo "$name=$(readlink -- "$name")"; done
for argument in "$@"; do echo "argument=$argument"; done
STANDIN
said() {
  sed -n "s/^$1=//p" "$out"
}

# --fresh takes the cache's set and the installed captions, over the
# folder's own files, and passes the option on.
rm -rf "$cache"
start XDG_CACHE_HOME="$cache" "$fake/bin/KTW52" --fresh
[ "$status" -eq 0 ] && [ ! -s "$err" ] || fail "--fresh: status $status, said $(cat "$err")"
[ "$(said QSet.bin)" = "$cache/ktw52/QSet.bin" ] || fail "--fresh: QSet.bin led to $(said QSet.bin)"
[ "$(said ButtonText.bin)" = "$fake/share/ktw52/ButtonText.bin" ] ||
  fail "--fresh: ButtonText.bin led to $(said ButtonText.bin)"
[ "$(said argument)" = --fresh ] || fail "--fresh: the program was given $(said argument)"
# Without XDG_CACHE_HOME, or with a relative one, the cache is in HOME.
for xdg in unset relative; do
  home="$work/home, XDG_CACHE_HOME $xdg"
  mkdir "$home"
  if [ "$xdg" = unset ]; then
    start -u XDG_CACHE_HOME HOME="$home" "$fake/bin/KTW52" --fresh
  else
    start XDG_CACHE_HOME=relative/cache HOME="$home" "$fake/bin/KTW52" --fresh
  fi
  [ "$(said QSet.bin)" = "$home/.cache/ktw52/QSet.bin" ] && [ -f "$home/.cache/ktw52/QSet.bin" ] ||
    fail "XDG_CACHE_HOME $xdg: QSet.bin led to $(said QSet.bin): $(cat "$err")"
done

# The program answers --help and --version before it reads a set, so
# --fresh draws none for them.
for answer in --help --version; do
  rm -rf "$cache"
  start XDG_CACHE_HOME="$cache" "$fake/bin/KTW52" --fresh "$answer"
  [ "$status" -eq 0 ] && [ ! -e "$cache" ] || fail "--fresh $answer: a set was drawn, status $status"
done

# Where no set can be made: the one line, the installed set, and the cache
# as it was. Each row: name | how | the line, with CACHE for the cache folder.
mkdir -p "$cache/ktw52"
cp "$learner/QSet.bin" "$cache/ktw52/QSet.bin"
: >"$work/a file"
while IFS='|' read -r name how wanted; do
  case $how in
  file) start XDG_CACHE_HOME="$work/a file" "$fake/bin/KTW52" --fresh ;;
  no-home) start -u HOME -u XDG_CACHE_HOME "$fake/bin/KTW52" --fresh ;;
  # Like a full disk: the file size limit fails the writes past it, with
  # EFBIG where the signal it sends is ignored.
  full)
    (
      trap '' XFSZ
      ulimit -f 16
      start XDG_CACHE_HOME="$cache" "$fake/bin/KTW52" --fresh
      exit "$status"
    )
    status=$?
    ;;
  read-only)
    chmod a-w "$cache/ktw52"
    start XDG_CACHE_HOME="$cache" "$fake/bin/KTW52" --fresh
    chmod u+w "$cache/ktw52"
    ;;
  esac
  wanted=${wanted//WORK/$work}
  [ "$status" -eq 0 ] || fail "$name: the launcher ended with $status"
  [ "$(cat "$err")" = "$wanted" ] || fail "$name: the launcher said '$(cat "$err")', not '$wanted'"
  [ "$(said QSet.bin)" = "$fake/share/ktw52/QSet.bin" ] ||
    fail "$name: QSet.bin led to $(said QSet.bin), not the installed set"
  cmp -s "$cache/ktw52/QSet.bin" "$learner/QSet.bin" || fail "$name: the cache's set changed"
  [ "$(ls -A "$cache/ktw52")" = QSet.bin ] || fail "$name: the cache holds $(ls -A "$cache/ktw52")"
done < <(
  # The launcher quotes a name with a blank as GNU tools do.
  echo "a cache that is a file|file|KTW52: cannot make a fresh set in 'WORK/a file/ktw52': Not a directory; the quiz starts on the installed set"
  echo 'HOME unset|no-home|KTW52: cannot make a fresh set: HOME is not set; the quiz starts on the installed set'
  echo "no space|full|KTW52: cannot make a fresh set in 'WORK/cache/ktw52': File too large (error 27); the quiz starts on the installed set"
  # Permissions do not stop root.
  [ "$(id -u)" -eq 0 ] ||
    echo "a cache that cannot be written|read-only|KTW52: cannot make a fresh set in 'WORK/cache/ktw52': Permission denied; the quiz starts on the installed set"
)

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "every check passed"
