#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build, the WebAssembly build
# (the core under Node, native against WebAssembly, the page in Chromium, Firefox and WebKit,
# the site's zip), a few seconds of each fuzz target, and the whole native suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
# Every build here is built with warnings as errors, so that a new warning in any of them fails
# the test command: the release build in build/ (the program as the package ships it), the
# WebAssembly build, and the fuzz and sanitizer builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export HYPERBOLOID_WERROR=ON
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure -j "$(nproc)")
bash "$root/scripts/wasm.sh"
bash "$root/scripts/fuzz.sh" 5
bash "$root/scripts/sanitize.sh"
