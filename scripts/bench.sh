#!/usr/bin/env bash
# Builds the release benchmark and runs it offscreen: one line per case with our median,
# plain Qt's median in the same run, their ratio, the bar and "ok" or "MISSED". Exits 1
# when a case misses its bar. It is not a test and CI does not run it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/bench

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_BENCH=ON \
    -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target orvane_bench

export QT_QPA_PLATFORM=offscreen
export QT_QUICK_BACKEND=software
export QT_LOGGING_RULES=qt.qpa.*=false
exec "$build/bench/orvane_bench"
