#!/bin/sh
# Renders the icon's PNG sizes from the same 16-unit design as org.velmora.Velmora.svg, drawing
# whole pixels directly so that the small sizes stay crisp. Needs ImageMagick's convert.
set -eu
cd "$(dirname "$0")"
for size in 16 32 48; do
    k=$((size / 16))
    last=$((size - 1))
    box() { # box <left> <top> <width> <height> <color>, in units of the 16-unit grid
        echo "fill $5 rectangle $(($1 * k)),$(($2 * k)) $((($1 + $3) * k - 1)),$((($2 + $4) * k - 1))"
    }
    convert -size ${size}x${size} xc:none \
        -draw "fill #37474f roundrectangle 0,0 $last,$last $((2 * k)),$((2 * k))" \
        -draw "fill #eceff1 roundrectangle $k,$k $((last - k)),$((last - k)) $k,$k" \
        -draw "$(box 2 2 12 6 '#7e57c2')" \
        -draw "$(box 2 9 11 1 '#e53935')" -draw "$(box 2 11 8 1 '#43a047')" \
        -draw "$(box 2 13 5 1 '#1e88e5')" \
        -define png:exclude-chunks=date,time PNG32:org.velmora.Velmora-$size.png
done
