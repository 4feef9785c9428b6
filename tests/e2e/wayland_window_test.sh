#!/usr/bin/env bash
# The built program in a Wayland session, with no X display and no platform chosen: Qt's
# Wayland plugin must open the window natively, as a toplevel titled Form1 that names its
# desktop entry, that the compositor configures and that shows content.
# Usage: wayland_window_test.sh PROGRAM
source "$(dirname "$0")/session.sh"
program=$1

# A headless compositor on a socket of its own.
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --no-config \
    >"$work/weston" 2>&1 &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/wayland-test" || fail "weston did not start: $(cat "$work/weston")"

# The client's side of the protocol, as libwayland logs it.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-test WAYLAND_DEBUG=client \
    LC_ALL=de_DE.UTF-8 "$program" >"$work/protocol" 2>&1 &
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
