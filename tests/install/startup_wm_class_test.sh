#!/bin/bash
# The installed desktop entry's StartupWMClass is the class that the quiz's
# real window gives the X server in WM_CLASS, so that a desktop shows the
# running window under the entry and its icon. Installs the build as make
# install does, starts the entry's Exec under a virtual X server and reads the
# class from the window it opens.
# SPDX-License-Identifier: MIT
#
# Arguments: CMAKE BUILD_DIR APP_ID
set -u
cmake=$1 build=$2 id=$3

# shellcheck source-path=SCRIPTDIR source=exec_words.sh
source "${BASH_SOURCE[0]%/*}/exec_words.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# As in install_test.sh, the default component keeps this install out of the
# manifest that make uninstall reads.
"$cmake" --install "$build" --component Unspecified --prefix "$work/tree" >/dev/null ||
  fail "install into $work/tree"
entry=$work/tree/share/applications/$id.desktop
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || fail "$entry has no StartupWMClass"
# The entry's Exec is the launcher and the option that makes it take the
# installed set, read as a desktop reads it.
exec=$(entry_value "$entry" "Desktop Entry" Exec)
exec_words "$exec" && [ "${#words[@]}" -eq 2 ] && [ "${words[1]}" = --installed-set ] ||
  fail "$entry: Exec=$exec is not a program and --installed-set"
program=${words[0]}

# In the virtual server: starts the program, waits up to 30 seconds for a
# window of it with a WM_CLASS, prints that class and ends the program. Every
# window of one Qt program carries the same WM_CLASS.
export program
found=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' \
  bash -c '
    "$program" --installed-set >/dev/null 2>&1 &
    quiz=$!
    for _ in $(seq 300); do
      class=$(xwininfo -root -tree | sed -n "s/.*(\"[^\"]*\" \"\([^\"]*\)\").*/\1/p" | head -1)
      [ -n "$class" ] && break
      sleep 0.1
    done
    kill "$quiz" 2>/dev/null
    wait "$quiz" 2>/dev/null
    echo "$class"
  ')
[ -n "$found" ] || fail "no window of $program with a WM_CLASS showed within 30 seconds"
[ "$found" = "$wanted" ] ||
  fail "$entry: StartupWMClass=$wanted, but the window's WM_CLASS class is $found"
echo "StartupWMClass=$wanted is the window's class"
