#!/bin/sh
# Start-up of Velmora beside the floor any Qt Widgets program pays: a bare Qt label window and a
# QColorDialog, each launched through ../shared/tools/startup-probe on a private Xvfb. Velmora
# runs twice, with the details panel closed and kept open (it opens at start when the last run
# left it open), each with a home of its own; the floor programs share the first. They take
# turns round by round, so that the machine's load falls on all of them alike; the figures are
# medians over every counted run.
#
# Usage: bench/startup.sh <velmora> <folder of qt-hello-probe and qcd-probe> [rounds] [cores]
#   rounds: default 5, each of 3 counted runs (after one warm-up) per program
#   cores: a taskset list that every program and its X server run on, default 12-14
#   BEFORE=<another velmora> in the environment measures that build too, in the same turns
set -eu
velmora=$1
floor=$2
rounds=${3:-5}
cores=${4:-12-14}
probe=$(dirname "$0")/../../shared/tools/startup-probe
[ -x "$probe" ] || probe=/work/shared/tools/startup-probe

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=bench/startup_common.sh
. "$(dirname "$0")/startup_common.sh"
make_homes "$work"

home() {
    echo env HOME="$work/$1" XDG_CONFIG_HOME="$work/$1/config" XDG_DATA_HOME="$work/$1/data" \
        XDG_CACHE_HOME="$work/$1/cache"
}

# One probe of a program: its counted runs as "label ttw_ms hwm_mib rss_mib" lines.
measure() {
    label=$1
    regex=$2
    shift 2
    taskset -c "$cores" "$probe" -q -n 3 -d 231 -l "$label" "$regex" -- "$@" 2>&1 |
        awk -v label="$label" '$1 ~ /^[0-9]+$/ && NF >= 6 { print label, $2, $3, $4 }'
}

for round in $(seq "$rounds"); do
    echo "round $round of $rounds" >&2
    # shellcheck disable=SC2046
    measure bare '^Qt Hello Probe$' $(home closed) "$floor/qt-hello-probe"
    # shellcheck disable=SC2046
    measure velmora '^Velmora$' $(home closed) "$velmora"
    # shellcheck disable=SC2046
    measure qcolordialog '^QCD Probe$' $(home closed) "$floor/qcd-probe"
    # shellcheck disable=SC2046
    measure velmora_panel '^Velmora$' $(home open) "$velmora"
    if [ -n "${BEFORE:-}" ]; then
        # shellcheck disable=SC2046
        measure before '^Velmora$' $(home closed) "$BEFORE"
        # shellcheck disable=SC2046
        measure before_panel '^Velmora$' $(home open) "$BEFORE"
    fi
done >"$work/runs"

# Medians, and each against the bare window's.
awk -v first=ttw_ms -v second=peak_rss_mib -f "$(dirname "$0")/medians.awk" "$work/runs"
