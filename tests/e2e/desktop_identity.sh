#!/usr/bin/env bash
# How the desktop sees the real program under Xvfb: both windows carry the menu entry's id as
# their window class and the program's own icon; the error box keeps the program file's name as
# its title. The program is started with Qt's -display option and no DISPLAY, so that option
# must reach Qt through the program's own command line.
# Usage: desktop_identity.sh PROGRAM ICON_FOLDER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
icons=$2
app_id=org.hyperboloid.Hyperboloid


StartXvfb || fail "Xvfb did not start"

env -u DISPLAY "$program" -display "$display" &
app=$!
view=$(timeout 60 xdotool search --sync --limit 1 --name '^Rotational Hyperboloid$') ||
    fail "no view window"
panel=$(timeout 60 xdotool search --sync --limit 1 --name '^Control panel$') ||
    fail "no control panel"

# WM_CLASS: instance from the program file's name, class the menu entry's id.
for window in "$view" "$panel"; do
    class=$(xprop -id "$window" WM_CLASS)
    [[ $class == "WM_CLASS(STRING) = \"hyperboloid\", \"$app_id\"" ]] ||
        fail "window $window: $class"
done

# _NET_WM_ICON holds width, height and that many ARGB pixels for each size; the 48 px entry
# must be the 48 px picture of the icon maker, pixel for pixel.
icon_entry() { # window size: the entry's pixels, one decimal ARGB value a line
    xprop -len 10000000 -id "$1" -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON |
        sed 's/^[^=]*=//' | tr -d ' ' | tr ',' '\n' |
        awk -v size="$2" '{ a[++n] = $1 }
            END { for (k = 1; k + 1 <= n; k += 2 + a[k] * a[k + 1])
                      if (a[k] == size && a[k + 1] == size)
                          for (i = 0; i < size * size; ++i) print a[k + 2 + i] }'
}
convert "$icons/48.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }' >"$tmp/expected"
[[ $(wc -l <"$tmp/expected") == 2304 ]] || fail "the 48 px icon is not 48 x 48"
for window in "$view" "$panel"; do
    icon_entry "$window" 48 >"$tmp/shown"
    [[ -s $tmp/shown ]] || fail "window $window has no 48 px icon"
    cmp -s "$tmp/shown" "$tmp/expected" || fail "window $window shows another 48 px icon"
done

# A zero horizontal angle faults on Setting; the box is titled with the program file's name.
type_field 98 98 0 # Horiz. angle
click_button 241 78 # Setting
box=$(timeout 60 xdotool search --sync --limit 1 --name '^hyperboloid$') || fail "no error box"
class=$(xprop -id "$box" WM_CLASS)
[[ $class == "WM_CLASS(STRING) = \"hyperboloid\", \"$app_id\"" ]] || fail "error box: $class"
xdotool key Return
box_gone() { ! xdotool search --name '^hyperboloid$'; }
within 10 box_gone || fail "the error box did not close"

click_button 241 130 # Exit
expect_end "Exit" 10
echo "desktop identity: window class $app_id, own icon, error box titled hyperboloid"
