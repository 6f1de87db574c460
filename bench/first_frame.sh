#!/bin/sh
# When the first frame's pixels leave for the X server, beside when the window was mapped: the
# moment a user first sees the window, for Velmora beside the bare Qt label window and the bare
# QColorDialog of ../shared/tools/qt-floor, which do their first font work after their map.
# Each start is timed by first_frame_hook.c, preloaded, from just before it begins; programs
# take turns round by round on one private Xvfb, pinned like bench/startup.sh, with no session
# bus, as ../shared/tools/startup-probe runs them; medians.
#
# Usage: bench/first_frame.sh <velmora> <folder of qt-hello-probe and qcd-probe> [rounds] [cores]
#   rounds: default 5, each of 3 counted starts (after one warm-up) per program
#   BEFORE=<another velmora> in the environment measures that build too, in the same turns
set -eu
cores=${4:-12-14}
# The script and all it starts share the cores, so that no start waits on a launcher's exec.
[ -n "${FIRST_FRAME_PINNED:-}" ] || FIRST_FRAME_PINNED=1 exec taskset -c "$cores" "$0" "$@"
velmora=$1
floor=$2
rounds=${3:-5}

work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/hook.so" "$(dirname "$0")/first_frame_hook.c" -ldl
# shellcheck source=bench/startup_common.sh
. "$(dirname "$0")/startup_common.sh"
make_homes "$work"
start_xvfb "$work"

# One start: "label map_ms frame_ms" once its first frame has gone out.
start() {
    label=$1
    panel=$2
    program=$3
    log="$work/log"
    : >"$log"
    (
        export DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$work/$panel" \
            XDG_CONFIG_HOME="$work/$panel/config" XDG_DATA_HOME="$work/$panel/data" \
            XDG_CACHE_HOME="$work/$panel/cache" XDG_RUNTIME_DIR="$work" \
            LD_PRELOAD="$work/hook.so" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
        unset WAYLAND_DISPLAY
        FIRST_FRAME_T0=$(date +%s%N) exec "$program" >/dev/null 2>"$log"
    ) &
    pid=$!
    tries=0
    until grep -q '^first-frame-hook frame' "$log"; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || { echo "$label: no frame" >&2; cat "$log" >&2; exit 1; }
        sleep 0.025
    done
    sleep 0.3
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v label="$label" '$1 == "first-frame-hook" { t[$2] = $3 }
        END { print label, t["map"], t["frame"] }' "$log"
}

for round in $(seq "$rounds"); do
    echo "round $round of $rounds" >&2
    for run in 0 1 2 3; do
        for program in "bare closed $floor/qt-hello-probe" "qcolordialog closed $floor/qcd-probe" \
            "velmora closed $velmora" "velmora_panel open $velmora" \
            ${BEFORE:+"before closed $BEFORE" "before_panel open $BEFORE"}; do
            # shellcheck disable=SC2086
            line=$(start $program)
            [ "$run" = 0 ] || echo "$line" # the first start of a round warms the caches
        done
    done
done >"$work/runs"

awk -v first=map_ms -v second=frame_ms -f "$(dirname "$0")/medians.awk" "$work/runs"
