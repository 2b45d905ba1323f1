#!/bin/bash
# The installed launcher's choice of data files: started from a folder that
# holds a learner's own QSet.bin or ButtonText.bin, it gives the quiz that
# file in place of the installed one, each on its own; with --installed-set,
# the desktop menu's, the installed ones whatever the folder holds. The quiz
# runs in a private folder of links, which is gone once the launcher ends,
# whether the quiz exits, dies or the launcher is sent a signal, and the
# launcher's exit status is the quiz's. When it cannot open its data folder,
# run its program or make its folder, it says so in one line that names them
# quoted as GNU tools quote a name. A stand-in that tells what it was
# given takes the program's place in a copy of the tree; the real program
# then shows that it reads the learner's set through the launcher.
# SPDX-License-Identifier: MIT
#
# Arguments: CMAKE BUILD_DIR START_UP_DRIVER
set -u
cmake=$1 build=$2 driver=$3

# Every path the launcher meets has a space in it, and a name that begins
# with "-" on the way.
work=$(mktemp -d "${TMPDIR:-/tmp}/ktw52 launcher.XXXXXXXXXX")
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"

# As in install_test.sh, the default component keeps this install out of the
# manifest that make uninstall reads.
tree="$work/-real tree"
"$cmake" --install "$build" --component Unspecified --prefix "$tree" >/dev/null ||
  fail "install into $tree"

# The copy whose program is the stand-in: it prints where it runs, where its
# links lead, what it was given (and with KTW52_FAKE_READ the first line of
# its standard input) and "ready", then ends as KTW52_FAKE_END says
# (exit with KTW52_FAKE_STATUS, kill itself with TERM, or wait to be ended).
fake="$work/-fake tree"
cp -a "$tree" "$fake"
cat >"$fake/libexec/ktw52/KTW52" <<'EOF'
#!/bin/sh
echo "pid=$$"
echo "folder=$(pwd -P)"
for name in QSet.bin ButtonText.bin ReadMe.txt; do echo "$name=$(readlink -- "$name")"; done
echo "entries=$(ls -A | tr '\n' ' ')"
for argument in "$@"; do echo "argument=$argument"; done
if [ -n "${KTW52_FAKE_READ:-}" ]; then read -r line && echo "input=$line"; fi
echo ready
case ${KTW52_FAKE_END:-exit} in
term) kill -s TERM "$$" ;;
wait) exec sleep 60 ;;
esac
exit "${KTW52_FAKE_STATUS:-0}"
EOF
fake_installed=$fake/share/ktw52

# The learner's own set, packed by the tree's data tool from a header and one
# question, and captions.
learner="$work/learner's files"
mkdir "$learner"
printf 'MINE\\my own set\nPK WND\\peak wind\n' >"$learner/questions.txt"
printf 'peak\nwind\n' >"$learner/buttons.txt"
"$tree/bin/ktw52-data" pack "$learner/questions.txt" "$learner/QSet.bin" ||
  fail "ktw52-data pack the learner's questions"
"$tree/bin/ktw52-data" pack "$learner/buttons.txt" "$learner/ButtonText.bin" ||
  fail "ktw52-data pack the learner's captions"

# The launcher's private folders go here, so that any it leaves is found.
temporary="$work/temporary files"
mkdir "$temporary"

# make_folder FOLDER WORD...: a folder holding what each WORD names.
make_folder() {
  local folder=$1 word
  shift
  mkdir -p "$folder"
  for word in "$@"; do
    case $word in
    q) cp "$learner/QSet.bin" "$folder/QSet.bin" ;;
    b) cp "$learner/ButtonText.bin" "$folder/ButtonText.bin" ;;
    q-link) ln -s "$learner/QSet.bin" "$folder/QSet.bin" ;;
    q-relative-link)
      ln -s "$(realpath --relative-to="$folder" "$learner/QSet.bin")" "$folder/QSet.bin"
      ;;
    q-folder) mkdir "$folder/QSet.bin" ;;
    q-dangling) ln -s "$work/no such file" "$folder/QSet.bin" ;;
    q-empty) : >"$folder/QSet.bin" ;;
    removed) ;;
    *) echo "make_folder: unknown word $word" >&2 ;;
    esac
  done
}

