#!/bin/sh
# Renders packaging/ombrix.svg to the PNGs of the window icon and the menu
# (packaging/icones/) and to the Windows icon packaging/ombrix.ico. The results are
# committed: the build needs neither rsvg-convert nor icotool. Run it after editing
# the SVG (needs librsvg2-bin and icoutils).
set -eu
cd "$(dirname "$0")/../packaging"
for n in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$n" -h "$n" -o "icones/ombrix-$n.png" ombrix.svg
done
icotool -c -o ombrix.ico icones/ombrix-16.png icones/ombrix-24.png icones/ombrix-32.png \
    icones/ombrix-48.png icones/ombrix-64.png icones/ombrix-128.png -r icones/ombrix-256.png
