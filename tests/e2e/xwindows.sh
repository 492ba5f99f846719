# Sourced, after xvfb.sh, by the end-to-end tests that measure where windows stand on the X server
# itself, frame included, rather than where Qt believes they are.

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