# run_launcher FOLDER LAUNCHER ARGUMENT...: runs LAUNCHER from FOLDER, its
# output in $out and its status in $status. A FOLDER that ends in "removed"
# is taken away once the launcher's shell is in it.
out=$work/out
run_launcher() {
  local folder=$1 launcher=$2
  shift 2
  (
    cd "$folder" || exit 125
    if [[ $folder == *removed ]]; then rmdir "$folder" || exit 125; fi
    TMPDIR=$temporary "$launcher" "$@"
  ) >"$out" 2>&1
  status=$?
}

said() {
  sed -n "s/^$1=//p" "$out"
}

# check_private_folder NAME: the stand-in ran in a folder of the launcher's,
# which holds the two links and the guide's and is gone now.
check_private_folder() {
  local name=$1 private
  private=$(said folder)
  [[ $private == "$temporary"/* ]] || fail "$name: the program ran in '$private', not a private folder"
  [ ! -e "$private" ] || fail "$name: the private folder $private is still there"
  [ "$(said entries)" = "ButtonText.bin QSet.bin ReadMe.txt " ] ||
    fail "$name: the private folder held '$(said entries)'"
  [ "$(said ReadMe.txt)" = "$fake_installed/ReadMe.txt" ] ||
    fail "$name: ReadMe.txt led to '$(said ReadMe.txt)'"
}

# name | what the folder holds | the arguments, split at commas | where
# QSet.bin and ButtonText.bin lead: own (the folder's) or installed
cases=(
  "own questions only|q||own|installed"
  "own captions only|b||installed|own"
  "both own|q b||own|own"
  "neither|||installed|installed"
  "own questions as a link|q-link||own|installed"
  "own questions as a relative link|q-relative-link||own|installed"
  "a folder named QSet.bin|q-folder b||installed|own"
  "a link to nothing named QSet.bin|q-dangling||installed|installed"
  "--installed-set with both own|q b|--installed-set|installed|installed"
  "--installed-set among Qt's options|q b|-style,Fusion,--installed-set|installed|installed"
  "arguments with blanks and dashes|q|two words,-,--,-style=a b|own|installed"
  "a folder that was removed|removed||installed|installed"
)
number=0
for row in "${cases[@]}"; do
  IFS='|' read -r name contents arguments_field questions captions <<<"$row"
  number=$((number + 1))
  folder="$work/-case $number/folder with space"
  [[ $contents == *removed* ]] && folder="$folder removed"
  read -r -a words <<<"$contents"
  make_folder "$folder" "${words[@]}"
  arguments=()
  [ -z "$arguments_field" ] || IFS=',' read -r -a arguments <<<"$arguments_field"
  run_launcher "$folder" "$fake/bin/KTW52" "${arguments[@]}"
  [ "$status" -eq 0 ] || fail "$name: the launcher ended with $status: $(cat "$out")"
  [ -d "$folder" ] && folder=$(cd "$folder" && pwd -P)
  for pair in "QSet.bin:$questions" "ButtonText.bin:$captions"; do
    file=${pair%%:*}
    if [ "${pair#*:}" = own ]; then wanted=$folder/$file; else wanted=$fake_installed/$file; fi
    [ "$(said "$file")" = "$wanted" ] || fail "$name: $file led to '$(said "$file")', not '$wanted'"
  done
  given=$(grep '^argument=' "$out")
  wanted=""
  [ "${#arguments[@]}" -eq 0 ] || wanted=$(printf 'argument=%s\n' "${arguments[@]}")
  [ "$given" = "$wanted" ] || fail "$name: the program was given '$given', not '$wanted'"
  check_private_folder "$name"
done

# The quiz's exit status is the launcher's, and a quiz that dies by TERM
# leaves no folder either.
folder=$work/-status/folder
make_folder "$folder" q
for end in "exit 0" "exit 3" "exit 77" "term 143"; do
  read -r how wanted <<<"$end"
  KTW52_FAKE_END=$how KTW52_FAKE_STATUS=$wanted run_launcher "$folder" "$fake/bin/KTW52"
  [ "$status" -eq "$wanted" ] || fail "$end: the launcher ended with $status, not $wanted"
  check_private_folder "$end"
done

# The quiz reads the launcher's standard input, though it runs as a
# background command of the launcher's, which would read /dev/null.
KTW52_FAKE_READ=1 run_launcher "$folder" "$fake/bin/KTW52" <<<"typed line"
[ "$(said input)" = "typed line" ] || fail "the quiz read '$(said input)' from its standard input"

# A signal to the launcher ends the quiz, then the launcher by that signal,
# and the folder goes. The launcher is started with INT as it is from a
# terminal: a background command of this script would ignore it.
for signal in TERM HUP INT; do
  (cd "$folder" && KTW52_FAKE_END=wait TMPDIR=$temporary \
    exec env --default-signal=INT "$fake/bin/KTW52" >"$out" 2>&1) &
  launcher=$!
  for _ in $(seq 100); do
    grep -qx ready "$out" && break
    sleep 0.1
  done
  grep -qx ready "$out" || fail "$signal: the stand-in did not start: $(cat "$out")"
  kill -s "$signal" "$launcher"
  # A launcher that waits for the quiz to end by itself fails here, not after
  # the stand-in's minute.
  for _ in $(seq 100); do
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
  done
  quiz=$(said pid)
  if kill -0 "$launcher" 2>/dev/null; then
    fail "$signal: the launcher still ran 10 seconds after the signal"
    [ -z "$quiz" ] || kill "$quiz"
  fi
  # bash would name the signal that ended it on standard error.
  { wait "$launcher"; } 2>/dev/null
  status=$?
  wanted=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$wanted" ] || fail "$signal: the launcher ended with $status, not $wanted"
  if [ -n "$quiz" ] && kill -0 "$quiz" 2>/dev/null; then
    fail "$signal: the quiz outlived the launcher"
    kill "$quiz"
  fi
  check_private_folder "$signal"
done

# The launcher's own messages name the folder or program it cannot use as
# GNU tools do: as it is when plain, in shell quotes with $'...' for a
# control character or a byte that is no UTF-8, so that the message stays one
# line and sends the terminal nothing. Each row breaks a copy of the
# stand-in's tree, whose folder is named by the row (printf %b's escapes),
# and gives the one line the launcher must write, with BASE for the folder
# the copies lie in, whose own name needs no quoting.
base=$(mktemp -d)
[[ $base != *[!A-Za-z0-9/._-]* ]] || { rm -rf "$base"; base=$(mktemp -d /tmp/ktw52.XXXXXXXXXX); }
# A printf without %q, as some systems have: the launcher falls back to
# single quotes and ? for each control character.
mkdir "$base/no %q"
cat >"$base/no %q/env" <<'EOF'
#!/bin/sh
if [ "$1" = printf ]; then exit 1; fi
exec /usr/bin/env "$@"
EOF
chmod +x "$base/no %q/env"
while IFS='|' read -r name copy break wanted_status wanted; do
  copy=$base/$(printf '%b' "$copy")
  cp -a "$fake" "$copy"
  private=$temporary search=$PATH
  case $break in
  data) rm -r "$copy/share/ktw52" ;;
  data-no-q) rm -r "$copy/share/ktw52" && search="$base/no %q:$PATH" ;;
  data-file) rm -r "$copy/share/ktw52" && : >"$copy/share/ktw52" ;;
  program) rm "$copy/libexec/ktw52/KTW52" ;;
  program-mode) chmod a-x "$copy/libexec/ktw52/KTW52" ;;
  temporary) private="$copy/no such folder" ;;
  esac
  (cd "$work" && LC_ALL=C.UTF-8 TMPDIR=$private PATH=$search "$copy/bin/KTW52") >"$out" 2>"$work/err"
  status=$?
  wanted=${wanted//BASE/$base}
  [ "$status" -eq "$wanted_status" ] || fail "$name: the launcher ended with $status, not $wanted_status"
  [ ! -s "$out" ] || fail "$name: the launcher wrote $(cat "$out")"
  [ "$(cat "$work/err" && printf x)" = "$wanted"$'\nx' ] ||
    fail "$name: the launcher said $(od -c "$work/err"), not $wanted"
done <<'EOF'
a plain name|tree|data|1|KTW52: cannot open the data folder BASE/tree/bin/../share/ktw52: No such file or directory
an ESC and a line feed|tree\x1b[31m\nred|data|1|KTW52: cannot open the data folder 'BASE/tree'$'\033''[31m'$'\n''red/bin/../share/ktw52': No such file or directory
a data folder that is a file|tree\x1b[31m\nred 2|data-file|1|KTW52: cannot open the data folder 'BASE/tree'$'\033''[31m'$'\n''red 2/bin/../share/ktw52': Not a directory
a program that is missing|tree\x1b[31m\nred 3|program|127|KTW52: cannot run the program 'BASE/tree'$'\033''[31m'$'\n''red 3/bin/../libexec/ktw52/KTW52': No such file or directory
printable UTF-8, a program that cannot run|trée|program-mode|126|KTW52: cannot run the program BASE/trée/bin/../libexec/ktw52/KTW52: Permission denied
a byte that is no UTF-8, no temporary folder|tr\xffe|temporary|1|KTW52: cannot make a private folder in 'BASE/tr'$'\377''e/no such folder': No such file or directory
a tab|tr\tee|data|1|KTW52: cannot open the data folder 'BASE/tr'$'\t''ee/bin/../share/ktw52': No such file or directory
a blank and a quote|it's a tree|program|127|KTW52: cannot run the program "BASE/it's a tree/bin/../libexec/ktw52/KTW52": No such file or directory
a colon|tree:2|data|1|KTW52: cannot open the data folder 'BASE/tree:2/bin/../share/ktw52': No such file or directory
an ESC and a line feed without printf %q|tree\x1b[31m\nred 4|data-no-q|1|KTW52: cannot open the data folder 'BASE/tree?[31m?red 4/bin/../share/ktw52': No such file or directory
EOF
rm -rf "$base"

# run_quiz NAME FOLDER ARGUMENT...: runs the real quiz through the launcher
# from FOLDER, offscreen, with the start-up driver closing its boxes and
# the window (see install_test.sh for the sanitizer's options).
run_quiz() {
  local name=$1 folder=$2
  shift 2
  QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
    LD_PRELOAD=$driver run_launcher "$folder" timeout 60 "$tree/bin/KTW52" "$@"
  [ "$status" -eq 0 ] || fail "$name: the launcher ended with $status: $(cat "$out")"
  grep -q '^quit-press: ' "$out" || fail "$name: the quiz window did not open: $(cat "$out")"
}

# The real quiz reads a learner's set through the launcher: a sound one opens
# without a box, an empty one shows the error box, which --installed-set
# keeps away.
folder="$work/-real/sound set"
make_folder "$folder" q b
run_quiz "the learner's set" "$folder"
! grep -q 'start-up driver: \(error box\|message\)' "$out" ||
  fail "the learner's set showed a box: $(cat "$out")"
folder="$work/-real/empty set"
make_folder "$folder" q-empty
run_quiz "an empty learner's set" "$folder"
grep -q 'start-up driver: error box: ' "$out" ||
  fail "an empty QSet.bin of the folder showed no error box: $(cat "$out")"
run_quiz "--installed-set beside an empty set" "$folder" --installed-set
! grep -q 'start-up driver: \(error box\|message\)' "$out" ||
  fail "--installed-set beside an empty QSet.bin showed a box: $(cat "$out")"

# Qt makes its runtime folder there too, when XDG_RUNTIME_DIR is unset.
left=$(find "$temporary" -mindepth 1 -maxdepth 1 -name 'ktw52.*')
[ -z "$left" ] || fail "the launcher left in its temporary folder: $left"

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "every check passed"
