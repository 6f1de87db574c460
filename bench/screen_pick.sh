#!/bin/sh
# Runs the screen pick benchmark on Xvfb screens of 1280 x 1024 and 3840 x 2160, each a display
# of its own, with a temporary home; arguments after the program go to it.
# Usage: bench/screen_pick.sh <path to screen_pick_bench> [benchmark options]
set -eu
program=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# shellcheck source=bench/startup_common.sh
. "$(dirname "$0")/startup_common.sh"
for size in 1280x1024 3840x2160; do
    start_xvfb "$home" "$size"
    echo "screen $size"
    env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY="$display" \
        QT_QPA_PLATFORM=xcb HOME="$home" XDG_RUNTIME_DIR="$home" "$program" "$@" || true
    kill "$xvfb"
    wait "$xvfb" || true
done
