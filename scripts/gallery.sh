#!/usr/bin/env bash
# Builds and opens the example gallery:
#   scripts/gallery.sh [--screenshots DIR] [--font-size smallest|largest] [--language zh|en]
# With --screenshots it needs no display and writes a PNG of each page, light and dark.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/deps.sh"
cd "$root"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target orvane_gallery

if [[ "${1:-}" == --screenshots && -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    export QT_QPA_PLATFORM=offscreen
fi
export QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software}
exec "$root/build/dev/examples/gallery/orvane_gallery" "$@"
