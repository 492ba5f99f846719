# Sourced, after xvfb.sh, by the end-to-end tests that drive the program with the pointer: where its
# two windows stand on a screen without a window manager (client areas exactly where placed), clicks
# on the control panel, the speed bar at its slowest, and colours counted on the shown picture.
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
