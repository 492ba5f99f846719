#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for the given number of
# seconds (default 60). Each run works on a copy of its seed corpus inside build-fuzz/, so the
# inputs found are never written into the repository; crash inputs land in build-fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHYPERBOLOID_FUZZ=ON -DHYPERBOLOID_TESTS=OFF -DHYPERBOLOID_GUI=OFF -DHYPERBOLOID_BENCH=OFF \
    -DHYPERBOLOID_HARDENING=OFF -DHYPERBOLOID_WARNINGS_AS_ERRORS="${HYPERBOLOID_WERROR:-OFF}" \
    >/dev/null
targets=(fuzz_field_to_number fuzz_format_two_decimals fuzz_draw_line fuzz_view fuzz_view_link)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

mkdir -p "$build/artifacts"
# Side by side: each target is one process, and the machine has more than one core.
declare -A pid
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$root/fuzz/corpus/$target/"* "$corpus/"
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$corpus" 2>"$build/$target.log" &
    pid[$target]=$!
done
status=0
for target in "${targets[@]}"; do
    if wait "${pid[$target]}"; then
        echo "== $target: $seconds s"
        grep -E '^stat::number_of_executed_units|^Done' "$build/$target.log" || true
    else
        tail -n 60 "$build/$target.log" >&2
        echo "$target failed; log: $build/$target.log" >&2
        status=1
    fi
done
exit "$status"
