#!/usr/bin/env bash
# Installs what is missing, builds the web edition and packs it as
# build-wasm/hyperboloid-web-VERSION.zip: the folder a teacher puts on a school's web server or
# copies to a USB stick (its index.html opens from the disk too).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh"
BUILD_TARGETS=hyperboloid_web_zip bash "$root/scripts/build-web.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build-wasm/CMakeCache.txt")
echo "$root/build-wasm/hyperboloid-web-$version.zip"
