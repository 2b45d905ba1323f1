#!/bin/bash
# The built package tested as Debian tests its packages, in a Debian 12
# testbed made for the run and thrown away after it, so that the machine is
# left as it was: first the package installs, removes and purges leaving no
# file of its own behind and no other file changed, then autopkgtest runs the
# package's tests (debian/tests) against it as installed. The testbed is a
# chroot that debootstrap makes from the Debian 12 entries of this machine's
# own apt sources, read from them at run time; its mounts live in a mount
# namespace of the run's own, which the kernel takes away with the run,
# however it ends. make deb-autopkgtest runs this, as root.
# SPDX-License-Identifier: MIT
#
# Arguments: PACKAGE.deb SOURCE.dsc WORK, WORK a folder that does not exist
# yet: the testbed is made in it, and it is removed at the end.
set -eu
export LC_ALL=C
deb=$1 dsc=$2 work=$3
testbed=$work/root

fail() {
  echo "FAIL: $*"
  exit 1
}

# In the run's mount namespace: the steps, with the testbed's mounts undone
# at the end, though the namespace's end would undo them too.
if [ "${KTW52_IN_TESTBED_NAMESPACE:-}" = yes ]; then
  unmount() {
    local point
    for point in dev/pts dev/shm proc; do
      if mountpoint -q "$testbed/$point"; then umount -l "$testbed/$point"; fi
    done
  }
  trap unmount EXIT
  trap 'exit 1' HUP INT TERM

  # The Debian 12 archives of this machine's sources, as apt reads them from
  # /etc/apt/sources.list and sources.list.d, in either format: the release,
  # its updates and its security updates, each with its components.
  sources=$(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' 'Target-Of: deb' |
    awk '$2 ~ /^bookworm(-updates|-security)?$/ { c[$1 " " $2] = c[$1 " " $2] " " $3 }
      END { for (s in c) print "deb " s c[s] }' | sort)
  mirror=$(awk '$3 == "bookworm" { print $2; exit }' <<<"$sources")
  [ -n "$mirror" ] || fail "this machine's apt sources name no archive of Debian 12 (bookworm)"

  echo "Making the testbed $testbed from $mirror"
  SECONDS=0
  debootstrap --variant=minbase bookworm "$testbed" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { cat "$work/debootstrap.log"; fail "debootstrap could not make the testbed"; }
  printf '%s\n' "$sources" >"$testbed/etc/apt/sources.list"
  echo "The testbed is made ($SECONDS s)"
  mount -t proc proc "$testbed/proc"
  mount -t tmpfs tmpfs "$testbed/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$testbed/dev/pts"

  in_testbed() {
    chroot "$testbed" env DEBIAN_FRONTEND=noninteractive "$@"
  }
  SECONDS=0
  # As up to date as this machine's own Debian 12, as the package was built
  # on it.
  in_testbed apt-get update -qq
  in_testbed apt-get upgrade -y -qq >/dev/null
  # The dependencies first, so that the comparison below sees the package's
  # own files and changes alone.
  in_testbed apt-get satisfy -y -qq --no-install-recommends "$(dpkg-deb -f "$deb" Depends)" >/dev/null

  # snapshot NAME: every path of the testbed but dpkg's and apt's own records
  # and logs, the caches they keep and the mounted or temporary folders, as
  # piuparts leaves them out, with its type, mode, owner by number and link
  # target, in NAME.paths, and with the checksum of each file in NAME.
  snapshot() {
    (cd "$testbed" && find . \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run \
      -o -path ./tmp -o -path ./var/lib/dpkg -o -path ./var/lib/apt -o -path ./var/cache/apt \
      -o -path ./var/cache/debconf -o -path ./var/log \) -prune -o -printf '/%P\t%y %m %U:%G %l\n' |
      sort) >"$1.paths"
    { cat "$1.paths"; awk -F '\t' '$2 ~ /^f / { print "." $1 }' "$1.paths" | tr '\n' '\0' |
      (cd "$testbed" && xargs -0 -r sha256sum); } >"$1"
  }
  snapshot "$work/before"
  cp "$deb" "$testbed/tmp/ktw52.deb"
  in_testbed apt-get install -y -qq /tmp/ktw52.deb >/dev/null
  [ "$(in_testbed dpkg-query -W -f '${db:Status-Abbrev}' ktw52)" = "ii " ] || fail "ktw52 did not install"
  in_testbed dpkg-query -L ktw52 | sort >"$work/own"
  [ -s "$work/own" ] || fail "the installed ktw52 lists no file"

  # Installed, every path that was not there before is one of the package's.
  snapshot "$work/installed"
  cut -f 1 "$work/installed.paths" >"$work/installed.names"
  cut -f 1 "$work/before.paths" >"$work/before.names"
  comm -23 "$work/installed.names" "$work/before.names" | comm -23 - "$work/own" >"$work/strays"
  [ ! -s "$work/strays" ] || fail "installing ktw52 adds paths it does not own: $(cat "$work/strays")"

  # Removed, no file of the package's is left but its configuration files;
  # dpkg forgets a package that has none at once.
  in_testbed dpkg --remove ktw52 >/dev/null
  state=$(in_testbed dpkg-query -W -f '${db:Status-Status}' ktw52 2>/dev/null || true)
  case "$state" in "" | not-installed | config-files) ;; *) fail "removed, ktw52 is $state" ;; esac
  in_testbed dpkg-query -W -f '${Conffiles}\n' ktw52 2>/dev/null | awk '{ print $1 }' | sort >"$work/conffiles"
  while read -r path; do
    if [ -f "$testbed$path" ] || [ -L "$testbed$path" ]; then
      grep -qxF "$path" "$work/conffiles" || fail "removed, ktw52 leaves $path"
    fi
  done <"$work/own"
  if [ "$state" = config-files ]; then in_testbed dpkg --purge ktw52 >/dev/null; fi
  state=$(in_testbed dpkg-query -W -f '${db:Status-Status}' ktw52 2>/dev/null || true)
  case "$state" in "" | not-installed) ;; *) fail "purged, ktw52 is $state" ;; esac
  rm "$testbed/tmp/ktw52.deb"
  snapshot "$work/after"
  diff "$work/before" "$work/after" >"$work/left" ||
    fail "after its purge, ktw52 leaves these paths added (>), removed (<) or changed:
