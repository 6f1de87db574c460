# shellcheck shell=sh
# Sourced by the benchmark scripts that start programs on a display of their own.

# start_xvfb <folder> [screen size]: starts an Xvfb of its own on the first free display, which
# it names in <folder>/display, and sets $display (":N") and $xvfb (its process).
start_xvfb() {
    : >"$1/display"
    exec 3>"$1/display"
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # both are for the script that sources this
    xvfb=$!
    exec 3>&-
    while [ ! -s "$1/display" ]; do sleep 0.05; done
    # shellcheck disable=SC2034
    display=":$(cat "$1/display")"
}

# make_homes <folder>: two homes in it, "closed" and "open", where Velmora starts with its details
# panel closed and kept open from the last run.
make_homes() {
    for panel in closed open; do
        mkdir -p "$1/$panel/config/Velmora" "$1/$panel/data"
        shown=false
        [ "$panel" = open ] && shown=true
        echo "details/shown=$shown" >"$1/$panel/config/Velmora/settings.conf"
    done
}
