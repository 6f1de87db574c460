#!/bin/sh
# Instructions a program runs from its start to three seconds after its window maps, counted by
# callgrind (which machine load does not move), and the threads of Qt's pools it then has, on a
# private Xvfb with a home of its own.
# Usage: bench/startup_callgrind.sh <window name regex> <details/shown: true|false> <program>
# Prints "instructions=N pooled_threads=N"; the callgrind file is left in $OUT when set.
set -eu
regex=$1
shown=$2
program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Velmora" "$work/data"
echo "details/shown=$shown" >"$work/config/Velmora/settings.conf"
# shellcheck source=bench/startup_common.sh
. "$(dirname "$0")/startup_common.sh"
start_xvfb "$work"
out=${OUT:-$work/callgrind.out}
env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$work" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" \
    valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >/dev/null 2>"$work/log" &
valgrind=$!
tries=0
until DISPLAY="$display" xdotool search --onlyvisible --name "$regex" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || { cat "$work/log" >&2; exit 1; }
    sleep 0.1
done
sleep 3
pooled=$(cat /proc/"$valgrind"/task/*/comm | grep -c '^Thread (pooled)' || true)
kill "$valgrind"
wait "$valgrind" 2>/dev/null || true
kill "$xvfb"
echo "instructions=$(sed -n 's/^totals: //p' "$out") pooled_threads=$pooled"
