#!/usr/bin/env bash
# Builds the program, its tests and the web edition's page for WebAssembly into build-wasm/ (or the
# folder given as $1) with Debian's emscripten, and runs every test there: the core and scene
# tests under Node, the replay tool against its native build, and the page in Chromium, Firefox
# and WebKit against the native program's pictures. The native replay tool is built in build/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-wasm}
NATIVE_TARGETS=replay bash "$root/scripts/build-web.sh" "$build"
bash "$root/scripts/npm-deps.sh"
cd "$build"
ctest --output-on-failure -j "${HYPERBOLOID_TEST_JOBS:-$(nproc)}" --no-tests=error
