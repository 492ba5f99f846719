#!/usr/bin/env bash
# Builds the Debian package with CPack from the build folder into OUT, for the package tests.
# Usage: deb_build.sh BUILD OUT
set -euo pipefail
build=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$out"/*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || { echo "FAIL: expected one .deb, got: ${debs[*]}"; exit 1; }
echo "built $(basename "${debs[0]}")"
