#!/usr/bin/env bash
# Started where no display can be reached, the program says so in one German line and
# ends with status 1, without Qt's abort; for any other reason it passes Qt's own words on;
# Qt's own -platform option still works.
# Usage: no_display_test.sh PROGRAM
source "$(dirname "$0")/session.sh"
program=$1
unset QT_QPA_PLATFORM XDG_SESSION_TYPE

# Runs the program with the display variables given after the expected cause; checks its
# exit status and that it printed that one line.
expect_refusal() {
    local cause=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$program" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "with $*: exit status $status, expected 1: $(cat "$work/err")"
    local expected="dezimalbruch: Das Fenster kann nicht geöffnet werden, denn keine Anzeige"
    expected+=" ist erreichbar ($cause)."
    [ "$(cat "$work/err")" = "$expected" ] || fail "with $*: $(cat "$work/err")"
}
expect_refusal "DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY ist nicht gesetzt"
expect_refusal "DISPLAY=:97, WAYLAND_DISPLAY ist nicht gesetzt" DISPLAY=:97
expect_refusal "DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY=nowhere" WAYLAND_DISPLAY=nowhere

# Any other reason for Qt to give up is Qt's own to tell: here a misspelt plugin, with a
# display set.
status=0
DISPLAY=:97 QT_QPA_PLATFORM=xbc "$program" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "with a misspelt plugin: exit status $status, expected 1"
grep -q 'Could not find the Qt platform plugin "xbc"' "$work/err" ||
    fail "with a misspelt plugin, Qt's reason is lost: $(cat "$work/err")"
! grep -q "keine Anzeige" "$work/err" ||
    fail "a misspelt plugin is reported as a missing display: $(cat "$work/err")"

env -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform offscreen >"$work/out" 2>&1 &
pids+=($!)
sleep 1
kill -0 "${pids[-1]}" || fail "-platform offscreen did not start the program: $(cat "$work/out")"
echo "No display: one German line and status 1; another failure: Qt's reason;" \
    "-platform offscreen still starts the program"
