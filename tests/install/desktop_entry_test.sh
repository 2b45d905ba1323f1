#!/bin/bash
# The installed desktop entry starts the quiz from whatever prefix it was
# installed into: its Exec names the launcher as one argument, quoted and
# escaped as a desktop reads it, then --installed-set. First the escaping on
# its own, value by value, with names CMake cannot install into too; then
# installs into prefixes holding a space, a $, a ' and all of them, each entry
# held to desktop-file-validate and launched by GLib's own launcher, gio
# launch, which runs the entry's Exec as a desktop does (but for a prefix
# with a %, which GLib does not take; see its row), and its action "Fresh
# values" by GLib's launch of an action, which gio launch cannot start;
# installs into prefixes the entry cannot hold (bytes that are not UTF-8,
# control characters) are refused before they install anything. A stand-in
# that tells what it was given takes the program's place behind the tree's
# real launcher.
# SPDX-License-Identifier: MIT
#
# Arguments: CMAKE BUILD_DIR APP_ID SOURCE_DIR LAUNCH_ACTION
set -u
cmake=$1 build=$2 id=$3 src=$4 launch_action=$5

# shellcheck source-path=SCRIPTDIR source=exec_words.sh
source "${BASH_SOURCE[0]%/*}/exec_words.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"

# The value of an argument, as the install writes it into Exec, by the
# function the install runs. The value travels in the environment, which
# keeps every byte but NUL.
cat >"$work/escape.cmake" <<EOF
include([==[$src/quiz-window/DesktopEntry.cmake]==])
ktw52_desktop_exec_argument(written "\$ENV{KTW52_VALUE}")
file(WRITE "\$ENV{KTW52_WRITTEN}" "\${written}")
EOF
escaped() {
  KTW52_VALUE=$1 KTW52_WRITTEN=$work/written "$cmake" -P "$work/escape.cmake" &&
    cat "$work/written"
}

# check_escape NAME VALUE WRITTEN: VALUE is written WRITTEN in Exec, which a
# desktop reads back as the one word VALUE. Single quotes hold the rows as
# they are, but for the line end and the tab.
check_escape() {
  local got
  got=$(escaped "$2") || fail "$1: the function failed"
  [ "$got" = "$3" ] || fail "$1: $2 is written $got, not $3"
  exec_words "$3" && [ "${#words[@]}" -eq 1 ] && [ "${words[0]}" = "$2" ] ||
    fail "$1: $3 reads as $(printf '[%s]' "${words[@]}"), not $2"
}
check_escape 'a plain name' /opt/ktw52/bin/KTW52 /opt/ktw52/bin/KTW52
check_escape 'printable UTF-8 and punctuation no desktop reads' \
  '/opt/é-k_t.w+5=2,@:[]{}^!/KTW52' '/opt/é-k_t.w+5=2,@:[]{}^!/KTW52'
check_escape 'a space' '/opt/my ktw52/KTW52' '"/opt/my ktw52/KTW52"'
check_escape 'a dollar' '/opt/$x/KTW52' '"/opt/\\$x/KTW52"'
check_escape 'a single quote' "/opt/it's/KTW52" "\"/opt/it's/KTW52\""
check_escape 'a space, a dollar and a quote' \
  "/opt/my ktw52 \$x's/KTW52" "\"/opt/my ktw52 \\\\\$x's/KTW52\""
check_escape 'a double quote' '/opt/a"b/KTW52' '"/opt/a\\"b/KTW52"'
check_escape 'a backquote' '/opt/a`b/KTW52' '"/opt/a\\`b/KTW52"'
check_escape 'a backslash' '/opt/a\b/KTW52' '"/opt/a\\\\b/KTW52"'
check_escape 'a percent sign' '/opt/100%/KTW52' '/opt/100%%/KTW52'
check_escape 'a percent sign in quotes' '/opt/100 %/KTW52' '"/opt/100 %%/KTW52"'
check_escape 'a line end and a tab' $'/opt/a\nb\tc/KTW52' '"/opt/a\nb\tc/KTW52"'
check_escape "the shell's other characters" \
  '/opt/~a>b<c|d&e;f*g?h#i(j)k/KTW52' '"/opt/~a>b<c|d&e;f*g?h#i(j)k/KTW52"'

# The installs: the entry of each is valid, its Exec is the tree's launcher
# and --installed-set, and the launcher it starts from a folder that holds a
# learner's own QSet.bin runs the program with that option and the installed
# set. Every row's prefix lies under $work, whose own name needs no quoting.
if [[ $work == *[!A-Za-z0-9/._-]* ]]; then
  rm -rf "$work"
  work=$(mktemp -d /tmp/ktw52-entry.XXXXXXXXXX)
