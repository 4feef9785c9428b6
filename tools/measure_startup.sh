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

# A private work folder and a virtual display, ready before the first program starts.
source tests/e2e/session.sh
start_x_server
if [ ${#launcher[@]} -gt 0 ]; then
    # One Wine server for all runs, as on a Windows machine that is already up.
    export WINEPREFIX=$PWD/build/windows/wine-prefix
    keep_wine_server
fi

# Prints milliseconds from launch until the program maps its window, then its peak
# resident set size in KiB. xev reports the map as it happens: no polling.
measure_once() {
    local program=$1 start end
    rm -f "$work/events"
    mkfifo "$work/events"
    xev -root -event substructure >"$work/events" &
    local listener=$!
    exec 3<"$work/events"
    sleep 0.2
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/rss" "${launcher[@]}" "$program" 2>/dev/null &
    local pid=$!
    # A program that cannot start, or ends without a window, must not hang the wait.
    local waited=0
    while true; do
        if read -r -t 1 line <&3; then
            [[ $line == MapNotify* ]] && break
        elif ! kill -0 "$pid" 2>/dev/null || [ $((waited += 1)) -ge 30 ]; then
            echo "$program showed no window" >&2
            kill "$listener" 2>/dev/null || true
            return 1
        fi
    done
    end=$(date +%s%N)
    exec 3<&-
    kill "$listener" 2>/dev/null || true
    sleep 0.3
    pkill -TERM -P "$pid" || true
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $(tail -n 1 "$work/rss")"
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
