#!/bin/bash
# Checks of the source tree that a distribution relies on: every code, CMake
# and script file names its licence in an SPDX line near its top, the licence
# text in debian/copyright is the one in LICENSE, and the package's version is
# the project's; and of the built package, that the player's guide is where
# the Help box and the program look for it, by its own name.
# SPDX-License-Identifier: MIT
#
# Arguments: CHECK SOURCE_DIR [VERSION [PACKAGE.deb]], CHECK one of spdx,
# copyright, version, and deb, which takes the built package (make deb runs it).
set -u
check=$1 src=$2 version=${3:-} deb=${4:-}
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"

# The files of the tree, relative to it: those git tracks or would track in a
# checkout, otherwise (an unpacked source package, the copy make deb builds
# in) every file but those of the builds and of the Debian tools' output.
tree_files() {
  if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$src" && pwd -P)" ]; then
    git -C "$src" ls-files --cached --others --exclude-standard | while read -r f; do
      [ -f "$src/$f" ] && echo "$f"
    done
  else
    (cd "$src" && find . \( -name .git -o -path './build*' -o -path './obj-*' \
      -o -path ./debian/.debhelper -o -path ./debian/tmp -o -path './debian/ktw52*' \) -prune \
      -o -type f -print | sed 's|^\./||')
  fi
}

# Code, CMake and script files by their names, and any other file that starts
# as a script does, but for the data files, whose first line is data.
licensed_files() {
  local f
  tree_files | while read -r f; do
    case "$f" in
    *.c | *.cpp | *.h | *.cmake | CMakeLists.txt | */CMakeLists.txt | Makefile | *.sh | *.py | debian/rules)
      echo "$f" ;;
    *.bin | *.txt | *.png | *.svg) ;;
    *) [ "$(head -c 2 "$src/$f")" = "#!" ] && echo "$f" ;;
    esac
  done
}

# The line comes right after the one to three sentences a file opens with, so
# within its first 20 lines, as a comment of its language.
check_spdx() {
  local f count=0 line
  while read -r f; do
    count=$((count + 1))
    line=$(head -n 20 "$src/$f" | grep -n -E '^(//|#|/\*| \*) SPDX-License-Identifier: MIT( \*/)?$' |
      head -1)
    [ -n "$line" ] || fail "$f has no line 'SPDX-License-Identifier: MIT' in its first 20 lines"
  done < <(licensed_files)
  [ "$count" -gt 0 ] || fail "no code, CMake or script file found in $src"
}

# debian/copyright gives the licence as a paragraph indented by one space, an
# empty line written as ".".
check_copyright() {
  local licence=$src/LICENSE copyright=$src/debian/copyright
  grep -q '^Copyright (c) 2026 The KTW52 authors$' "$licence" || fail "$licence names no copyright"
  grep -q '^Copyright: 2026 The KTW52 authors$' "$copyright" || fail "$copyright names no copyright"
  local expected given
  expected=$(sed -n '/^Permission is hereby granted/,$p' "$licence")
  given=$(sed -n '/^License: Expat$/,/^$/p' "$copyright" | sed '1d; /^$/d; s/^ //; s/^\.$//' |
    sed -n '/^Permission is hereby granted/,$p')
  [ -n "$expected" ] || fail "$licence does not hold the MIT licence's text"
  [ "$given" = "$expected" ] || fail "the licence text in $copyright is not the one in $licence"
}

check_version() {
  local given
  given=$(sed -n '1s/^ktw52 (\([^)]*\)).*/\1/p' "$src/debian/changelog")
  [ "$given" = "$version" ] ||
    fail "debian/changelog's last entry is version '$given', the project is $version"
}

# The guide lies beside the data files and in the documents' folder, there
# uncompressed, as dh_compress would compress a document of its size; both
# are one file, which holds every kind's row as the package's own data tool
# prints it, among them the row of the example SLP982.
check_deb() {
  local unpacked guide rows reading
  [ -f "$deb" ] || { fail "no package '$deb' to check"; return; }
  unpacked=$(mktemp -d)
  trap 'rm -rf "$unpacked"' RETURN
  dpkg-deb -x "$deb" "$unpacked" || { fail "dpkg-deb cannot unpack $deb"; return; }
  local data=$unpacked/usr/share/ktw52/ReadMe.txt doc=$unpacked/usr/share/doc/ktw52/ReadMe.txt
  [ ! -e "$doc.gz" ] || fail "$deb compresses the guide: usr/share/doc/ktw52/ReadMe.txt.gz"
  rows=$("$unpacked/usr/bin/ktw52-data" guide) || fail "the package's ktw52-data guide failed"
  reading=$("$unpacked/usr/bin/ktw52-data" read SLP982 | cut -f 2)
  for guide in "$data" "$doc"; do
    [ -f "$guide" ] || { fail "$deb has no ${guide#"$unpacked"/}"; continue; }
    cmp -s "$guide" "$data" || fail "$deb: ${guide#"$unpacked"/} differs from usr/share/ktw52/ReadMe.txt"
    [[ $(<"$guide") == *"$rows"* ]] ||
      fail "$deb: ${guide#"$unpacked"/} does not hold the rows ktw52-data guide prints"
    grep -qxF "  SLP982: $reading" "$guide" ||
      fail "$deb: ${guide#"$unpacked"/} has no line '  SLP982: $reading'"
  done
}

case "$check" in
spdx) check_spdx ;;
copyright) check_copyright ;;
version) check_version ;;
deb) check_deb ;;
*) fail "unknown check '$check'" ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "passed"
