#!/bin/bash
# The testbed harness (testbed_test.sh) harms nothing and ends when told, run
# with stand-ins for the tools that make and use a testbed: debootstrap
# makes a bare tree, chroot runs the command with apt-get, dpkg and
# dpkg-query stand-ins that unpack and remove the package in that tree, and
# autopkgtest makes and removes its temporary folder where a chroot
# testbed's capability line, split at blanks, would lead it. Everything else
# is real: the namespaces, the mounts, the machine's package list. From a
# checkout whose path holds a blank, a run writes nothing outside its folder
# and its TMPDIR and leaves nothing; SIGTERM to the harness and SIGINT to its
# process group, as a terminal sends it, end it within 10 seconds with no
# process or mount of it left; after SIGKILL only its folders stay, which
# the next run and --remove take away; the inner step is refused when not
# in the run's own namespaces.
# SPDX-License-Identifier: MIT
#
# Arguments: TESTBED_TEST (the harness)
set -u
harness=$1

# The harness makes namespaces and mounts; where that cannot be done (not
# root, or a build machine that forbids it), there is nothing to test.
if [ "$(id -u)" -ne 0 ] || ! unshare --mount --pid --fork -- mount -t tmpfs tmpfs /mnt 2>/dev/null; then
  echo "skipped: needs root and the right to make namespaces and mounts"
  exit 77
fi

top=$(mktemp -d)
trap 'rm -rf --one-file-system "$top"' EXIT
# shellcheck source-path=SCRIPTDIR source=../common/checks.sh
source "${BASH_SOURCE[0]%/*}/../common/checks.sh"

checkout="$top/ktw52 copy"
work=$checkout/build-deb/testbed
standins=$top/standins
log=$top/log
mkdir -p "$checkout/build-deb" "$standins/inside" "$log" "$top/tmp"

# A small package, and a source whose .dsc names one file, beside it.
mkdir -p "$top/pkg/DEBIAN" "$top/pkg/usr/bin"
printf 'Package: ktw52\nVersion: 1.0\nArchitecture: all\nMaintainer: none <none@invalid>\nDepends: coreutils\nDescription: stand-in\n' \
  >"$top/pkg/DEBIAN/control"
printf '#!/bin/sh\n' >"$top/pkg/usr/bin/ktw52-data"
dpkg-deb --build --root-owner-group "$top/pkg" "$checkout/build-deb/ktw52_1.0_all.deb" >/dev/null ||
  { echo "FAIL: could not build the stand-in package"; exit 1; }
echo source >"$checkout/build-deb/ktw52_1.0.tar.xz"
printf 'Source: ktw52\nFiles:\n 00000000000000000000000000000000 7 ktw52_1.0.tar.xz\n' \
  >"$checkout/build-deb/ktw52_1.0.dsc"

standin() {
  cat >"$1"
  chmod +x "$1"
}
# The host's apt sources, as apt-get indextargets lists them.
standin "$standins/apt-get" <<'EOF'
#!/bin/sh
[ "$1" = indextargets ] && echo "http://archive.invalid/debian bookworm main" && exit 0
echo "apt-get stand-in: only indextargets here" >&2
exit 1
EOF
standin "$standins/debootstrap" <<'EOF'
#!/bin/sh
target=$3
mkdir -p "$target/etc/apt" "$target/tmp" "$target/proc" "$target/dev/pts" "$target/dev/shm" \
  "$target/var/lib/dpkg" "$target/usr/bin"
echo "Debian 12" >"$target/etc/debian_version"
EOF
# chroot ROOT COMMAND...: COMMAND with the stand-ins of the testbed's tools
# first on the PATH, told the root in KTW52_ROOT.
standin "$standins/chroot" <<EOF
#!/bin/sh
root=\$1
shift
KTW52_ROOT=\$root PATH="$standins/inside:\$PATH" exec "\$@"
EOF
standin "$standins/inside/apt-get" <<'EOF'
#!/bin/bash
list=$KTW52_ROOT/var/lib/dpkg/ktw52.list
case "$1" in
  install)
    dpkg-deb -x "$KTW52_ROOT/${!#}" "$KTW52_ROOT"
    dpkg-deb --fsys-tarfile "$KTW52_ROOT/${!#}" | tar -t | sed 's|^\./|/|; s|/$||; s|^$|/.|' >"$list" ;;
esac
EOF
standin "$standins/inside/dpkg-query" <<'EOF'
#!/bin/bash
list=$KTW52_ROOT/var/lib/dpkg/ktw52.list
[ -f "$list" ] || exit 1
case "$*" in
  "-L ktw52") cat "$list" ;;
  *Status-Abbrev*) printf 'ii ' ;;
  *Status-Status*) printf installed ;;
esac
EOF
standin "$standins/inside/dpkg" <<'EOF'
#!/bin/bash
list=$KTW52_ROOT/var/lib/dpkg/ktw52.list
if [ "$1" = --remove ]; then
  tac "$list" | while read -r path; do
    [ -d "$KTW52_ROOT$path" ] || rm -f "$KTW52_ROOT$path"
  done
  rm "$list"
