#!/bin/bash
# Installs the build twice, staged under DESTDIR with the prefix /usr as a
# package does, and straight into a folder with cmake --install --prefix as
# make install does, then checks each tree as a desktop and a user meet it:
# every file in place, a valid entry whose Exec is the tree's launcher asking
# for the installed set, valid metainfo, readable manual pages, the player's
# guide in both its places as the tree's own data tool writes it, --version
# without a display, and a launcher that starts the quiz from any folder,
# after the tree has moved, and through a symbolic link. The staged tree is then taken away again by make uninstall.
# SPDX-License-Identifier: MIT
#
# Arguments: CMAKE BUILD_DIR APP_ID VERSION START_UP_DRIVER SOURCE_DIR
set -u
cmake=$1 build=$2 id=$3 version=$4 driver=$5 src=$6

# shellcheck source-path=SCRIPTDIR source=exec_words.sh
source "${BASH_SOURCE[0]%/*}/exec_words.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The Help box names the guide by the program's real path, links resolved.
work=$(cd "$work" && pwd -P)
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"

# The files of an installed tree, relative to its prefix.
files=(
  bin/KTW52
  bin/ktw52-data
  libexec/ktw52/KTW52
  share/ktw52/QSet.bin
  share/ktw52/ButtonText.bin
  share/ktw52/ReadMe.txt
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man6/KTW52.6.gz
  share/man/man1/ktw52-data.1.gz
  share/doc/ktw52/README.md
  share/doc/ktw52/ReadMe.txt
)
programs=(bin/KTW52 bin/ktw52-data libexec/ktw52/KTW52)

# Runs a command with no way to a display.
without_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"
}

# check_launcher NAME LAUNCHER GUIDE: starts the quiz through LAUNCHER from the
# root folder, offscreen, with the start-up driver closing it; a data file not
# found would show the error box. The driver clicks Help first, whose box
# must name GUIDE, a file that is there. In the sanitizer build the preloaded driver
# brings the sanitizer into the launcher's shell and tools too, which are not
# built for it: the link order is theirs, and the leaks it would find in them
# are the Qt resources the driver's libraries register.
check_launcher() {
  local name=$1 launcher=$2 guide=$3 report
  report=$(cd / && QT_QPA_PLATFORM=offscreen KTW52_TEST_HELP=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
    timeout 60 env LD_PRELOAD="$driver" "$launcher" 2>&1)
  local status=$?
  [ "$status" -eq 0 ] || fail "$name: the launcher ended with $status: $report"
  grep -q '^quit-press: ' <<<"$report" || fail "$name: the quiz window did not open: $report"
  if grep -q 'start-up driver: \(error box\|message\)' <<<"$report"; then
    fail "$name: start-up showed a box: $report"
  fi
  [ -f "$guide" ] || fail "$name: the guide $guide is not there"
  grep -qF "start-up driver: help box: The player's guide is $guide; man 6 KTW52" <<<"$report" ||
    fail "$name: the Help box does not name $guide: $(grep 'help box' <<<"$report")"
}

# check_guide TREE GUIDE...: each GUIDE is the same file, which holds every
# kind's row as the tree's data tool prints it, among them the row of the
# example SLP982 with the tool's reading of it.
check_guide() {
  local tree=$1 guide rows reading
  shift
  rows=$("$tree/bin/ktw52-data" guide) || fail "$tree: ktw52-data guide failed"
  reading=$("$tree/bin/ktw52-data" read SLP982 | cut -f 2)
  for guide in "$@"; do
    [ -f "$guide" ] || continue
    cmp -s "$guide" "$1" || fail "$guide differs from $1"
    [[ $(<"$guide") == *"$rows"* ]] || fail "$guide does not hold the rows ktw52-data guide prints"
    grep -qxF "  SLP982: $reading" "$guide" || fail "$guide has no line '  SLP982: $reading'"
  done
}

