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
for panel in closed open; do
    mkdir -p "$work/$panel/config/Velmora" "$work/$panel/data"
    shown=false
    [ "$panel" = open ] && shown=true
    echo "details/shown=$shown" >"$work/$panel/config/Velmora/settings.conf"
done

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
awk '
function median(values, n,    i, j, t) {
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
            t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
        }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
{
    n = ++count[$1]
    ttw[$1, n] = $2; hwm[$1, n] = $3
}
END {
    programs = split("bare qcolordialog velmora velmora_panel before before_panel", order, " ")
    for (k = 1; k <= programs; ++k) {
        if (!count[order[k]])
            continue
        name = order[k]
        for (i = 1; i <= count[name]; ++i) { a[i] = ttw[name, i]; b[i] = hwm[name, i] }
        t[name] = median(a, count[name]); h[name] = median(b, count[name])
    }
    printf "%-14s %5s %12s %8s %14s %8s\n", "program", "runs", "ttw_ms", "x bare", "peak_rss_mib", "x bare"
    for (k = 1; k <= programs; ++k) {
        name = order[k]
        if (!count[name])
            continue
        printf "%-14s %5d %12.1f %8.2f %14.1f %8.2f\n", name, count[name], t[name],
               t[name] / t["bare"], h[name], h[name] / h["bare"]
    }
}' "$work/runs"