fi
EOF
# autopkgtest DEB DSC -- chroot TESTBED: tells the testbed it was given,
# makes its temporary folder where the capability line leads, and, with
# KTW52_HOLD set, waits there as tests that take long would.
standin "$standins/autopkgtest" <<EOF
#!/bin/bash
testbed=\${!#}
printf '%s\n' "\$testbed" >"$log/testbed"
read -r -a capabilities <<<"downtmp-host=\$testbed/tmp"
tmp=\${capabilities[0]#downtmp-host=}/autopkgtest.tmp
mkdir -p "\$tmp"
if [ -n "\${KTW52_HOLD:-}" ]; then
  touch "$log/held"
  tail -f "$log/held" &
  wait
fi
rm -rf "\$tmp"
EOF

# The paths under $top but those of the stand-ins, the package and the log,
# one a line.
paths() {
  (cd "$top" && find . \( -path ./standins -o -path ./pkg -o -path ./log \) -prune -o -print | sort)
}
paths_before=$(paths)
# no_process NAME: no process mentions $top and no mount of any process lies
# under it. The pattern's last character is in brackets, so that grep's own
# command line does not match.
no_process() {
  local left pattern="${top%?}[${top: -1}]"
  left=$(grep -l -- "$pattern" /proc/[0-9]*/cmdline 2>/dev/null)
  [ -z "$left" ] || fail "$1: processes of the run are left: $(for f in $left; do tr '\0' ' ' <"$f"; echo; done)"
  left=$(grep -l -- "$pattern" /proc/[0-9]*/mountinfo 2>/dev/null)
  [ -z "$left" ] || fail "$1: mounts of the run are left in $left"
}
# no_trace NAME: no process or mount, and nothing left of the run in its
# folders.
no_trace() {
  local left
  no_process "$1"
  left=$(diff <(echo "$paths_before") <(paths))
  [ -z "$left" ] || fail "$1: the run left or wrote these paths (>) under $top: $left"
}

# harness: the harness, in this process (so that a signal to a job meets it).
harness() {
  PATH=$standins:$PATH TMPDIR=$top/tmp exec bash "$harness" "$checkout/build-deb/ktw52_1.0_all.deb" \
    "$checkout/build-deb/ktw52_1.0.dsc" "$work"
}

# A whole run: it passes, autopkgtest meets a testbed of a safe name in
# TMPDIR, and nothing stays.
said=$(harness 2>&1) || fail "the run failed: $said"
testbed=$(cat "$log/testbed" 2>/dev/null)
[[ $testbed == "$top/tmp/ktw52-testbed."??????/root ]] ||
  fail "autopkgtest was given the testbed '$testbed', not one of a safe name in TMPDIR: $said"
no_trace "a whole run"

# started_and_held: starts the harness in a process group of its own, with
# autopkgtest holding, and waits until it holds.
started_and_held() {
  rm -f "$log/held"
  set -m
  KTW52_HOLD=yes harness >"$log/run" 2>&1 &
  run=$!
  set +m
  for _ in $(seq 300); do
    [ -e "$log/held" ] && return 0
    sleep 0.1
  done
  fail "the run did not reach autopkgtest: $(cat "$log/run")"
  return 1
}
# ended_within NAME SECONDS: the harness ended within SECONDS.
ended_within() {
  local tries=$(($2 * 10))
  while kill -0 "$run" 2>/dev/null && [ "$tries" -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  if kill -0 "$run" 2>/dev/null; then
    fail "$1: the run was still going $2 seconds after the signal"
    kill -KILL -- "-$run" 2>/dev/null
  fi
  wait "$run" 2>/dev/null
}

# SIGTERM to the harness, as kill or timeout sends it, and SIGINT to its
# process group, as a terminal sends it.
for signal in TERM INT; do
  if started_and_held; then
    if [ "$signal" = TERM ]; then kill -TERM "$run"; else kill -INT -- "-$run"; fi
    ended_within "SIG$signal" 10
    no_trace "SIG$signal"
  fi
done

# SIGKILL leaves the run's folders, and its processes end with it; the next
# run takes the folders away and passes, and so does --remove.
for after in "the next run" --remove; do
  if started_and_held; then
    kill -KILL "$run"
    ended_within SIGKILL 1
    sleep 1
    no_process SIGKILL
    [ -f "$work/elsewhere" ] || fail "SIGKILL: no record of the testbed's folder is left"
    if [ "$after" = --remove ]; then
      said=$(bash "$harness" --remove "$work" 2>&1) || fail "--remove: $said"
    else
      said=$(harness 2>&1) || fail "the run after SIGKILL failed: $said"
    fi
    no_trace "SIGKILL and $after"
  fi
done

# The inner step, asked for from outside the run's namespaces, does nothing.
mkdir "$top/inner"
said=$(bash "$harness" --in-namespace "$checkout/build-deb/ktw52_1.0_all.deb" \
  "$checkout/build-deb/ktw52_1.0.dsc" "$top/inner" 2>&1) &&
  fail "the inner step ran in the caller's namespaces: $said"
[[ $said == *"--in-namespace is the run's own step"* ]] || fail "the inner step, refused, said: $said"
[ -z "$(ls -A "$top/inner")" ] || fail "the refused inner step wrote in its folder: $(ls -A "$top/inner")"
rmdir "$top/inner"

# From a path that needs no quoting, the testbed is the run's own folder.
work=$top/plain/testbed
mkdir -p "$top/plain"
paths_before=$(paths)
said=$(harness 2>&1) || fail "the run from a plain path failed: $said"
[ "$(cat "$log/testbed")" = "$work/root" ] ||
  fail "from a plain path, autopkgtest was given the testbed $(cat "$log/testbed"), not $work/root"
no_trace "a run from a plain path"

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "every check passed"
