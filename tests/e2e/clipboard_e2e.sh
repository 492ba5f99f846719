#!/usr/bin/env bash
# End to end: a picture copied to the clipboard outlives the program. Under Xvfb, with a stand-in
# for the desktop's clipboard manager (clipmanager): after Copy picture the program ends, through
# Exit or through closing its picture; the manager, asked to save the clipboard, takes it over, and
# the picture read back from the clipboard is the surface that Setting drew, byte for byte (the
# replay tool computes it). A manager that never answers does not hold the end.
# Usage: clipboard_e2e.sh PROGRAM CLIPMANAGER WMCLIENT REPLAY [CASE...]   (every case when none)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
clipmanager=$2
wmclient=$3
replay=$4
shift 4
cases=("$@")


StartXvfb || fail "Xvfb did not start"

# The picture Setting draws with the panel's defaults, as RGBA bytes.
echo setting | "$replay" --picture "$tmp/expected.rgba" >/dev/null
same_as_surface() { # PNG what
    convert "$1" -depth 8 rgba:"$tmp/read.rgba" || fail "$2: the clipboard's image/png is no PNG"
    cmp -s "$tmp/read.rgba" "$tmp/expected.rgba" || fail "$2: the picture on the clipboard is not the surface"
}

manager=
start_manager() { # keep|hang
    rm -f "$tmp/ready"
    "$clipmanager" "$1" "$tmp/ready" >"$tmp/manager.log" &
    manager=$!
    ready() { [[ -e $tmp/ready ]]; }
    within 10 ready || fail "the stand-in clipboard manager did not start"
}
stop_manager() {
    [[ -n $manager ]] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null || true
    manager=
}

start_program() { StartProgram "$1" "$program"; }
copy_picture() { # what
    click_button 241 78 # Setting
    click "$(sx 20)" "$(sy 480)" # the picture takes the focus
    xdotool key ctrl+c
    owned() { "$clipmanager" get image/png >"$tmp/before.png" 2>/dev/null; }
    within 10 owned || fail "$1: Copy put nothing on the clipboard"
    same_as_surface "$tmp/before.png" "$1, before the end"
}
# expect_kept WHAT: after the end the clipboard holds the copied picture. The manager takes the
# clipboard over once it sees that its owner has gone.
expect_kept() {
    kept_by_manager() { "$clipmanager" get image/png >"$tmp/after.png" 2>/dev/null; }
    within 10 kept_by_manager || fail "$1: the clipboard is empty afterwards"
    same_as_surface "$tmp/after.png" "$1, after the end"
}
end_program() { # exit|close
    case $1 in
    exit) click_button 241 130 ;;
    close) "$wmclient" close "$view" ;;
    esac
}

# 1, 2. Copy, then Exit or a close: the manager saves the picture and serves it afterwards.
kept() {
    local ending=$1
    start_manager keep
    start_program "$ending"
    copy_picture "$ending"
    end_program "$ending"
    expect_end "$ending" 20
    expect_kept "$ending"
    echo "$ending: $(cat "$tmp/manager.log")"
    stop_manager
}
kept_after_exit() { kept exit; }
kept_after_close() { kept close; }

# 3. A manager that never answers holds the end for a bounded time only.
hung_manager() {
    start_manager hang
    start_program "hung manager"
    copy_picture "hung manager"
    local started=${EPOCHREALTIME/./}
    end_program exit
    expect_end "Exit with a hung clipboard manager" 20
    echo "hung manager: Exit took $(((${EPOCHREALTIME/./} - started) / 1000)) ms"
    stop_manager
}

# 4. Nothing copied: the manager is not asked.
nothing_copied() {
    start_manager keep
    start_program "nothing copied"
    end_program exit
    expect_end "Exit without a copy" 10
    [[ ! -s $tmp/manager.log ]] || fail "nothing copied: the manager was asked: $(cat "$tmp/manager.log")"
    stop_manager
}

for name in kept_after_exit kept_after_close hung_manager nothing_copied; do
    if ((${#cases[@]} == 0)) || [[ " ${cases[*]} " == *" $name "* ]]; then "$name"; fi
done
echo "clipboard end-to-end: the picture outlives the program through the clipboard manager"
