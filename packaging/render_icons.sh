#!/usr/bin/env bash
# Renders the icon's pictures from zuv.svg, for the desktops that take no scalable icon. Run it after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")"

for size in 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" zuv.svg --output "icons/zuv-$size.png"
done
