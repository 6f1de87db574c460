#!/bin/sh
# Runs the screen pick benchmark on Xvfb screens of 1280 x 1024 and 3840 x 2160, each a display
# of its own, with a temporary home; arguments after the program go to it.
# Usage: bench/screen_pick.sh <path to screen_pick_bench> [benchmark options]
set -eu
program=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for size in 1280x1024 3840x2160; do
    exec 3>"$home/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    while [ ! -s "$home/display" ]; do sleep 0.1; done
    echo "screen $size"
    env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY=":$(cat "$home/display")" \
        QT_QPA_PLATFORM=xcb HOME="$home" XDG_RUNTIME_DIR="$home" "$program" "$@" || true
    kill "$xvfb"
    wait "$xvfb" || true
    : >"$home/display"
done
