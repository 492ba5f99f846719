# Sourced by the end-to-end tests (and the README commands' test): the helpers they share.
#  - a private X server, waiting for the program under test, and what is undone at the end;
#  - where windows stand on the X server itself, frame included;
#  - the pointer on the control panel, colours counted on the shown picture, and the core's own
#    picture of a replay script to compare the screen with.
# `fail WHAT` ends the test with WHAT; a script that counts its failures defines its own after.

fail() { echo "FAIL: $*" >&2; exit 1; }
# shot FILE: the whole screen.
shot() { import -window root "$1"; }

# --- The X server and the program under test --------------------------------------------------
# The script keeps the pid of the program under test in `app` and that of a window manager in `wm`
# (empty once they have ended); `tmp` is a scratch folder of its own.
app= wm= xvfb=
tmp=$(mktemp -d)
StopTestProcesses() {
    [[ -n $app ]] && kill "$app" 2>/dev/null || true
    [[ -n $wm ]] && kill "$wm" 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap StopTestProcesses EXIT

# StartXvfb [WIDTHxHEIGHT] starts Xvfb with a screen of that size (1024x768 unless given), returns
# once the server takes connections, and points DISPLAY at it (`display` holds ":N" too); the
# session's own Qt platform and Wayland display are dropped.
# -noreset: by default the server resets when its last client disconnects, and a client that
# connects during the reset is refused (seen as a window manager that "failed to open the display"
# on a busy machine).
StartXvfb() {
    local file=$tmp/display
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$file" 2>/dev/null &
    xvfb=$!
    local _
    for _ in $(seq 400); do
        # The whole line: a display number of two digits may be half written.
        if [[ $(wc -l <"$file") -ge 1 ]]; then
            display=":$(head -n1 "$file")"
            if xprop -display "$display" -root >/dev/null 2>&1; then
                export DISPLAY=$display
                unset QT_QPA_PLATFORM WAYLAND_DISPLAY
                return 0
            fi
        fi
        sleep 0.05
    done
    return 1
}

# StartOpenbox [CONFIG]: openbox as the window manager (its `wm` pid), returning once it has
# announced itself on the root window; CONFIG is an rc.xml, openbox's defaults unless given.
StartOpenbox() {
    openbox --config-file "${1:-$(dirname "${BASH_SOURCE[0]}")/openbox-plain.xml}" >/dev/null 2>&1 &
    wm=$!
    announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    within 10 announced
}

# within SECONDS COMMAND...: true as soon as COMMAND succeeds, false if it has not after SECONDS.
within() {
    local end=$((SECONDS + $1))
    shift
    until "$@" >/dev/null; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

# visible_window NAME: the id of a window on the screen whose name matches NAME.
visible_window() { xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null; }

# StartProgram WHAT COMMAND...: starts the program under test (`app`) and returns once both its
# windows are on the screen, with their ids in `view` and `panel`; WHAT names the case in failures.
StartProgram() {
    local what=$1
    shift
    "$@" &
    app=$!
    view=$(within 60 visible_window '^Rotational Hyperboloid$' &&
        visible_window '^Rotational Hyperboloid$') || fail "$what: the view window did not appear"
    panel=$(within 60 visible_window '^Control panel$' && visible_window '^Control panel$') ||
        fail "$what: the control panel did not appear"
}

running() { kill -0 "$app" 2>/dev/null; }
ended() { ! running; }

# expect_end WHAT SECONDS: the program under test ends within SECONDS, with exit code 0.
expect_end() {
    within "$2" ended || fail "$1: the program did not end"
    local status=0
    wait "$app" || status=$?
    app=
    [[ $status == 0 ]] || fail "$1: exit code $status"
}

# --- Where windows stand ---------------------------------------------------------------------

field() { awk -v key="$2" -F: '$1 ~ key { gsub(/ /, "", $2); print $2 }' <<<"$1"; }
# geometry WINDOW: left top width height on the screen, border included
geometry() {
    local info
    info=$(xwininfo -id "$1")
    local border
    border=$(field "$info" "Border width")
    echo "$(field "$info" "Absolute upper-left X") $(field "$info" "Absolute upper-left Y")" \
        "$(($(field "$info" "^ *Width") + 2 * border)) $(($(field "$info" "^ *Height") + 2 * border))"
}
# toplevel WINDOW: the window's frame, its ancestor just below the root (itself without a
# window manager)
toplevel() {
    local root window=$1 parent
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -id "$window" -tree | awk '/Parent window id:/ { print $4 }') &&
        [[ $parent != "$root" ]]; do
        window=$parent
    done
    echo "$window"
}
# outer WINDOW: left top width height of the window with its frame
outer() { geometry "$(toplevel "$1")"; }

# settle WINDOW...: returns once a round trip through the program under test and the window
# manager (where there is one) leaves the windows, frames included, where they stood before it:
# the program has then handled every event that could still move or size them, and the window
# manager every request of the program's to do so. Needs `wmclient` (the test helper); fails
# after 20 round trips that each moved something.
settle() {
    local before after _
    places() { for w in "$@"; do echo "$(geometry "$w") $(outer "$w")"; done; }
    for _ in $(seq 20); do
        before=$(places "$@")
        "$wmclient" ping "$1" || return 1
        if [[ -n $wm ]]; then "$wmclient" wmsync || return 1; fi
        "$wmclient" ping "$1" || return 1
        after=$(places "$@")
        [[ $before == "$after" ]] && return 0
    done
    return 1
}

# --- The control panel and the picture ---------------------------------------------------------
# Where the two windows stand on a screen without a window manager (client areas exactly where
# placed).
panel_x=8 panel_y=108
view_x=380 view_y=110

# Surface pixel (c, r) is shown at (view_x + 1 + c, view_y + 1 + r), inside the panel's bevel.
sx() { echo $((view_x + 1 + $1)); }
sy() { echo $((view_y + 1 + $1)); }

click() { xdotool mousemove "$1" "$2" click "${3:-1}"; } # column row [button]
click_button() { click $((panel_x + $1 + 23)) $((panel_y + $2 + 10)); } # left, top of the button
type_field() { # left, top of the field, text
    click $((panel_x + $1 + 15)) $((panel_y + $2 + 10))
    xdotool key ctrl+a
    xdotool type -- "$3"
}

slowest() { # the speed bar to "min", with the keyboard: a run then takes 16 s
    click $((panel_x + 289 + 16)) $((panel_y + 26 + 60))
    xdotool key --repeat 12 Down
}

count_colour() { # image r,g,b: pixels of that colour on the shown part of the surface
    convert "$1" -crop "499x499+$(sx 0)+$(sy 0)" +repage -fill black +opaque "rgb($2)" \
        -fill white -opaque "rgb($2)" -format "%[fx:int(mean*w*h+0.5)]" info:
}

# core_picture SCRIPT PNG: the shown part of the picture that the core draws for the replay
# script SCRIPT (actions one a line, see the replay tool), as PNG; needs `replay`.
core_picture() {
    printf '%s\n' "$1" | "$replay" --picture "$tmp/core.rgba" >/dev/null
    convert -size 500x500 -depth 8 rgba:"$tmp/core.rgba" -alpha off -crop 499x499+0+0 +repage "$2"
}
# shown_picture PNG: the shown part of the surface on the screen now.
shown_picture() {
    import -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -crop "499x499+$(sx 0)+$(sy 0)" +repage "$1"
}
# shows PNG: the screen shows exactly that picture (for `within`: every poll a new screenshot).
shows() {
    shown_picture "$tmp/shown.png"
    [[ $(compare -metric AE "$tmp/shown.png" "$1" null: 2>&1) == 0 ]]
}
