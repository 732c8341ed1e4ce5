#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture and pointer SVG to PNG at 32x32 and 128x128 and builds
# two contact sheets, so the whole set can be eyeballed side by side.
#
#   tools/render_assets.sh [output-folder]      (default /tmp/vendoria-assets)
#
# Uses rsvg-convert when available (apt-get install -y librsvg2-bin), else
# ImageMagick's convert. montage (ImageMagick) builds the sheets.
set -eu

here=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd)
root=$(dirname -- "$here")
out=${1:-/tmp/vendoria-assets}
mkdir -p "$out/32" "$out/128"

if command -v rsvg-convert >/dev/null 2>&1; then
    render() { rsvg-convert -w "$2" -h "$2" -o "$3" "$1"; }
elif command -v convert >/dev/null 2>&1; then
    render() { convert -background none -density $((96 * $2 / 32)) "$1" -resize "$2x$2" "$3"; }
else
    echo "render_assets.sh: needs rsvg-convert or ImageMagick convert" >&2
    exit 1
fi

count=0
for svg in "$root"/assets/pictures/*.svg "$root"/assets/cursors/*.svg; do
    [ -e "$svg" ] || continue
    kind=$(basename "$(dirname "$svg")")
    name=$kind-$(basename "$svg" .svg)
    for size in 32 128; do
        render "$svg" "$size" "$out/$size/$name.png"
    done
    count=$((count + 1))
done
echo "rendered $count files into $out"

if command -v montage >/dev/null 2>&1 && [ "$count" -gt 0 ]; then
    # A mid-grey background shows the transparent parts and whether the
    # outlines still read against something other than white.
    montage -label '%t' -pointsize 9 "$out"/32/*.png -tile 8x -geometry 32x32+30+4 \
        -background '#b4b4b4' "$out/sheet32.png"
    montage -label '%t' -pointsize 12 "$out"/128/*.png -tile 8x -geometry 128x128+8+6 \
        -background '#b4b4b4' "$out/sheet128.png"
    echo "contact sheets: $out/sheet32.png $out/sheet128.png"
else
    echo "render_assets.sh: montage not found, no contact sheets" >&2
fi