fi
learner=$work/learner
mkdir "$learner"
echo "not the installed set" >"$learner/QSet.bin"
# Where the action's fresh sets go.
export XDG_CACHE_HOME=$work/cache

# The stand-in for the program: it writes what it was given, where it runs,
# where its QSet.bin leads and whether GLib launched it, each in a file of
# its own in the folder REPORT, as the names may hold line ends, and only
# then gives the folder its name, so that a half-written report is never read.
stand_in() {
  cat >"$1" <<'STANDIN'
#!/bin/sh
mkdir -- "$KTW52_REPORT.part"
printf '%s\n' "$@" >"$KTW52_REPORT.part/arguments"
pwd -P >"$KTW52_REPORT.part/folder"
readlink -- QSet.bin >"$KTW52_REPORT.part/QSet.bin"
printf '%s\n' "${GIO_LAUNCHED_DESKTOP_FILE_PID:+yes}" >"$KTW52_REPORT.part/glib"
mv -- "$KTW52_REPORT.part" "$KTW52_REPORT"
STANDIN
  chmod +x "$1"
}

# reported FILE: what the stand-in wrote in FILE, the last line end taken off.
reported() {
  local text
  text=$(cat -- "$report/$1" && printf x)
  text=${text%x}
  printf '%s' "${text%$'\n'}"
}

# launch ENTRY REPORT HOW: starts the entry from the learner's folder, by
# gio launch, by GLib's launch of its action fresh-values (gio-action) or by
# running the words in the array words, and waits for the report. GLib runs
# on a session bus of its own, as a desktop's launcher would tell the
# session of the start: this keeps the test's starts out of any session the
# machine has, and keeps GLib from starting a bus by way of X.
launch() {
  local entry=$1 report=$2 how=$3
  local command=("${words[@]}")
  case $how in
  gio) command=(dbus-run-session -- gio launch "$entry") ;;
  gio-action) command=(dbus-run-session -- "$launch_action" "$entry" fresh-values) ;;
  esac
  (cd "$learner" && KTW52_REPORT=$report "${command[@]}") >"$work/launch.out" 2>&1 || return 1
  # gio launch returns once the launcher is started.
  for _ in $(seq 300); do
    [ -d "$report" ] && return 0
    sleep 0.1
  done
  return 1
}