# check_tree DESTDIR PREFIX: the tree installed under DESTDIR for PREFIX.
check_tree() {
  local destdir=$1 prefix=$2
  local tree=$destdir$prefix
  local file
  for file in "${files[@]}"; do
    [ -f "$tree/$file" ] || fail "$tree: $file is missing"
  done
  for file in "${programs[@]}"; do
    [ -x "$tree/$file" ] || fail "$tree: $file is not executable"
  done

  local entry=$tree/share/applications/$id.desktop said
  said=$(desktop-file-validate "$entry" 2>&1) || fail "$entry does not validate: $said"
  # The menu asks the installed set, whatever files the home folder holds.
  local exec
  exec=$(entry_value "$entry" "Desktop Entry" Exec)
  if exec_words "$exec" && [ "${#words[@]}" -eq 2 ] && [ "${words[0]}" = "$prefix/bin/KTW52" ] &&
    [ "${words[1]}" = --installed-set ]; then
    [ -x "$destdir${words[0]}" ] || fail "$entry: Exec=$exec is not in the tree"
  else
    fail "$entry: Exec=$exec, not the launcher of $prefix with --installed-set"
  fi
  ! grep -q '^Path=' "$entry" || fail "$entry: the launcher changes folder, the entry need not"
  [ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "$entry: Icon is not $id"

  local metainfo=$tree/share/metainfo/$id.metainfo.xml
  said=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
    fail "$metainfo does not validate: $said"
  # The tree as a whole: the entry the metainfo launches is there too.
  said=$(appstreamcli validate-tree --no-net "$tree" 2>&1) ||
    fail "$tree does not validate as a tree: $said"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$metainfo does not launch $id.desktop"
  grep -q "<project_license>MIT</project_license>" "$metainfo" ||
    fail "$metainfo does not give the project's licence, MIT"

  local page
  for page in man6/KTW52.6.gz man1/ktw52-data.1.gz; do
    local warnings
    warnings=$(MANWIDTH=80 man --warnings -l "$tree/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    MANWIDTH=80 man -l "$tree/share/man/$page" 2>/dev/null | grep -q "^NAME" ||
      fail "$page does not render"
  done

  check_guide "$tree" "$tree/share/ktw52/ReadMe.txt" "$tree/share/doc/ktw52/ReadMe.txt"

  said=$(without_display "$tree/bin/KTW52" --version)
  [ "$?" -eq 0 ] && [ "$said" = "KTW52 $version" ] || fail "KTW52 --version said '$said'"
  # The data tool names itself and the project before the version.
  said=$(without_display "$tree/bin/ktw52-data" --version)
  [ "$?" -eq 0 ] && [[ $said == *"$version"* ]] || fail "ktw52-data --version said '$said'"

  check_launcher "$tree" "$tree/bin/KTW52" "$tree/share/doc/ktw52/ReadMe.txt"
}

# The installs name the default component, so CMake writes their file lists
# to install_manifest_Unspecified.txt, not to the install_manifest.txt that
# make uninstall reads to undo the user's own last install from this build.
# The tests that install carry one resource lock, so they take turns at that
# file.
component=Unspecified
manifest=$build/install_manifest_$component.txt
install_into() {
  "$cmake" --install "$build" --component "$component" --prefix "$@" >/dev/null
}

DESTDIR=$work/stage install_into /usr || fail "staged install"
check_tree "$work/stage" /usr

# make uninstall with the same DESTDIR takes every file away, the last one of
# the manifest too (CMake does not end it with a line end), and the project's
# own folders; a manifest that is not there is refused.
said=$(make -s -C "$src" uninstall INSTALL_MANIFEST="$manifest" DESTDIR="$work/stage" 2>&1) ||
  fail "make uninstall: $said"
left=$(find "$work/stage" -type f -o -type l -o -type d -name ktw52)
[ -z "$left" ] || fail "make uninstall left: $left"
said=$(make -s -C "$src" uninstall INSTALL_MANIFEST="$work/no-manifest.txt" 2>&1) &&
  fail "make uninstall without a manifest succeeded: $said"
[[ $said == *"no-manifest.txt not found"* ]] || fail "make uninstall without a manifest said: $said"

# make uninstall undoes only what the last install put in place: a staged
# install's manifest lists the prefix's paths, and is undone only under its
# DESTDIR, an install into the prefix itself only without one; asked
# otherwise, make uninstall refuses and every file stays.
# uninstall_refused NAME WANTED MAKE-ARGUMENT...: make uninstall with the
# arguments fails, saying WANTED, and $work/prefix and $work/staged keep their files.
uninstall_refused() {
  local name=$1 wanted=$2 said
  shift 2
  said=$(make -s -C "$src" uninstall INSTALL_MANIFEST="$manifest" "$@" 2>&1) &&
    fail "$name: make uninstall did not refuse: $said"
  [[ $said == *"$wanted"* ]] || fail "$name: make uninstall said: $said"
  for tree in "$work/prefix" "$work/staged$work/prefix"; do
    for file in "${files[@]}"; do
      [ -f "$tree/$file" ] || fail "$name: $tree/$file is gone"
    done
  done
}
install_into "$work/prefix" || fail "install into $work/prefix"
DESTDIR=$work/staged install_into "$work/prefix" || fail "staged install into $work/prefix"
uninstall_refused "a staged install, no DESTDIR" "only make uninstall DESTDIR='$work/staged' undoes it"
uninstall_refused "a staged install, another DESTDIR" "DESTDIR='$work/staged'" DESTDIR="$work/other"
mv "$manifest.destdir" "$work/record"
uninstall_refused "a manifest with no record of its DESTDIR" "not found: install again" \
  DESTDIR="$work/staged"
mv "$work/record" "$manifest.destdir"
said=$(make -s -C "$src" uninstall INSTALL_MANIFEST="$manifest" DESTDIR="$work/staged" 2>&1) ||
  fail "make uninstall of the staged install: $said"
left=$(find "$work/staged" -type f)
[ -z "$left" ] || fail "make uninstall of the staged install left: $left"
install_into "$work/prefix" || fail "install into $work/prefix again"
mkdir -p "$work/staged$work/prefix"
cp -a "$work/prefix/." "$work/staged$work/prefix/"
uninstall_refused "an install into the prefix, a DESTDIR" "went into its prefix" DESTDIR="$work/staged"
said=$(make -s -C "$src" uninstall INSTALL_MANIFEST="$manifest" 2>&1) ||
  fail "make uninstall of the install into the prefix: $said"
left=$(find "$work/prefix" -type f)
[ -z "$left" ] || fail "make uninstall of the install into the prefix left: $left"

install_into "$work/tree" || fail "install into $work/tree"
check_tree "" "$work/tree"

# A moved tree and a link to its launcher still find the program and the data.
mv "$work/tree" "$work/moved"
check_launcher "the moved tree" "$work/moved/bin/KTW52" "$work/moved/share/doc/ktw52/ReadMe.txt"
mkdir "$work/links"
ln -s "$work/moved/bin/KTW52" "$work/links/KTW52"
check_launcher "a link to the launcher" "$work/links/KTW52" "$work/moved/share/doc/ktw52/ReadMe.txt"
# A system that leaves the documents out still has the guide of the data
# folder, which the Help box then names.
rm -r "$work/moved/share/doc"
check_launcher "a tree without share/doc" "$work/moved/bin/KTW52" "$work/moved/share/ktw52/ReadMe.txt"

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "every check passed"
