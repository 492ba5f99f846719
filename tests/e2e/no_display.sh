#!/usr/bin/env bash
# Where no window can be opened, the program prints Qt's reason after its own name, and exits with
# 1. Only where the display is the cause does it say "no display", in one line.
set -uo pipefail
program=$1
name=$(basename "$program")

fail() { echo "FAIL: $1; output was:"; echo "$output"; exit 1; }

# run ENV... [-- ARGUMENTS...]: the program's output and exit code, with only the given display
# settings.
run() {
    local settings=()
    while (($# > 0)) && [[ $1 != -- ]]; do settings+=("$1"); shift; done
    (($# > 0)) && shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" "$program" "$@" 2>&1)
    status=$?
}

# Display numbers with no server behind them.
free_display() {
    local n=$1
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    echo "$n"
}
free=$(free_display 90)
other=$(free_display $((free + 1)))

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
# Qt's options reach Qt in every form the program takes: Qt's own ("-platform NAME", also with two
# dashes) and "--platform=NAME", which Qt by itself passes over.
for form in "-platform nosuch" "--platform nosuch" "--platform=nosuch" "-platform=nosuch"; do
    run DISPLAY=":$free" -- $form
    [[ $status == 1 && $output == *'"nosuch"'* ]] || fail "$form: the platform did not reach Qt"
done

# The display asked for with -display is the one named, not DISPLAY's.
for form in "-display :$other" "--display :$other" "--display=:$other"; do
    run DISPLAY=":$free" -- $form
    [[ $status == 1 ]] || fail "$form: exit code $status"
    [[ $(printf '%s\n' "$output" | wc -l) == 1 ]] || fail "$form: not one line"
    [[ $output == "$name: "*":$other: no display could be reached (is -display :$other a running X server?)" ]] ||
        fail "$form: does not name the display asked for"
    [[ $output != *":$free"* ]] || fail "$form: names DISPLAY's display"
done
echo "no display: one line, exit code 1, naming the display asked for; an unknown platform: Qt's reason"
