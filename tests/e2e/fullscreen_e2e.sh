#!/usr/bin/env bash
# End to end, under Xvfb (1280 x 1024) with openbox as the window manager: F11 in the picture
# window shows the picture alone on the whole screen, each picture pixel a block of 2 by 2 screen
# pixels, centred on black; Escape, and F11 again, bring the window back where it was.
# Usage: fullscreen_e2e.sh PROGRAM REPLAY
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
replay=$2

StartXvfb 1280x1024 || fail "Xvfb did not start"
StartOpenbox || fail "openbox did not start"
StartProgram "start" "$program"

# Setting, through the panel where the window manager put it.
read -r px py _ _ <<<"$(geometry "$panel")"
click $((px + 241 + 23)) $((py + 78 + 10))

# The core's picture of Setting, twice as large without smoothing.
printf 'setting\n' | "$replay" --picture "$tmp/core.rgba" >/dev/null
convert -size 500x500 -depth 8 rgba:"$tmp/core.rgba" -alpha off -scale 200% "$tmp/double.png"

normal=$(geometry "$view")
read -r vx vy _ _ <<<"$normal"
shows_normal() { [[ $(geometry "$view") == "$normal" ]]; }
full_screen() { [[ $(geometry "$view") == "0 0 1280 1024" ]]; }
# The picture's blocks where they belong, and nothing but black around them.
shows_blocks() {
    import -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -crop 1000x1000+140+12 +repage "$tmp/picture.png"
    [[ $(compare -metric AE "$tmp/picture.png" "$tmp/double.png" null: 2>&1) == 0 ]] &&
        [[ $(convert "$tmp/screen.png" -fill black -draw "rectangle 140,12 1139,1011" \
            -format "%[max]" info:) == 0 ]]
}

for back in Escape F11; do
    xdotool mousemove $((vx + 100)) $((vy + 450)) click 1
    view_active() { [[ $(xdotool getactivewindow) == "$view" ]]; }
    within 10 view_active || fail "$back: the view window did not become active"
    xdotool key F11
    within 10 full_screen || fail "$back: F11 did not make the window full screen"
    within 10 shows_blocks || fail "$back: the screen does not show the picture's 2 by 2 blocks"
    xdotool key "$back"
    within 10 shows_normal || fail "$back: the window came back at $(geometry "$view"), not $normal"
done

kill "$app"
echo "full screen end-to-end: F11 shows the picture at twice its size, Escape and F11 bring it back"
