#!/usr/bin/env bash
# End to end: how the real program ends once its picture window is closed, under Xvfb. There is no
# window manager; `wmclient close` sends what a title bar's close button sends, and
# `xdotool windowclose` destroys a window outright, as another program could. Every wait polls for
# the state it waits for.
# Usage: ending_e2e.sh PROGRAM WMCLIENT OUTPUT_DIR [CASE...]   (every case when none is named)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
wmclient=$2
out=$3
shift 3
cases=("$@")
mkdir -p "$out"

title='Rotational Hyperboloid'


StartXvfb || fail "Xvfb did not start"
named() { [[ $(xdotool getwindowname "$view" 2>/dev/null) == "$1" ]]; }
# A visible, named window of the program other than its two: the error box.
box() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app" --name '' 2>/dev/null); do
        [[ $w != "$view" && $w != "$panel" && -n $(xdotool getwindowname "$w" 2>/dev/null) ]] &&
            { echo "$w"; return 0; }
    done
    return 1
}
box_shown() { box >/dev/null; }
answer_box() {
    local b
    b=$(box) || fail "$1: no error box to answer"
    xdotool windowfocus "$b"
    xdotool key Return # to the focus: Qt takes no key that was sent to a window directly
}

setting() { click_button 241 78; }
start() { click_button 241 104; }
pointer_over_view() { xdotool mousemove $((view_x + 250)) $((view_y + 250)); }
pointer_over_panel() { xdotool mousemove $((panel_x + 100)) $((panel_y + 10)); }
cursor() { "$wmclient" cursor; }

start_program() { StartProgram "$1" "$program"; }

# 1. A fault after the view was closed during a run shows its box; the program ends once the box
#    has been answered. A = B = (9e7, 0, 0) turned about z comes to a pixel beyond 32 bits.
fault_after_close() {
    start_program "fault after the close"
    for field in "33 26 9e7" "78 26 0" "124 26 0" "33 52 9e7" "78 52 0" "124 52 0"; do
        type_field $field
    done
    setting
    slowest
    start
    "$wmclient" close "$view"
    within 30 box_shown ||
        fail "fault after the close: no error box (the program is $(running && echo running || echo gone))"
    running || fail "fault after the close: the program ended with its error box"
    named "$title (closing)" || fail "fault after the close: the close was not taken"
    answer_box "fault after the close"
    expect_end "fault after the close" 10
}

# 2. A close of the view while an error box is open is kept; the end comes with the answer.
close_during_box() {
    start_program "close during a box"
    type_field 241 26 -7 # equal x bounds
    setting
    within 10 box_shown || fail "close during a box: no error box"
    "$wmclient" close "$view"
    within 10 named "$title (closing)" || fail "close during a box: the close was lost"
    box_shown && running || fail "close during a box: the box did not wait for its answer"
    answer_box "close during a box"
    expect_end "close during a box" 10
}

# 3. Closing the view during a run: the run goes on to its end, the program says it is ending, and
#    Start does nothing more. At "min" a run takes 16 s; each Start obeyed would add 16 s.
close_during_run() {
    start_program "close during a run"
    setting
    # The pointer's shape: the bare screen's, then the program's usual one.
    xdotool mousemove 1000 700
    bare=$(cursor)
    pointer_over_view
    set_by_program() { [[ $(cursor) != "$bare" ]]; }
    within 10 set_by_program || fail "close during a run: no pointer of the program's own"
    usual=$(cursor)
    slowest
    started=${EPOCHREALTIME/./}
    start
    "$wmclient" close "$view"
    within 10 named "$title (closing)" || fail "close during a run: no note in the title"
    # The busy pointer is animated, so its frames differ; the usual one is gone over both windows.
    changed() { [[ $(cursor) != "$usual" && $(cursor) != "$bare" ]]; }
    pointer_over_view
    within 10 changed || fail "close during a run: the pointer over the view did not change"
    pointer_over_panel
    within 10 changed || fail "close during a run: the pointer over the panel did not change"
    for _ in 1 2 3; do start; done
    shot "$out/closing-1.png"
    red1=$(count_colour "$out/closing-1.png" 255,0,0)
    went_on() {
        shot "$out/closing-2.png"
        red2=$(count_colour "$out/closing-2.png" 255,0,0)
        ((red2 > red1))
    }
    within 10 went_on || fail "close during a run: the run did not go on ($red1, then $red2 red pixels)"
    running || fail "close during a run: the program did not wait for the run"
    expect_end "close during a run" 60
    elapsed=$(((${EPOCHREALTIME/./} - started) / 1000000))
    ((elapsed < 30)) || fail "close during a run: ended only after $elapsed s: a Start was obeyed"
}

# 4. The view destroyed by another program counts as a close: at once without a run...
destroyed() {
    start_program "destroyed"
    xdotool windowclose "$view"
    expect_end "destroyed" 10

    # ...and after the run with one.
    start_program "destroyed during a run"
    setting
    slowest
    started=${EPOCHREALTIME/./}
    start
    xdotool windowclose "$view"
    expect_end "destroyed during a run" 60
    # A timer never comes much before its time: ending at once would take well under a second.
    elapsed=$(((${EPOCHREALTIME/./} - started) / 1000000))
    ((elapsed >= 12)) || fail "destroyed during a run: ended after $elapsed s, before the run's 16 s"
}

for name in fault_after_close close_during_box close_during_run destroyed; do
    if ((${#cases[@]} == 0)) || [[ " ${cases[*]} " == *" $name "* ]]; then "$name"; fi
done
echo "ending end-to-end: all checks passed"
