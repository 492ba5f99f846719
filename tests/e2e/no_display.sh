#!/usr/bin/env bash
# Where no window can be opened, the program prints Qt's reason after its own name, and exits with
# 1. Only where the display is the cause does it say "no display", in one line.
set -uo pipefail
program=$1
name=$(basename "$program")

fail() { echo "FAIL: $1; output was:"; echo "$output"; exit 1; }

# run ENV...: the program's output and exit code, with only the given display settings.
run() {
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
    status=$?
}

# A display number with no server behind it.
free=90
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]]; do free=$((free + 1)); done

run
[[ $status == 1 ]] || fail "no DISPLAY: exit code $status"
[[ $(printf '%s\n' "$output" | wc -l) == 1 ]] || fail "no DISPLAY: not one line"
[[ $output == "$name: "*"no display"*"DISPLAY is not set"* ]] || fail "no DISPLAY"

run DISPLAY=":$free"
[[ $status == 1 ]] || fail "no server: exit code $status"
[[ $(printf '%s\n' "$output" | wc -l) == 1 ]] || fail "no server: not one line"
[[ $output == "$name: "*":$free"*"no display"* ]] || fail "no server"

# Not the display: Qt's own reason, and no word of the display.
run DISPLAY=":$free" QT_QPA_PLATFORM=nosuch
[[ $status == 1 ]] || fail "unknown platform: exit code $status"
[[ $output == *'"nosuch"'* && $output != *"no display"* ]] || fail "unknown platform"
while IFS= read -r line; do
    [[ $line == "$name: "* ]] || fail "unknown platform: a line without the program's name"
done <<<"$output"
echo "no display: one line, exit code 1; an unknown platform: Qt's reason"
