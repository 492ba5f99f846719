#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package hyperboloid_VERSION_ARCH.deb in
# build/ (or the folder given as $1). Install it with: sudo apt install ./build/hyperboloid_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$build"
cd "$build"
cpack -G DEB
ls -1 "$build"/hyperboloid_*.deb
