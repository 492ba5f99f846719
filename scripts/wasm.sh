#!/usr/bin/env bash
# Builds the program, its tests and the web edition's page for WebAssembly into build-wasm/ (or the
# folder given as $1) with Debian's emscripten, and runs every test there: the core and scene
# tests under Node, the replay tool against its native build, and the page in Chromium, Firefox
# and WebKit against the native program's pictures. The native replay tool is built in build/.
# The site is built first, so that the browser suites, the longest tests, run while the rest of
# the build (the test binaries for Node) goes on beside them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-wasm}
BUILD_TARGETS=hyperboloid_site NATIVE_TARGETS=replay bash "$root/scripts/build-web.sh" "$build"
bash "$root/scripts/npm-deps.sh"
cd "$build"
# HYPERBOLOID_BROWSER_NICE, when set, is the browser suites' niceness (the test command has them
# yield to the builds beside them).
(nice -n "${HYPERBOLOID_BROWSER_NICE:-0}" ctest --output-on-failure -j 4 --no-tests=error -L browser \
    >browser-tests.log 2>&1) &
browsers=$!
status=0
NATIVE_TARGETS=replay bash "$root/scripts/build-web.sh" "$build" || status=$?
if ((status == 0)); then
    ctest --output-on-failure -j "${HYPERBOLOID_TEST_JOBS:-$(nproc)}" --no-tests=error \
        --label-exclude '^browser$' || status=$?
fi
browsers_status=0
wait "$browsers" || browsers_status=1
echo "---- the browser suites ($build/browser-tests.log)"
cat browser-tests.log
if ((browsers_status != 0)); then
    # Last, where the end of a failed stage's log shows it: which cases failed, and why.
    echo "---- the browser suites' failed cases"
    node "$root/tests/browser/failures.js" browser-tests.log || true
    status=1
fi
exit "$status"