$(cat "$work/left")"
  echo "ktw52 installs, removes and purges leaving the testbed as it was ($SECONDS s)"

  SECONDS=0
  autopkgtest "$deb" "$dsc" -- chroot "$testbed"
  echo "autopkgtest passed ($SECONDS s)"
  exit 0
fi

[ "$(id -u)" -eq 0 ] || fail "the testbed is made and entered as root: run make deb-autopkgtest as root"
[ -f "$deb" ] && [ -f "$dsc" ] || fail "no package '$deb' and source '$dsc' to test"
[ ! -e "$work" ] || fail "$work is there already: the testbed is made anew each run"
deb=$(realpath "$deb") dsc=$(realpath "$dsc")
mkdir -p "$work"
work=$(realpath "$work")

# The machine's packages, to show that the run left them as they were.
packages() {
  dpkg-query -W -f '${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort
}
packages >"$work/host-before"
host_before=$(cat "$work/host-before")
# The testbed's mounts are not seen here, so the removal cannot reach
# through them into this machine's /proc or /dev.
trap 'rm -rf --one-file-system "$work"' EXIT
trap 'exit 1' HUP INT TERM

status=0
KTW52_IN_TESTBED_NAMESPACE=yes unshare --mount --propagation private -- \
  bash "$0" "$deb" "$dsc" "$work" || status=$?
[ "$(packages)" = "$host_before" ] ||
  fail "the run changed this machine's packages: $(packages | diff <(echo "$host_before") -)"
[ "$status" -eq 0 ] || exit "$status"
echo "passed"
