#!/usr/bin/env bash
# Builds the release package with CPack, makes a fresh Debian root with
# debootstrap, installs the package there with apt (which brings its
# dependencies from the Debian mirror) and runs the installed program
# headless. Arguments: the source tree and a scratch directory.
set -euo pipefail
src=$1
work=$2
mkdir -p "$work"
build="$work/build"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZURUZA_TESTS=OFF >/dev/null
cmake --build "$build" -j 6 >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zuruza_*.deb | head -n 1)
echo "package: $(basename "$deb")"
root="$work/root"
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp "$deb" "$root/tmp/zuruza.deb"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT
chroot "$root" /bin/sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/zuruza.deb' >/dev/null
chroot "$root" /bin/sh -c 'cd / && SDL_AUDIODRIVER=dummy HOME=/tmp zuruza --headless --frames 45'
