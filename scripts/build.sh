#!/usr/bin/env bash
# Configures and builds the release build into build/ (or the folder given as $1): the program as
# the package ships it, its tests, and the native tools the web edition's build uses.
# HYPERBOLOID_WERROR=ON, which the test command sets, makes every compiler warning an error;
# BUILD_TARGETS, when set, limits the build to those targets (separated by blanks);
# HYPERBOLOID_WIDGET_TESTS=OFF leaves the widget tests out.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DHYPERBOLOID_WARNINGS_AS_ERRORS="${HYPERBOLOID_WERROR:-OFF}" \
    -DHYPERBOLOID_WIDGET_TESTS="${HYPERBOLOID_WIDGET_TESTS:-ON}" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
