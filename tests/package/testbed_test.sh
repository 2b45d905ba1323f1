#!/bin/bash
# The built package tested as Debian tests its packages, in a Debian 12
# testbed made for the run and thrown away after it, so that the machine is
# left as it was: first the package installs, removes and purges leaving no
# file of its own behind and no other file changed, then autopkgtest runs the
# package's tests (debian/tests) against it as installed. The testbed is a
# chroot that debootstrap makes from the Debian 12 entries of this machine's
# own apt sources, read from them at run time; the run lives in a PID and a
# mount namespace of its own, so that its processes and the testbed's mounts
# end with it, however it ends. make deb-autopkgtest runs this, as root.
# SPDX-License-Identifier: MIT
#
# Arguments: PACKAGE.deb SOURCE.dsc WORK, WORK a folder of the run's own: a
# testbed a run killed earlier left there is removed, the testbed is made in
# it, and it is removed at the end. Where WORK's path holds a character that
# autopkgtest or a shell would read (a blank, a quote, ...), the testbed is
# made in a folder of a safe name in TMPDIR (or /var/tmp) instead, which
# WORK/elsewhere names until it is gone.
# --remove WORK: removes what a run killed at once left in WORK and in the
# folder it names (make clean and make deb do this).
set -eu
export LC_ALL=C

fail() {
  echo "FAIL: $*"
  exit 1
}

# safe PATH: PATH holds nothing but letters, digits and / . _ -, so no tool
# that splits or quotes it can read it as another.
safe() {
  [[ $1 != *[!A-Za-z0-9/._-]* ]]
}

# remove_run WORK: WORK, and the testbed elsewhere that it names, gone. The
# named folder is removed only if it is one this script makes.
remove_run() {
  local work=$1 place
  if [ -f "$work/elsewhere" ]; then
    place=$(cat "$work/elsewhere")
    if [[ $place == /*/ktw52-testbed.?????? && $place != */../* ]] && safe "$place"; then
      rm -rf --one-file-system "$place"
    else
      fail "$work/elsewhere names '$place', which is no testbed folder of a run: both left as they are"
    fi
  fi
  rm -rf --one-file-system "$work"
}

# In the run's own namespaces, the steps on the run folder WORK, with the
# testbed's mounts undone at the end, though the namespace's end would undo
# them too.
run_in_namespace() {
  testbed=$work/root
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
}

if [ "${1:-}" = --remove ]; then
  [ "$#" -eq 2 ] || fail "--remove takes one folder"
  remove_run "$2"
  exit 0
fi

# The run's own part: only the process that the outer run starts as the
# first of a new PID namespace, in a mount namespace that is not this
# machine's, takes it, so that no caller can make the mounts in its own.
if [ "${1:-}" = --in-namespace ]; then
  [ "$$" -eq 1 ] && [ "$(readlink /proc/self/ns/mnt)" != "$(readlink /proc/1/ns/mnt)" ] ||
    fail "--in-namespace is the run's own step, taken only in the namespaces the run makes"
  deb=$2 dsc=$3 work=$4
  run_in_namespace
  exit 0
fi

[ "$#" -eq 3 ] || fail "arguments: PACKAGE.deb SOURCE.dsc WORK"
deb=$1 dsc=$2 work=$3
[ "$(id -u)" -eq 0 ] || fail "the testbed is made and entered as root: run make deb-autopkgtest as root"
[ -f "$deb" ] && [ -f "$dsc" ] || fail "no package '$deb' and source '$dsc' to test"
remove_run "$work"
mkdir -p "$work"
work=$(realpath "$work")
run=$work

# On a signal, the run's first process is killed, which the kernel takes as
# the end of every process in its PID namespace, and so of its mounts; the
# outer run waits for that before it removes the folder. A run killed at
# once takes the namespace with it too (each process dies with its parent),
# and leaves only its folder.
stop() {
  local first=
  if [ -n "${inner:-}" ]; then
    { read -r first _ <"/proc/$inner/task/$inner/children"; } 2>/dev/null || true
    kill -KILL "${first:-$inner}" 2>/dev/null || true
    wait "$inner" 2>/dev/null || true
  fi
  exit "$1"
}
trap 'remove_run "$work"' EXIT
trap 'stop 129' HUP
trap 'stop 130' INT
trap 'stop 143' TERM

if ! safe "$work"; then
  base=$(realpath -e "${TMPDIR:-/var/tmp}" 2>/dev/null) && safe "$base" || base=/var/tmp
  run=$(mktemp -d "$base/ktw52-testbed.XXXXXX")
  printf '%s\n' "$run" >"$work/elsewhere"
  echo "'$work' holds characters autopkgtest would misread: the testbed is made in $run"
fi
# The package and the source, with the files the source names, as the run's
# own copies, in a folder of a safe name too.
mkdir "$run/package"
cp "$deb" "$dsc" "$run/package/"
for file in $(awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 } files { print $3 }' "$dsc"); do
  cp "$(dirname "$dsc")/$file" "$run/package/"
done
deb=$run/package/${deb##*/} dsc=$run/package/${dsc##*/}

# The machine's packages, to show that the run left them as they were.
packages() {
  dpkg-query -W -f '${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort
}
host_before=$(packages)

status=0
setpriv --pdeathsig KILL -- unshare --mount --propagation private --pid --fork --kill-child -- \
  bash "${BASH_SOURCE[0]}" --in-namespace "$deb" "$dsc" "$run" &
inner=$!
wait "$inner" || status=$?
inner=
[ "$(packages)" = "$host_before" ] ||
  fail "the run changed this machine's packages: $(packages | diff <(echo "$host_before") -)"
[ "$status" -eq 0 ] || exit "$status"
echo "passed"
