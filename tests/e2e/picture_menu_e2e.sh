#!/usr/bin/env bash
# End to end, under Xvfb with openbox as the window manager: the picture's menu from the keyboard,
# the Menu key (which X11 hands to Qt as a request for a context menu and then as a key) and
# Shift+F10; and the control panel, hidden by its close button, brought back where it was, through
# the menu and with F9.
# Usage: picture_menu_e2e.sh PROGRAM WMCLIENT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
wmclient=$2


StartXvfb || fail "Xvfb did not start"
StartOpenbox || fail "openbox did not start"

StartProgram "start" "$program"

# The program's windows on the screen besides its two: an open menu.
popup() {
    local w
    for w in $(xdotool search --onlyvisible --class '^org\.hyperboloid\.Hyperboloid$' 2>/dev/null); do
        [[ $w != "$view" && $w != "$panel" ]] && { echo "$w"; return 0; }
    done
    return 1
}
no_popup() { ! popup; }
# Qt destroys a window closed by the window manager and makes a new one when it is shown again.
map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ { print $3 }'; }
panel_hidden() { [[ $(map_state "$panel") != IsViewable ]]; }
panel_shown() {
    local w
    w=$(visible_window '^Control panel$') && panel=$w
}
panel_active() { [[ $(xdotool getactivewindow) == "$panel" ]]; }

# A click on the picture gives it the focus.
read -r vx vy _ _ <<<"$(geometry "$view")"
focus_picture() {
    xdotool mousemove $((vx + 100)) $((vy + 450)) click 1
    view_active() { [[ $(xdotool getactivewindow) == "$view" ]]; }
    within 10 view_active || fail "$1: the view window did not become active"
}

# The menu keys open the menu in the middle of the picture (the picture stands at 1, 1 in the
# window), and it stays open until the user leaves it.
for keys in Menu shift+F10; do
    focus_picture "$keys"
    xdotool key "$keys"
    within 10 popup || fail "$keys: no menu"
    menu=$(popup)
    read -r mx my _ _ <<<"$(geometry "$menu")"
    ((mx == vx + 1 + 249 && my == vy + 1 + 249)) ||
        fail "$keys: the menu opened at $mx, $my, not in the middle of the picture"
    # A second delivery of the key would close the menu. Keys are handled in order: once the menu
    # has shown the effect of a later key (Down moves its highlight), such a delivery is past.
    import -window "$menu" "$tmp/menu-before.png"
    xdotool key Down
    highlight_moved() {
        import -window "$menu" "$tmp/menu-after.png" 2>/dev/null &&
            [[ $(compare -metric AE "$tmp/menu-before.png" "$tmp/menu-after.png" null: 2>&1) != 0 ]]
    }
    within 10 highlight_moved || fail "$keys: the menu closed by itself, or did not answer Down"
    popup >/dev/null || fail "$keys: the menu closed by itself"
    xdotool key Escape
    within 10 no_popup || fail "$keys: Escape did not close the menu"
done

# The panel comes back where its close button left it: once through the menu, once with F9, after
# the user has moved it.
bring_back() {
    case $1 in
    menu)
        xdotool key shift+F10
        within 10 popup || fail "menu: no menu"
        # Copy, Save, Print, Copy link, then Show control panel
        xdotool key Down Down Down Down Down Return
        ;;
    F9) xdotool key F9 ;;
    esac
}
for how in menu F9; do
    if [[ $how == F9 ]]; then
        unmoved=$(outer "$panel")
        xdotool windowmove "$panel" 200 400
        moved() { [[ $(outer "$panel") != "$unmoved" ]]; }
        within 10 moved || fail "$how: the window manager did not move the panel"
    fi
    before=$(outer "$panel")
    "$wmclient" close "$panel"
    within 10 panel_hidden || fail "$how: the close button did not hide the panel"
    focus_picture "$how"
    bring_back "$how"
    within 10 panel_shown || fail "$how: the panel did not come back"
    within 10 panel_active || fail "$how: the panel came back inactive"
    after=$(outer "$panel")
    [[ $after == "$before" ]] || fail "$how: the panel came back at $after, it stood at $before"
done

kill "$app"
echo "picture menu end-to-end: Menu and Shift+F10 open the menu; the panel comes back where it was"
