#!/usr/bin/env bash
# Takes a picture of the gallery on a real, composited desktop:
#   scripts/gallery-desktop-shot.sh OUT.png
#
# Runs the gallery under scripts/desktop.sh (a virtual X server with a window manager and
# a compositor); the gallery waits until its window is up and drawn, writes the whole
# screen to OUT.png and exits. ORVANE_GALLERY names the gallery program to run; without
# it the development build is made and used.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUT.png" >&2
    exit 2
fi
out=$(realpath -m "$1")

gallery=${ORVANE_GALLERY:-}
if [[ -z "$gallery" ]]; then
    "$root/scripts/deps.sh"
    (cd "$root" && cmake --preset dev >/dev/null && cmake --build --preset dev -j "$(nproc)" --target orvane_gallery)
    gallery=$root/build/dev/examples/gallery/orvane_gallery
fi

export QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software}
exec "$root/scripts/desktop.sh" "$gallery" --desktop-shot "$out"
