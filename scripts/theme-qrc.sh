#!/usr/bin/env bash
# Writes a resource file listing every file of the example theme, for a host that copies
# the theme and compiles it in: scripts/theme-qrc.sh [OUT] (default examples/theme/theme.qrc).
# The gallery's build makes its own from the same folder.
set -euo pipefail
theme=$(cd "$(dirname "${BASH_SOURCE[0]}")/../examples/theme" && pwd)
out=${1:-$theme/theme.qrc}
{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '  <qresource prefix="/">'
    (cd "$theme" && find . -type f ! -name theme.qrc ! -name README.md | sed 's|^\./||' | LC_ALL=C sort) |
        sed 's|.*|    <file>&</file>|'
    echo '  </qresource>'
    echo '</RCC>'
} > "$out"
