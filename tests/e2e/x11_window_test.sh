#!/usr/bin/env bash
# The built program on a real X server with a window manager, driven as a user would:
# the window comes up titled Form1 with its designed frame, 0,75 typed and "berechnen"
# clicked gives 3 over 4, Ctrl+R shows its Rechenweg and "Kopieren" copies it, 0,(3) gives 1
# over 3, the boxes that a zero and a bad input open show their whole caption in the title
# bar, and closing the window ends the program. At 200 % the window and its contents grow
# together.
# Usage: x11_window_test.sh PROGRAM
source "$(dirname "$0")/session.sh"
program=$1

start_x_server_with_openbox
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Starts the program with the given settings; sets window to its window's id once it is
# mapped and framed.
start() {
    env "$@" LC_ALL=de_DE.UTF-8 "$program" >"$work/output" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    window=$(window_titled Form1) ||
        fail "no window titled Form1 appeared: $(cat "$work/output")"
    wait_for xprop -id "$window" _NET_FRAME_EXTENTS || fail "openbox did not frame the window"
}

# The frame is fitted once the window manager has framed the window. Where the frame's
# device pixels are no whole number of the window's pixels, each value may be off by one
# or two.
start
expect_outer_geometry "192 107 207 194" 0
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool type --delay 30 '0,75'
xdotool mousemove --window "$window" 92 132 click 1  # the middle of "berechnen"
sleep 0.3
numerator=$(text_of_box_at "$window" 144 50)
denominator=$(text_of_box_at "$window" 144 90)
[ "$numerator/$denominator" = "3/4" ] || fail "0,75 gave $numerator/$denominator, expected 3/4"

# Ctrl+R opens the Rechenweg in a window of its own; Tab leads to "Kopieren".
xdotool key ctrl+r
rechenweg=$(window_titled Rechenweg) || fail "Ctrl+R opened no Rechenweg"
xdotool windowactivate --sync "$rechenweg" 2>/dev/null
xdotool key Tab space
sleep 0.3
steps=$(xclip -o -selection clipboard)
[ "$steps" = "0,75 hat 2 Nachkommastellen, also ist der Nenner 100:
0,75 = 75/100
ggT(75; 100) = 25
Gekürzt mit 25: 75/100 = 3/4
Ergebnis: 0,75 = 3/4
Als Dezimalzahl und in Prozent: 3/4 = 0,75 = 75 %" ] || fail "the Rechenweg of 0,75 read: $steps"
xdotool key Escape
rechenweg_closed() { ! xdotool search --onlyvisible --name '^Rechenweg$'; }
wait_for rechenweg_closed || fail "Escape did not close the Rechenweg"
xdotool windowactivate --sync "$window" 2>/dev/null

# Types a text into the input box in place of what it held, clicks "berechnen" and checks
# the fraction in the result boxes.
expect_fraction() {
    local numerator denominator
    xdotool mousemove --window "$window" 40 50 click 1 key ctrl+a
    xdotool type --delay 30 "$1"
    xdotool mousemove --window "$window" 92 132 click 1
    sleep 0.3
    numerator=$(text_of_box_at "$window" 144 50)
    denominator=$(text_of_box_at "$window" 144 90)
    [ "$numerator/$denominator" = "$2" ] || fail "$1 gave $numerator/$denominator, expected $2"
}
expect_fraction '0,(3)' 1/3
expect_fraction '2 3/4' 11/4

# Openbox draws a caption in a window of its own, the widest in the title bar, which sits at
# the frame's top left inside its border. Saves the caption's pixels, cut to the text.
save_caption() {
    local id=$1 file=$2 frame border title label size text
    frame=$(xwininfo -children -id "$id" | awk '/Parent window id/ {print $4}')
    border=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= \([0-9]*\),.*/\1/')
    title=$(xwininfo -children -id "$frame" | awk -v border="$border" '/^ +0x/ {
        split($(NF - 1), g, /[x+]/); if (g[3] == border && g[4] == border) print $1 }')
    label=$(xwininfo -children -id "${title%%$'\n'*}" | awk '/^ +0x/ {
        split($(NF - 1), g, /[x+]/); split($NF, at, "+");
        if (g[1] > widest) { widest = g[1]; label = g[1] "x" g[2] "+" at[2] "+" at[3] } }
        END { print label }')
    import -window root -crop "$label" +repage "$work/label.png"
    # The caption's label shows the title bar's background in every column but the text's.
    size=$(identify -format %wx%h "$work/label.png")
    text=$(convert "$work/label.png" \( +clone -crop "1x${size#*x}+0+0" -scale "$size!" \) \
        -compose difference -composite -threshold 0 -format %@ info:)
    convert "$work/label.png" -crop "$text" +repage "$file"
}

# Types into the input box and clicks "berechnen"; saves the caption of the box that opens
# and closes the box.
caption_of_box_after_clicking_with() {
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool mousemove --window "$window" 40 50 click 1 key ctrl+a
    xdotool type --delay 30 "$1"
    xdotool mousemove --window "$window" 92 132 click 1
    box=$(window_titled dezimalbruch) || fail "no box opened for $1"
    box_is_active() { [ "$(xdotool getactivewindow)" = "$box" ]; }
    wait_for box_is_active || fail "the box for $1 did not become active"
    sleep 0.3  # openbox redraws the title bar of the window it activates
    save_caption "$box" "$2"
    xdotool key Return
    box_is_closed() { ! xdotool search --onlyvisible --name '^dezimalbruch$'; }
    wait_for box_is_closed || fail "the box for $1 did not close"
}

# A box for a long input is wide enough for any title bar; the others must show the
# same caption.
caption_of_box_after_clicking_with "$(printf 'x%.0s' {1..40})" "$work/whole_caption.png"
for input in 0 drei; do
    caption_of_box_after_clicking_with "$input" "$work/caption.png"
    compare -metric AE "$work/caption.png" "$work/whole_caption.png" null: 2>/dev/null ||
        fail "the box for $input cut its caption to" \
            "$(identify -format %w "$work/caption.png") of" \
            "$(identify -format %w "$work/whole_caption.png") pixels"
done
echo "X11: the boxes for 0 and drei show their whole caption"

xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key alt+F4  # openbox's Close
program_ended() { ! kill -0 "$program_pid"; }
wait_for program_ended || fail "closing the window did not end the program"
wait "$program_pid" || fail "the program ended with status $?: $(cat "$work/output")"
echo "X11: Form1 framed at 192,107 with 207x194, 0,75 gave 3/4 and its Rechenweg, 0,(3) gave" \
     "1/3, 2 3/4 gave 11/4, closing ended the program"

# At 200 % every length doubles.
start QT_FONT_DPI=192
expect_outer_geometry "384 214 414 388" 2
echo "X11 at 200 %: framed at $(outer_geometry "$window"), 384 214 414 388 give or take 2"
