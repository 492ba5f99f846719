#!/usr/bin/env bash
# Both windows on a 1280 x 1024 screen under QT_SCALE_FACTOR 1.5 and 2, measured on the X server,
# frame included: a window stands where it stands on a screen large enough for both (its
# described place, scaled), unless it would leave the screen; then it is moved no further than
# needed, and a window larger than the screen keeps its top-left corner on it.
# Usage: on_screen.sh PROGRAM WMCLIENT none|openbox
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
wmclient=$2
mode=$3

fail() { echo "FAIL ($mode): $*" >&2; exit 1; }

# place SCREEN FACTOR: "left top width height" of the view window's outer rectangle, then of the
# control panel's, once the program and the window manager have placed them.
place() {
    StartXvfb "$1" || fail "Xvfb did not start"
    if [[ $mode == openbox ]]; then StartOpenbox || fail "openbox did not start"; fi
    StartProgram "factor $2 on $1" env QT_SCALE_FACTOR="$2" "$program"
    settle "$view" "$panel" || fail "factor $2 on $1: the windows did not settle"
    local now
    now="$(outer "$view") $(outer "$panel")"
    kill "$app" "$wm" "$xvfb" 2>/dev/null || true
    wait "$app" "$wm" "$xvfb" 2>/dev/null || true
    app= wm= xvfb=
    echo "$now"
}

# expected AT LENGTH SCREEN: where a window at AT, LENGTH long, stands on a screen SCREEN long.
expected() {
    local at=$1 length=$2 screen=$3
    ((at + length > screen)) && at=$((screen - length))
    ((at < 0)) && at=0
    echo "$at"
}
near() { (($1 - $2 <= 1 && $2 - $1 <= 1)); } # Qt rounds scaled places to whole pixels

for factor in 1.5 2; do
    read -r -a large <<<"$(place 4000x4000 "$factor")"
    read -r -a small <<<"$(place 1280x1024 "$factor")"
    echo "factor $factor: on a large screen ${large[*]}, on 1280 x 1024 ${small[*]}"
    for window in 0 1; do
        name=$( ((window == 0)) && echo "view window" || echo "control panel")
        k=$((4 * window))
        [[ ${small[k + 2]} == "${large[k + 2]}" && ${small[k + 3]} == "${large[k + 3]}" ]] ||
            fail "factor $factor: the $name changed its size"
        for axis in 0 1; do
            size=$( ((axis == 0)) && echo 1280 || echo 1024)
            want=$(expected "${large[k + axis]}" "${large[k + 2 + axis]}" "$size")
            near "${small[k + axis]}" "$want" ||
                fail "factor $factor: the $name stands at ${small[*]:k:2}, expected $want on axis $axis"
        done
    done
done
echo "on screen ($mode): both windows stay where they fit and come inside where they do not"
