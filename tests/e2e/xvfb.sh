# Sourced by the end-to-end tests: a private X server on a free display.
#
# StartXvfb FILE starts Xvfb, which writes its display number into FILE, and returns once the server
# takes connections; it sets `xvfb` (the server's pid, for the caller's cleanup) and `display`
# (":N"). -noreset: by default the server resets when its last client disconnects, and a client
# that connects during the reset is refused (seen as a window manager that "failed to open the
# display" on a busy machine).
StartXvfb() {
    local file=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$file" 2>/dev/null &
    xvfb=$!
    local _
    for _ in $(seq 400); do
        # The whole line: a display number of two digits may be half written.
        if [[ $(wc -l <"$file") -ge 1 ]]; then
            display=":$(head -n1 "$file")"
            xprop -display "$display" -root >/dev/null 2>&1 && return 0
        fi
        sleep 0.05
    done
    return 1
}
