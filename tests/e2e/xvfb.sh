# Sourced by the end-to-end tests: a private X server on a free display, waiting for the program
# under test to end, and what is undone when the test script exits. The script keeps the pid of
# the program under test in `app` and that of a window manager in `wm` (empty once they have
# ended), and defines `fail`; `tmp` is a scratch folder of its own.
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
