#!/usr/bin/env bash
# Start-up time to the first shown window, and peak memory, of the tool against a bare
# Qt Widgets window with one label. Runs under its own virtual display.
# Usage: tools/measure_startup.sh [runs]   (after a release build in build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}

if [ -z "${MEASURE_UNDER_XVFB:-}" ]; then
    exec env MEASURE_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi

# Prints milliseconds from launch until a window titled Form1 is mapped, then the peak
# resident set size in KiB.
measure_once() {
    local program=$1 start end
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o /tmp/measure-rss "$program" 2>/dev/null &
    local pid=$!
    # Poll every few milliseconds: xdotool's own --sync waits half a second between looks.
    until timeout 1 xwininfo -name Form1 2>/dev/null | grep -q IsViewable; do
        sleep 0.005
    done
    end=$(date +%s%N)
    sleep 0.3
    pkill -TERM -P "$pid" || true
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $(tail -n 1 /tmp/measure-rss)"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for program in build/release/bench/bare_window build/release/ui/dezimalbruch; do
    results=$(for _ in $(seq "$runs"); do measure_once "$program"; done)
    echo "$program: start-up median $(cut -d' ' -f1 <<<"$results" | median) ms," \
         "peak RSS median $(cut -d' ' -f2 <<<"$results" | median) KiB over $runs runs"
done