# check_install HOW NAME FOLDER EXEC: installs into $work/FOLDER; its entry's
# Exec, with $work for the folder the rows lie in, is EXEC, and HOW (gio or
# words) launches it.
check_install() {
  local how=$1 name=$2 prefix=$work/$3 wanted=${4//'$work'/$work}
  local entry=$prefix/share/applications/$id.desktop said exec report=$work/report
  # As in install_test.sh, the default component keeps this install out of
  # the manifest that make uninstall reads.
  "$cmake" --install "$build" --component Unspecified --prefix "$prefix" >/dev/null ||
    { fail "$name: install into $prefix"; return; }
  said=$(desktop-file-validate "$entry" 2>&1) || fail "$name: $entry does not validate: $said"
  exec=$(entry_value "$entry" "Desktop Entry" Exec)
  [ "$exec" = "$wanted" ] || fail "$name: Exec=$exec, not $wanted"
  if ! exec_words "$exec"; then
    fail "$name: a desktop cannot read Exec=$exec"
    return
  fi
  [ "${#words[@]}" -eq 2 ] && [ "${words[0]}" = "$prefix/bin/KTW52" ] &&
    [ "${words[1]}" = --installed-set ] ||
    fail "$name: Exec=$exec reads as $(printf '[%s]' "${words[@]}")"

  stand_in "$prefix/libexec/ktw52/KTW52"
  rm -rf "$report"
  if ! launch "$entry" "$report" "$how"; then
    fail "$name: the entry did not start the launcher ($how): $(cat "$work/launch.out")"
    return
  fi
  [ "$(reported arguments)" = --installed-set ] ||
    fail "$name: the program was given $(reported arguments), not --installed-set alone"
  [ "$(reported QSet.bin)" = "$prefix/share/ktw52/QSet.bin" ] ||
    fail "$name: QSet.bin led to $(reported QSet.bin), not the installed one"
  # The launcher ran it, in a private folder of links.
  [[ $(reported folder) == */ktw52.* ]] ||
    fail "$name: the program ran in $(reported folder), not the launcher's folder"
  if [ "$how" = gio ]; then
    [ "$(reported glib)" = yes ] || fail "$name: GLib did not launch it"
  fi

  # The action: the same launcher, --installed-set and --fresh, which starts
  # the program on a set drawn into the cache.
  [ "$(entry_value "$entry" "Desktop Entry" Actions)" = "fresh-values;" ] ||
    fail "$name: the entry's Actions are $(entry_value "$entry" "Desktop Entry" Actions)"
  [ "$(entry_value "$entry" "Desktop Action fresh-values" Name)" = "Fresh values" ] ||
    fail "$name: the action is named $(entry_value "$entry" "Desktop Action fresh-values" Name)"
  exec=$(entry_value "$entry" "Desktop Action fresh-values" Exec)
  [ "$exec" = "$wanted --fresh" ] || fail "$name: the action's Exec=$exec, not $wanted --fresh"
  exec_words "$exec" || fail "$name: a desktop cannot read the action's Exec=$exec"
  rm -rf "$report" "$XDG_CACHE_HOME"
  [ "$how" = gio ] && how=gio-action
  if ! launch "$entry" "$report" "$how"; then
    fail "$name: the action did not start the launcher ($how): $(cat "$work/launch.out")"
    return
  fi
  [ "$(reported arguments)" = $'--installed-set\n--fresh' ] ||
    fail "$name: the action gave the program $(reported arguments)"
  [ "$(reported QSet.bin)" = "$XDG_CACHE_HOME/ktw52/QSet.bin" ] && [ -f "$(reported QSet.bin)" ] ||
    fail "$name: the action's QSet.bin led to $(reported QSet.bin), not a fresh set"
  if [ "$how" = gio-action ]; then
    [ "$(reported glib)" = yes ] || fail "$name: GLib did not launch the action"
  fi
}

check_install gio 'a space' 'my ktw52' '"$work/my ktw52/bin/KTW52" --installed-set'
check_install gio 'a dollar' 'ktw52$HOME' '"$work/ktw52\\$HOME/bin/KTW52" --installed-set'
check_install gio 'a single quote' "ktw52's" "\"\$work/ktw52's/bin/KTW52\" --installed-set"
check_install gio 'a space, a dollar and a quote' "my ktw52 \$x's" \
  "\"\$work/my ktw52 \\\\\$x's/bin/KTW52\" --installed-set"
# Every character a desktop reads that a CMake install takes in a prefix (it
# takes no \ and no ;), with a line end and a tab.
check_install gio 'the reserved characters' $'a b$c\'d"e`f~g|h&i*j?k#l(m)n<o>p\nq\tr' \
  "\"\$work/a b\\\\\$c'd\\\\\"e\\\\\`f~g|h&i*j?k#l(m)n<o>p\\nq\\tr/bin/KTW52\" --installed-set"
# GLib looks for the program of Exec before it makes %% a %, and so takes an
# entry whose program's name holds a % for one whose program is missing. The
# entry is as a desktop reads it, so here its words are run.
check_install words 'a percent sign' 'ktw52 100%' '"$work/ktw52 100%%/bin/KTW52" --installed-set'

# check_refused NAME FOLDER: an install into $work/FOLDER, a prefix the
# entry cannot hold, is refused before any file is installed, with a message
# that says why in nothing but printable ASCII.
check_refused() {
  local name=$1 prefix=$work/$2 said
  said=$("$cmake" --install "$build" --component Unspecified --prefix "$prefix" 2>&1) &&
    fail "$name: the install into a prefix the entry cannot hold succeeded"
  # CMake wraps the message's lines.
  [[ $(tr -s ' \n' '  ' <<<"$said") == *"Cannot install into this prefix"*"$3"* ]] ||
    fail "$name: the install said: $said"
  if LC_ALL=C grep -q $'[^\t -~]' <<<"$said"; then
    fail "$name: the message holds a raw control or byte: $(printf %q "$said")"
  fi
  [ ! -e "$prefix" ] || fail "$name: the refused install left $(find "$prefix" | head -3)"
}
check_refused 'a byte that is no UTF-8' $'ktw52\xff' 'the byte 0xff'
check_refused 'a UTF-8 character cut short' $'ktw52\xc3' 'the byte 0xc3'
check_refused 'an encoded surrogate' $'ktw52\xed\xa0\x80' 'the byte 0xed'
check_refused 'an escape sequence' $'ktw52\e]0;title\a' 'the control character 0x1b'
check_refused 'a delete' $'ktw52\x7f' 'the control character 0x7f'

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "every check passed"
