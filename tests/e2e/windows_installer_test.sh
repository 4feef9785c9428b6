#!/usr/bin/env bash
# The Windows program as a Windows user gets it, under Wine on an X server with openbox,
# in a fresh Wine prefix with German regional settings: the installer runs silently and
# installs for the user, the program starts from its Start-menu entry with its window
# titled Form1 at its designed frame, 0,75 gives 3 over 4 and 0,1(6) gives 1 over 6, Ctrl+R
# shows the Rechenweg of 0,1(6) and "Kopieren" copies it, a zero and a bad input show their
# German boxes, Alt+F4 ends it, and the uninstaller removes every file it installed.
# Usage: windows_installer_test.sh SETUP_EXE
source "$(dirname "$0")/session.sh"
setup=$(realpath "$1")

start_x_server_with_openbox
export WINEPREFIX=$work/wine LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 WINEDEBUG=-all
# No .NET or HTML engine: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
keep_wine_server
wine wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(cat "$work/wineboot.log")"
# Windows draws its windows' frames itself, so the frame is Wine's, not openbox's: the
# X window is then the whole Windows window.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1

wine "$setup" /S || fail "the silent installer ended with status $?"
shortcut=$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Dezimalbruch.lnk')
[ -n "$shortcut" ] || fail "no Start-menu entry Dezimalbruch"
folder=$(find "$WINEPREFIX/drive_c/users" -path '*AppData/Local/Programs/Dezimalbruch' -type d)
[ -f "$folder/dezimalbruch.exe" ] || fail "the program was not installed per user"
(cd "$folder" && find . -type f | sort) >"$work/installed"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dezimalbruch'
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
    fail "the uninstaller is not in the list of installed apps"

# Waits for a window with exactly this title, and sets window to its id.
find_window() {
    window=$(window_titled "$1" 20) || fail "no window titled $1 appeared"
}
# Wine draws the frame inside the X window: the client area starts below the caption and
# inside the resize border. Prints window coordinates for client coordinates.
at() { echo "$(($1 + 4)) $(($2 + 24))"; }

# Types into the input box, clicks "berechnen", and prints what the box that opens says,
# copied with Ctrl+C as Windows message boxes allow: caption, text and buttons. Then
# closes it with Enter.
box_after_clicking_with() {
    xdotool mousemove --window "$form" $(at 40 50) click 1 key ctrl+a
    xdotool type --delay 30 "$1"
    xdotool mousemove --window "$form" $(at 92 132) click 1
    find_window dezimalbruch
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool key ctrl+c
    sleep 0.3
    xclip -o -selection clipboard | tr -d '\r'
    xdotool key Return
}

wine start /unix "$shortcut"
find_window Form1
form=$window
wait_for xprop -id "$form" _NET_FRAME_EXTENTS || fail "openbox did not frame the window"
# Windows 10 and later draw invisible resize borders outside a window's visible frame, and
# Qt places the visible frame at 192,107 with 207x194. Wine draws those borders visibly
# (4 pixels at 96 dpi, none at the top), so its window rectangle, the X window here, is
# the designed frame with them around it.
expect_outer_geometry "188 107 215 198" 0
xdotool windowactivate --sync "$form" 2>/dev/null

xdotool mousemove --window "$form" $(at 40 50) click 1
xdotool type --delay 30 '0,75'
xdotool mousemove --window "$form" $(at 92 132) click 1  # the middle of "berechnen"
sleep 0.5
numerator=$(text_of_box_at "$form" $(at 144 50))
denominator=$(text_of_box_at "$form" $(at 144 90))
[ "$numerator/$denominator" = "3/4" ] || fail "0,75 gave $numerator/$denominator, expected 3/4"

# Types a text into the input box in place of what it held, clicks "berechnen" and checks
# the fraction in the result boxes.
expect_fraction() {
    local numerator denominator
    xdotool mousemove --window "$form" $(at 40 50) click 1 key ctrl+a
    xdotool type --delay 30 "$1"
    xdotool mousemove --window "$form" $(at 92 132) click 1
    sleep 0.5
    numerator=$(text_of_box_at "$form" $(at 144 50))
    denominator=$(text_of_box_at "$form" $(at 144 90))
    [ "$numerator/$denominator" = "$2" ] || fail "$1 gave $numerator/$denominator, expected $2"
}
expect_fraction '0,1(6)' 1/6

# Ctrl+R opens the Rechenweg in a window of its own; Tab leads to "Kopieren".
xdotool key ctrl+r
find_window Rechenweg
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key Tab space
sleep 0.5
steps=$(xclip -o -selection clipboard | tr -d '\r')
[ "$(head -n 1 <<<"$steps")" = "x = 0,1(6) = 0,1666…" ] &&
    grep -qx '100x − 10x = 16 − 1 = 15' <<<"$steps" &&
    grep -qx 'Ergebnis: 0,1(6) = 1/6' <<<"$steps" &&
    [ "$(tail -n 1 <<<"$steps")" = "Als Dezimalzahl und in Prozent: 1/6 = 0,1(6) = 16,(6) %" ] ||
    fail "the Rechenweg of 0,1(6) read: $steps"
xdotool key Escape
rechenweg_closed() { ! xdotool search --onlyvisible --name '^Rechenweg$'; }
wait_for rechenweg_closed || fail "Escape did not close the Rechenweg"
xdotool windowactivate --sync "$form" 2>/dev/null
expect_fraction '2 3/4' 11/4

# A box captioned with the program's name, its text, and one button, OK.
box_saying() {
    local line=---------------------------
    printf '%s\n' "$line" dezimalbruch "$line" "$1" "$line" "OK   " "$line"
}
zero_box=$(box_after_clicking_with 0)
[ "$zero_box" = "$(box_saying '0 ist nicht.')" ] || fail "a zero input showed: $zero_box"
error_box=$(box_after_clicking_with 'drei')
[ "$error_box" = "$(box_saying "'drei' ist kein gültiger Gleitkommawert.")" ] ||
    fail "a bad input showed: $error_box"

xdotool windowactivate --sync "$form" 2>/dev/null
xdotool key alt+F4
program_ended() { ! pgrep -f 'dezimalbruch\.exe' >/dev/null; }
wait_for program_ended || fail "Alt+F4 did not end the program"
echo "Windows: installed per user, started from the Start menu, Form1 framed at 192,107" \
     "with 207x194 inside its resize borders, 0,75 gave 3/4, 0,1(6) gave 1/6 and its" \
     "Rechenweg, 2 3/4 gave 11/4, zero and bad input showed their boxes, Alt+F4 ended it"

uninstaller=$(wine reg query "$uninstall_key" /v UninstallString 2>/dev/null |
    sed -n 's/.*REG_SZ *"\(.*\)".*/\1/p' | tr -d '\r')
wine "$uninstaller" /S
uninstalled() { ! find "$WINEPREFIX/drive_c" -path '*Programs/Dezimalbruch*' | grep -q .; }
wait_for uninstalled ||
    fail "left behind: $(find "$WINEPREFIX/drive_c" -path '*Programs/Dezimalbruch*')"
[ -z "$(find "$WINEPREFIX/drive_c/users" -name Dezimalbruch.lnk)" ] ||
    fail "the Start-menu entry was left behind"
! wine reg query "$uninstall_key" >/dev/null 2>&1 ||
    fail "the entry in the list of installed apps was left behind"
echo "Windows: the uninstaller removed all $(wc -l <"$work/installed") installed files"
