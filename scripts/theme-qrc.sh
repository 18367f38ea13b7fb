#!/usr/bin/env bash
# Writes examples/theme/theme.qrc from the files in the theme folder, so that every
# resource there is compiled in. With --check it only says whether the file is current.
set -euo pipefail
theme=$(cd "$(dirname "${BASH_SOURCE[0]}")/../examples/theme" && pwd)
new=$(
    cd "$theme"
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '  <qresource prefix="/">'
    find . -type f ! -name theme.qrc ! -name README.md | sed 's|^\./||' | LC_ALL=C sort | sed 's|.*|    <file>&</file>|'
    echo '  </qresource>'
    echo '</RCC>'
)
if [[ "${1:-}" == --check ]]; then
    [[ "$new" == "$(cat "$theme/theme.qrc")" ]] || { echo "examples/theme/theme.qrc is out of date: run scripts/theme-qrc.sh" >&2; exit 1; }
else
    printf '%s\n' "$new" > "$theme/theme.qrc"
fi
