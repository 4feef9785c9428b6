#!/usr/bin/env bash
# The built program in a Wayland session, with no X display and no platform chosen: Qt's
# Wayland plugin must open the window natively, as a toplevel titled Form1 that names its
# desktop entry, that the compositor configures and that shows content. Keys typed into
# the compositor convert 0,75, and Ctrl+R opens the Rechenweg; what the result boxes and
# the Rechenweg say is read as a screen reader reads it, through the accessibility bus.
# Usage: wayland_window_test.sh PROGRAM
if [ -z "${DEZIMALBRUCH_TEST_BUS:-}" ]; then
    # A session bus of its own, for the accessibility bus it starts.
    export DEZIMALBRUCH_TEST_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/session.sh"
program=$1
here=$(dirname "$0")

# Weston on a private X server, which only gives it a keyboard: the program sees Wayland.
start_x_server
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket=wayland-test \
    --idle-time=0 --no-config >"$work/weston" 2>&1 &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/wayland-test" || fail "weston did not start: $(cat "$work/weston")"

# The client's side of the protocol, as libwayland logs it.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-test WAYLAND_DEBUG=client \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=de_DE.UTF-8 "$program" >"$work/protocol" 2>&1 &
program_pid=$!
pids+=("$program_pid")

shows_content() {
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Form1")' "$work/protocol" &&
        grep -q 'set_app_id("io.github.dezimalbruch.Dezimalbruch")' "$work/protocol" &&
        grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/protocol" &&
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/protocol"
}
wait_for shows_content || fail "no configured toplevel Form1 with content: $(tail -n 20 "$work/protocol")"
kill -0 "$program_pid" || fail "the program ended: $(tail -n 20 "$work/protocol")"
echo "Wayland: toplevel Form1 configured and drawn through Qt's Wayland plugin"

# What a screen reader reads of a control in a window of the program, and whether that
# is the text expected: reads TEXT [--description] WINDOW CONTROL.
read_aloud() { "$here/accessible_text.py" "$@" 2>/dev/null; }
reads() { [ "$(read_aloud "${@:2}")" = "$1" ]; }

# The focus starts in the input box; the button is three tabs on.
xdotool type --delay 30 '0,75'
xdotool key Tab Tab Tab space
wait_for reads 3 dezimalbruch Form1 Zähler && wait_for reads 4 dezimalbruch Form1 Nenner ||
    fail "0,75 gave $(read_aloud dezimalbruch Form1 Zähler)/$(read_aloud dezimalbruch Form1 Nenner)"
summary="0,75 = 75/100 = 3/4"
reads "$summary" --description dezimalbruch Form1 Zähler ||
    fail "the numerator box is described as: $(read_aloud --description dezimalbruch Form1 Zähler)"

xdotool key ctrl+r
expected="0,75 hat 2 Nachkommastellen, also ist der Nenner 100:
0,75 = 75/100
ggT(75; 100) = 25
Gekürzt mit 25: 75/100 = 3/4
Ergebnis: 0,75 = 3/4
Als Dezimalzahl und in Prozent: 3/4 = 0,75 = 75 %"
wait_for reads "$expected" dezimalbruch Rechenweg Rechenweg ||
    fail "the Rechenweg read: $(read_aloud dezimalbruch Rechenweg Rechenweg)"
grep -q 'xdg_toplevel@[0-9]*\.set_title("Rechenweg")' "$work/protocol" ||
    fail "the Rechenweg is no toplevel of its own"
echo "Wayland: 0,75 gave 3/4, the result boxes read \"$summary\", Ctrl+R opened the Rechenweg"
