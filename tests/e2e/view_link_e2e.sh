#!/usr/bin/env bash
# End to end, under Xvfb: the real program started with --view (both forms) shows exactly the
# picture that typing the same fields with the mouse and keyboard and pressing Setting shows; a
# hostile link opens no error box, and the program ends through Exit as always.
# Usage: view_link_e2e.sh PROGRAM OUTPUT_DIR REPLAY
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
out=$2
replay=$3
mkdir -p "$out"


StartXvfb || fail "Xvfb did not start"

link='A=2,-4,-6&B=1,5,3&view=60,25&x=-9,8&y=-6&axis=x'
# The core's picture of the same fields and Setting, which the program must come to show.
core_picture 'type EditA1 "2"
type EditA2 "-4"
type EditA3 "-6"
type EditB1 "1"
type EditB2 "5"
type EditB3 "3"
type EditAlfa "60"
type EditBeta "25"
type EditX1 "-9"
type EditX2 "8"
type EditY1 "-6"
leave
setting' "$tmp/linked.png"
core_picture "" "$tmp/white.png"

# start ARGS...: the program, once both windows are up.
start() { StartProgram "$*" "$program" "$@"; }
# picture FILE: the shown part of the surface.
picture() {
    import -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -crop "499x499+$(sx 0)+$(sy 0)" +repage "$1"
}
stop() {
    click_button 241 130 # Exit
    expect_end "$1" 5
}
# pixels FILE r,g,b: pixels of that colour in a picture taken with `picture`.
pixels() {
    convert "$1" -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}
# The program's windows on the screen: its two, or more with an error box.
windows() { xdotool search --onlyvisible --class '^org\.hyperboloid\.Hyperboloid$' | wc -l; }

start --view "$link"
within 10 shows "$tmp/linked.png" || fail "--view LINK: not the picture of the same fields"
picture "$out/view-option.png"
stop "--view LINK"
start "--view=$link"
within 10 shows "$tmp/linked.png" || fail "--view=LINK: not the picture of the same fields"
picture "$out/view-equals.png"
stop "--view=LINK"

# The same fields typed; a click on the next field leaves a bound, and the click on Setting
# leaves the last.
start
type_field 33 26 2
type_field 78 26 -4
type_field 124 26 -6
type_field 33 52 1
type_field 78 52 5
type_field 124 52 3
type_field 98 98 60
type_field 98 124 25
type_field 195 26 -9
type_field 241 26 8
type_field 195 52 -6
click $((panel_x + 143 + 6)) $((panel_y + 91 + 7)) # Rot. round x
click_button 241 78 # Setting
within 10 shows "$tmp/linked.png" || fail "typing and Setting: not the core's picture"
picture "$out/typed.png"
stop "typed"

[[ $(pixels "$out/typed.png" 255,0,0) -gt 50 ]] || fail "typing and Setting drew no segment"
for shown in view-option view-equals; do
    differing=$(compare -metric AE "$out/$shown.png" "$out/typed.png" null: 2>&1) || true
    [[ $differing == 0 ]] || fail "$shown: $differing pixels differ from the typed picture"
done

# Thousands of characters, escapes, unknown keys and values that would fault: the program starts,
# fills the fields, opens no error box and ends through Exit.
hostile="lang=de&$(printf 'A=%%zz,1e400,%%FF&%.0s' $(seq 500))x=5,5&view=30,0&start"
start --view "$hostile"
# The link is opened from the event loop before any click is handled there: once the picture's
# menu has answered a right click, whatever the link did is on the screen.
click "$(sx 250)" "$(sy 250)" 3
menu_open() { [[ $(windows) == 3 ]]; }
within 10 menu_open || fail "hostile link: the picture's menu did not open ($(windows) windows)"
xdotool key Escape
menu_closed() { [[ $(windows) == 2 ]]; }
within 10 menu_closed || fail "hostile link: $(windows) windows, not the program's two"
picture "$out/hostile.png"
[[ $(pixels "$out/hostile.png" 255,255,255) == $((499 * 499)) ]] ||
    fail "hostile link: the picture is not left white"
stop "hostile link"
echo "view link end to end: all checks passed"
