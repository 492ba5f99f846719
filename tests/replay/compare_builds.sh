#!/usr/bin/env bash
# The replay tool built natively against the same tool in WebAssembly under Node: seeded random
# scripts of Settings and runs must print the very same bytes (every action, every repaint's
# rectangle and bytes, every fault, and every stored double as its bits).
# Usage: compare_builds.sh NATIVE_REPLAY WASM_REPLAY_JS [FIRST COUNT]
set -euo pipefail
native=$1 wasm=$2 first=${3:-1} count=${4:-400}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native" --random "$first" "$count" >"$work/native.txt"
node "$wasm" --random "$first" "$count" >"$work/wasm.txt"

if ! cmp -s "$work/native.txt" "$work/wasm.txt"; then
    echo "native and WebAssembly differ; first differences:"
    diff "$work/native.txt" "$work/wasm.txt" | head -n 20
    exit 1
fi
# The scripts are worth comparing only if they reach what they are made for.
count_of() { grep -c -- "$1" "$work/native.txt" || true; }
repaints=$(count_of '^repaint ')
faults=$(count_of '^fault ')
echo "$count scripts: $(wc -l <"$work/native.txt") equal lines, $repaints repaints," \
    "$(count_of '^fault Floating point division by zero') division by zero," \
    "$(count_of '^fault Invalid floating point operation') invalid operation," \
    "$(count_of '^fault Floating point overflow') overflow"
for kind in 'division by zero' 'Invalid floating point operation' 'overflow'; do
    [[ $(count_of "^fault .*$kind") -gt 0 ]] || { echo "no script reached: $kind"; exit 1; }
done
[[ $repaints -gt 1000 && $faults -gt 0 ]] || { echo "too few repaints or faults"; exit 1; }
