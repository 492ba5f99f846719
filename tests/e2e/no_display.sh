#!/usr/bin/env bash
# Started where no display can be reached, the program says so in one line and exits non-zero.
set -uo pipefail
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
[[ $status != 0 && $status != 134 ]] || { echo "FAIL: exit code $status"; exit 1; }
[[ $(printf '%s\n' "$output" | wc -l) == 1 ]] || { echo "FAIL: output was:"; echo "$output"; exit 1; }
[[ $output == *"no display"* ]] || { echo "FAIL: output was: $output"; exit 1; }
echo "no display: one line, exit code $status"
