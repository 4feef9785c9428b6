# Sourced by the display-server tests: a scratch folder with a private runtime folder,
# the processes to end on exit, and helpers to fail and to wait.
set -euo pipefail
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until the command succeeds, for at most ten seconds; fails where the caller says
# nothing better: wait_for CONDITION || fail "what went wrong".
wait_for() {
    for _ in $(seq 200); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.05
    done
    return 1
}

# A private X server on a display number that it picks itself, so that no other server's
# number clashes; sets DISPLAY once the server takes connections.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    wait_for test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
}

# The same, with openbox managing it.
start_x_server_with_openbox() {
    start_x_server
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    # Openbox announces itself before it is ready; windows mapped in between stay
    # unmanaged. The work area is among the last things it sets.
    workarea_is_set() { xprop -root _NET_WORKAREA | grep -q =; }
    wait_for workarea_is_set || fail "openbox did not get ready"
}

# One Wine server for $WINEPREFIX until the script ends. A server left to itself begins
# to shut down whenever none of its programs runs, and refuses the next one at once.
keep_wine_server() {
    mkdir -p "$WINEPREFIX"
    wineserver --kill 2>/dev/null || true
    wineserver --persistent </dev/null >/dev/null 2>&1 || fail "no Wine server for $WINEPREFIX"
    trap 'wineserver --kill 2>/dev/null || true; cleanup' EXIT
}

# Prints left top width height of the window's outer frame.
outer_geometry() {
    local id=$1 x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
        sed 's/.*= //')
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Whether the outer frame of $window is the expected one, each value give or take the
# tolerance.
outer_geometry_is() {
    local expected=$1 tolerance=$2
    awk -v a="$(outer_geometry "$window")" -v e="$expected" -v t="$tolerance" 'BEGIN {
        split(a, x, " "); split(e, y, " ");
        for (i = 1; i <= 4; i++) if (x[i] - y[i] > t || y[i] - x[i] > t) exit 1 }'
}
expect_outer_geometry() {
    wait_for outer_geometry_is "$1" "$2" ||
        fail "outer geometry is $(outer_geometry "$window"), expected $1"
}

# Prints the id of the first visible window titled exactly so, once there is one; returns
# 1, printing nothing, when none appears within the seconds given (10 unless told).
window_titled() {
    local ids
    ids=$(timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$") || return 1
    echo "${ids%%$'\n'*}"
}

# What a box shows, copied from it with the keyboard as a user would.
text_of_box_at() {
    local id=$1 x=$2 y=$3
    xdotool mousemove --window "$id" "$x" "$y" click 1 key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}
