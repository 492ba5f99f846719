#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the core's tests compiled
# to WebAssembly under Node, a few seconds of each fuzz target, and the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure -j "$(nproc)")
bash "$root/scripts/wasm.sh"
bash "$root/scripts/fuzz.sh" 5
bash "$root/scripts/sanitize.sh"
