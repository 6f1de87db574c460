#!/bin/sh
# Renders the icon's PNG sizes from the same 16-unit design as org.velmora.Velmora.svg, drawing
# whole pixels directly so that the small sizes stay crisp. Needs ImageMagick's convert.
set -eu
cd "$(dirname "$0")"
for size in 16 32 48; do
    k=$((size / 16))
    last=$((size - 1))
    swatch() { # swatch <left unit> <top unit> <color>
        echo "fill $3 rectangle $(($1 * k)),$(($2 * k)) $((($1 + 5) * k - 1)),$((($2 + 5) * k - 1))"
    }
    convert -size ${size}x${size} xc:none \
        -draw "fill #37474f roundrectangle 0,0 $last,$last $((2 * k)),$((2 * k))" \
        -draw "fill #eceff1 roundrectangle $k,$k $((last - k)),$((last - k)) $k,$k" \
        -draw "$(swatch 2 2 '#e53935')" -draw "$(swatch 9 2 '#43a047')" \
        -draw "$(swatch 2 9 '#1e88e5')" -draw "$(swatch 9 9 '#fdd835')" \
        -define png:exclude-chunks=date,time PNG32:org.velmora.Velmora-$size.png
done
