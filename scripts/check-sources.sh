#!/usr/bin/env bash
# Source checks: clang-format, and includes that point down the layers only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
"$root/scripts/deps.sh"

mapfile -t files < <(git ls-files -co --exclude-standard -- '*.h' '*.cpp')
clang-format --dry-run --Werror "${files[@]}"

# From the top: a folder may include itself and the folders after it.
layers=(input views windows controls utils application qml look platform)
status=0
for i in "${!layers[@]}"; do
    layer=${layers[$i]}
    [[ -d src/orvane/$layer ]] || continue
    allowed=$(IFS='|'; echo "${layers[*]:$i}")
    while IFS= read -r line; do
        file=${line%%:*}
        # The one exception: the themed button shows the shared arrow tip.
        [[ "$file" == src/orvane/controls/*ux_button.cpp && "$line" == *'<orvane/windows/'*arrow_tip* ]] && continue
        echo "layering: $line"
        status=1
    done < <(grep -rnE '#include <orvane/' "src/orvane/$layer" \
        | grep -vE "#include <orvane/(($allowed)/|orvane_export\.h)" || true)
done
exit $status
