#!/usr/bin/env bash
# Configures and builds the WebAssembly build in build-wasm/ (or the folder given as $1) with
# Debian's emscripten; the page's folder is site/ inside it. The native build in build/ comes
# first, for the icon maker that draws the page's icons, the tool that writes the page's panel,
# the catalogue tool that converts the translations for the page, the tool that draws the page's
# first picture (and NATIVE_TARGETS, when set).
# HYPERBOLOID_NATIVE_BUILT=1 says that build/ is complete already (the test command builds it
# first): it is then left alone, since its tests may be running from it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-wasm}
if [[ ${HYPERBOLOID_NATIVE_BUILT:-} != 1 ]]; then
    native_targets="hyperboloid_iconmaker hyperboloid_panelpage hyperboloid_catalogues"
    native_targets+=" hyperboloid_firstpicture"
    BUILD_TARGETS="$native_targets ${NATIVE_TARGETS:-}" bash "$root/scripts/build.sh"
fi
# emscripten's tools load Debian's node modules (acorn) from here, whichever node runs them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# emcmake's own emulator line adds a flag for threads that node 20 refuses; the tests use none.
# EMCMAKE_EXTRA, when set, is one more option for the configuration.
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DHYPERBOLOID_WARNINGS_AS_ERRORS="${HYPERBOLOID_WERROR:-OFF}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" -DHYPERBOLOID_NATIVE_BUILD="$root/build" \
    ${EMCMAKE_EXTRA:+"$EMCMAKE_EXTRA"} >/dev/null
# BUILD_TARGETS, when set, limits the build to those targets (separated by blanks).
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
