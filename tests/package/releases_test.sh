#!/bin/bash
# The metainfo's releases as the build makes them from debian/changelog: for
# each changelog below, ktw52_changelog_releases gives one <release> an
# entry, newest first, with the version and the day that dpkg-parsechangelog
# reads from it; a changelog with an entry it cannot date stops the
# configuration with a message that says what is wrong.
# SPDX-License-Identifier: MIT
#
# Arguments: CMAKE RELEASES_CMAKE
set -u
cmake=$1 releases=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"

# releases_of CHANGELOG: prints what the build writes between <releases> and
# </releases>, or CMake's message; fails as the configuration would.
releases_of() {
  cat >"$work/print.cmake" <<END
include([==[$releases]==])
ktw52_changelog_releases([==[$1]==] found)
message("\${found}")
END
  "$cmake" -P "$work/print.cmake" 2>&1
}

# expected_of CHANGELOG: the releases as dpkg reads the changelog, the day
# as the trailer line writes it, in its own time zone.
expected_of() {
  local version day month year
  dpkg-parsechangelog -l "$1" --all --format rfc822 >"$work/entries"
  while read -r version && read -r _ day month year _ <&3; do
    echo "<release version=\"$version\" date=\"$(date -d "$day $month $year" +%F)\"/>"
  done < <(sed -n 's/^Version: //p' "$work/entries") 3< <(sed -n 's/^Date: //p' "$work/entries")
}

# entry VERSION DATE [CHANGE]: one changelog entry, as dch writes it.
entry() {
  printf 'ktw52 (%s) bookworm; urgency=medium\n\n  * %s\n\n -- KTW52 maintainers <maintainers@ktw52.invalid>  %s\n\n' \
    "$1" "${3:-A change.}" "$2"
}

# Good changelogs: one entry; several, newest first, with days of one and
# two digits; a day that is already the next in UTC; semicolons and brackets
# in the text, as team changelogs write them.
good_one() { entry 1.0 'Thu, 17 Dec 2026 14:30:00 +0000'; }
good_several() {
  entry 1.2 'Tue, 5 Jan 2027 09:00:00 +0100'
  entry 1.1~rc1 'Thu, 31 Dec 2026 08:00:00 +0000'
  entry 1.0 'Tue, 01 Dec 2026 14:30:00 +0000'
}
good_zone() { entry 1.0+ds 'Thu, 31 Dec 2026 23:30:00 -0500'; }
good_punctuation() {
  entry 1.1 'Sat, 2 Jan 2027 10:00:00 +0000' '[ A Person ]; one [ or two;'
  entry 1.0 'Thu, 17 Dec 2026 14:30:00 +0000'
}
for name in one several zone punctuation; do
  "good_$name" >"$work/$name"
  expected=$(expected_of "$work/$name")
  [ -n "$expected" ] || { fail "$name: dpkg-parsechangelog reads no entry"; continue; }
  if found=$(releases_of "$work/$name"); then
    # The template indents the first element; the others carry their own.
    [ "$(sed 's/^ *//' <<<"$found")" = "$expected" ] ||
      fail "$name: the releases are
$found
not
$expected"
  else
    fail "$name: $found"
  fi
done

# Changelogs that cannot give their releases, each with the words its
# message must hold.
bad_no_date() { entry 1.0 '17 Dec 2026'; }
bad_no_month() { entry 1.0 'Thu, 17 Dez 2026 14:30:00 +0000'; }
bad_no_trailer() {
  printf 'ktw52 (1.1) bookworm; urgency=medium\n\n  * A change.\n\n'
  entry 1.0 'Thu, 17 Dec 2026 14:30:00 +0000'
}
bad_last_without_trailer() { printf 'ktw52 (1.0) bookworm; urgency=medium\n\n  * A change.\n'; }
bad_trailer_alone() { printf ' -- KTW52 maintainers <maintainers@ktw52.invalid>  Thu, 17 Dec 2026 14:30:00 +0000\n'; }
bad_empty() { :; }
declare -A said=(
  [no_date]="has no date as dpkg writes it"
  [no_month]="names no month"
  [no_trailer]="entry of version 1.1 has no trailer line"
  [last_without_trailer]="entry of version 1.0 has no trailer line"
  [trailer_alone]="no entry above it"
  [empty]="holds no entry"
)
for name in "${!said[@]}"; do
  "bad_$name" >"$work/$name"
  if found=$(releases_of "$work/$name"); then
    fail "$name: releases made of a changelog that has none to give: $found"
  else
    [[ $(tr -s ' \n' '  ' <<<"$found") == *"${said[$name]}"* ]] ||
      fail "$name: the message does not say '${said[$name]}': $found"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "passed"
