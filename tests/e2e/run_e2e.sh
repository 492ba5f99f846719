#!/usr/bin/env bash
# End to end: starts the real program under Xvfb, drives it with the mouse as a user would
# (Setting, Start, Exit) and checks real screen pixels and the exit code.
# Usage: run_e2e.sh PROGRAM OUTPUT_DIR REPLAY
# REPLAY is the replay tool: the pictures the program must show are the core's for the same actions.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
out=$2
replay=$3
mkdir -p "$out"


StartXvfb || fail "Xvfb did not start"

pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
expect_pixel() { # image column row r,g,b what
    local got
    got=$(pixel "$1" "$2" "$3")
    [[ $got == "$4" ]] || fail "$5: pixel ($2, $3) is $got, expected $4"
}

core_picture "" "$tmp/white.png"
core_picture "setting" "$tmp/setting.png"
core_picture $'setting\nstart z\ntick 80' "$tmp/trace.png"

StartProgram "start" "$program"
view=$(xdotool search --limit 1 --name '^Rotational Hyperboloid$')
geometry=$(xdotool getwindowgeometry "$view" | tr -d ' ' | tr '\n' ' ')
[[ $geometry == *"Position:380,110"* && $geometry == *"Geometry:500x500"* ]] ||
    fail "view window geometry: $geometry"

within 10 shows "$tmp/white.png" || fail "surface not white at start"
shot "$out/start.png"
[[ $(count_colour "$out/start.png" 255,255,255) == $((499 * 499)) ]] || fail "surface not white at start"

click_button 241 78 # Setting
within 10 shows "$tmp/setting.png" || fail "Setting: not the core's picture"
shot "$out/setting.png"
# The red segment AB from pixel (104, 419) to (289, 188): 232 pixels.
expect_pixel "$out/setting.png" "$(sx 104)" "$(sy 419)" 255,0,0 "segment end A"
expect_pixel "$out/setting.png" "$(sx 289)" "$(sy 188)" 255,0,0 "segment end B"
[[ $(count_colour "$out/setting.png" 255,0,0) == 232 ]] || fail "red segment is not 232 pixels"
# The blue axes from the origin's pixel to their ends.
for p in "250 250" "150 349" "423 307" "250 86"; do
    set -- $p
    expect_pixel "$out/setting.png" "$(sx "$1")" "$(sy "$2")" 0,0,255 "axis pixel ($1, $2)"
done
expect_pixel "$out/setting.png" "$(sx 10)" "$(sy 10)" 255,255,255 "background"

click_button 241 104 # Start: 80 steps, 20 ms apart once the first tick has come
within 15 shows "$tmp/trace.png" || fail "the whole run: not the core's picture"
shot "$out/trace.png"
red=$(count_colour "$out/trace.png" 255,0,0)
((red > 20000)) || fail "the trace has only $red red pixels"
expect_pixel "$out/trace.png" "$(sx 104)" "$(sy 419)" 255,0,0 "last position over the first"
# The picture for the README: both windows.
convert "$out/trace.png" -crop 880x512+0+104 +repage "$out/hyperboloid.png"

# Exit in the middle of a second run ends the program at once with exit code 0.
# A second run, about x and at the slowest pace so that it is still running when Exit comes: its
# first step, drawn at once, shows that it has begun.
click $((panel_x + 143 + 6)) $((panel_y + 91 + 7)) # Rot. round x
slowest
click_button 241 104
differs() { ! shows "$tmp/trace.png"; }
within 10 differs || fail "the second run did not begin"
click_button 241 130
expect_end "Exit" 5
echo "end-to-end: all checks passed"
