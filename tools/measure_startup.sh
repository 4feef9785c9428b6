#!/usr/bin/env bash
# Start-up time to the first shown window, and peak memory, of the tool against a bare
# Qt Widgets window with one label, on a virtual display of its own (needs xvfb and
# x11-utils). With --windows, the Windows builds of both, run the same way under Wine.
# Usage: tools/measure_startup.sh [runs] [--windows]
#        (after tools/test.sh, or tools/windows/build.sh for --windows)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
launcher=()
programs=(build/release/tools/bare_window build/release/ui/dezimalbruch)
if [ "${2:-}" = --windows ]; then
    launcher=(build/windows/wine-run.sh)
    programs=(build/windows/bare_window.exe build/windows/deploy/Dezimalbruch/dezimalbruch.exe)
fi

# A private virtual display, ready before the first program starts.
export DISPLAY=":$((200 + RANDOM % 100))"
Xvfb "$DISPLAY" -screen 0 800x600x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid"' EXIT
if [ ${#launcher[@]} -gt 0 ]; then
    # One Wine server for all runs, as on a Windows machine that is already up.
    export WINEPREFIX=$PWD/build/windows/wine-prefix
    wineserver --persistent
    trap 'wineserver --kill; kill "$xvfb_pid"' EXIT
fi
until xdpyinfo >/dev/null 2>&1; do
    sleep 0.05
done

# Prints milliseconds from launch until the program maps its window, then its peak
# resident set size in KiB. xev reports the map as it happens: no polling.
measure_once() {
    local program=$1 start end events
    events=$(mktemp -u)
    mkfifo "$events"
    xev -root -event substructure >"$events" &
    local listener=$!
    exec 3<"$events"
    sleep 0.2
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o /tmp/measure-rss "${launcher[@]}" "$program" 2>/dev/null &
    local pid=$!
    while read -r line <&3; do
        if [[ $line == MapNotify* ]]; then
            break
        fi
    done
    end=$(date +%s%N)
    exec 3<&-
    kill "$listener" 2>/dev/null || true
    rm -f "$events"
    sleep 0.3
    pkill -TERM -P "$pid" || true
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $(tail -n 1 /tmp/measure-rss)"
}

median() { grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Alternate the two programs, so that drift in the machine's load touches both alike.
declare -A results
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        results[$program]+="$(measure_once "$program")"$'\n'
    done
done
for program in "${programs[@]}"; do
    echo "$program: start-up median $(cut -d' ' -f1 <<<"${results[$program]}" | median) ms," \
         "peak RSS median $(cut -d' ' -f2 <<<"${results[$program]}" | median) KiB over $runs runs"
done
