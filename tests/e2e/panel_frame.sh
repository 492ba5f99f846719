#!/usr/bin/env bash
# The control panel's outer size, frame and title bar included, on a real X server: 366 by 185
# wherever the frame allows it, and a client area never below 358 by 154. The frame is measured
# from the X server (the panel's top-level ancestor against its client window), not from Qt.
# Usage: panel_frame.sh PROGRAM WMCLIENT none|openbox|openbox-tall
#   none          no window manager: no frame, the client area is the whole 366 by 185
#   openbox       a window manager that draws a frame smaller than 8 by 31
#   openbox-tall  the same with a title bar taller than 31 pixels: the client area keeps 154 rows
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
wmclient=$2
mode=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() { echo "FAIL ($mode): $*" >&2; exit 1; }

StartXvfb || fail "Xvfb did not start"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

case $mode in
none) ;;
openbox) StartOpenbox || fail "openbox did not start" ;;
openbox-tall) StartOpenbox "$here/openbox-tall-title.xml" || fail "openbox did not start" ;;
*) fail "unknown mode" ;;
esac

StartProgram "start" "$program"

# The frame comes from the window manager once the window is mapped, and the panel then fits its
# client area to it: the place to measure is the one a round trip through both leaves unchanged.
expected_client() { # frame width, frame height
    echo "$((366 - $1 > 358 ? 366 - $1 : 358)) $((185 - $2 > 154 ? 185 - $2 : 154))"
}
settle "$panel" || fail "the panel did not settle"
read -r cx cy cw ch <<<"$(geometry "$panel")"
read -r ox oy ow oh <<<"$(outer "$panel")"
fw=$((ow - cw)) fh=$((oh - ch))
echo "$mode: frame $fw x $fh, client $cw x $ch, outer $ow x $oh at $ox, $oy"
[[ "$cw $ch" == "$(expected_client "$fw" "$fh")" ]] ||
    fail "client area $cw x $ch, expected $(expected_client "$fw" "$fh")"

case $mode in
none) ((fw == 0 && fh == 0)) || fail "a frame of $fw x $fh without a window manager" ;;
openbox) ((fw > 0 && fh > 0 && fw <= 8 && fh <= 31)) || fail "expected a small frame, got $fw x $fh" ;;
openbox-tall) ((fh > 31)) || fail "expected a title bar taller than 31, frame $fw x $fh" ;;
esac
((ox == 8 && oy == 108)) || fail "outer top-left at $ox, $oy, expected 8, 108"
if [[ $mode != openbox-tall ]]; then
    ((ow == 366 && oh == 185)) || fail "outer size $ow x $oh, expected 366 x 185"
fi
echo "panel frame ($mode): all checks passed"
