#!/usr/bin/env bash
# The built program on a real X server with a window manager, driven as a user would:
# the window comes up titled Form1 with its designed frame, 0,75 typed and "berechnen"
# clicked gives 3 over 4, and closing the window ends the program. At 200 % the
# window and its contents grow together.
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
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Form1$') ||
        fail "no window titled Form1 appeared: $(cat "$work/output")"
    window=${window%%$'\n'*}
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

xdotool key alt+F4  # openbox's Close
program_ended() { ! kill -0 "$program_pid"; }
wait_for program_ended || fail "closing the window did not end the program"
wait "$program_pid" || fail "the program ended with status $?: $(cat "$work/output")"
echo "X11: Form1 framed at 192,107 with 207x194, 0,75 gave 3/4, closing ended the program"

# At 200 % every length doubles.
start QT_FONT_DPI=192
expect_outer_geometry "384 214 414 388" 2
echo "X11 at 200 %: framed at $(outer_geometry "$window"), 384 214 414 388 give or take 2"
