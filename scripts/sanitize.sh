#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there but those that check files and texts rather than the
# program's memory (the labels packaging and catalogues), whose tools and tests it does not build.
# Any finding stops the test that hit it (no recovery).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-asan
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

# -O1 and line tables only (-g1): the reports name file and line, and the build takes two thirds
# of the time that -O2 with full debug information takes, with the tests as fast. Built with clang
# (which the fuzz targets need anyway): a second compiler's warnings, and 30 % less processor
# time than GCC's sanitizer build.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DHYPERBOLOID_BENCH=OFF \
    -DHYPERBOLOID_HARDENING=OFF -DHYPERBOLOID_WARNINGS_AS_ERRORS="${HYPERBOLOID_WERROR:-OFF}" \
    -DCMAKE_CXX_FLAGS="-O1 -g1 $flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
# Only what runs under the sanitizers: the tools that write the package's icons, the docs and the
# page's files, and the tests of those files, are built and tested in the release build alone.
cmake --build "$build" -j "$(nproc)" --target hyperboloid hyperboloid_translations desktop_tests \
    core_tests scene_tests web_tests replay wmclient clipmanager

# Widget tests, whenever there are any, need no display. Leak detection stays on: a Qt widget
# program on the offscreen platform reports no leaks of Qt's own.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd "$build"
ctest --output-on-failure -j "${HYPERBOLOID_TEST_JOBS:-$(nproc)}" --no-tests=error \
    --label-exclude '^(packaging|catalogues)$'
