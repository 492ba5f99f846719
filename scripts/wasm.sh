#!/usr/bin/env bash
# Builds the core and its tests for WebAssembly into build-wasm/ (or the folder given as $1) with
# Debian's emscripten, and runs every test there under Node.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-wasm}
# emscripten's tools load Debian's node modules (acorn) from here, whichever node runs them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# emcmake's own emulator line adds a flag for threads that node 20 refuses; the tests use none.
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --no-tests=error
