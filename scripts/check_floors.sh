#!/usr/bin/env bash
# Fails when a file includes a header from a floor above its own (docs/architecture.md).
# scripts/check_floors.sh [SOURCE_FOLDER]
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

engine='engine'
play="$engine|core|state|music|effects"
ui="$play|ui"
features="$ui|protocol|screens|menu|popups|editor|online|community|competitions"

# What the files of a folder may include. The first pattern that fits holds.
allowed_for() {
    case $1 in
        engine/*) echo "$engine" ;;
        protocol/*) echo 'protocol' ;;
        core/level/*) echo 'core/level' ;;
        core/rules/*) echo 'core/level|core/rules' ;;
        server/*) echo 'server|protocol|core/level' ;;
        core/* | state/* | music/* | effects/*) echo "$play" ;;
        ui/*) echo "$ui" ;;
        screens/* | menu/* | popups/* | editor/* | online/* | community/* | competitions/*) echo "$features" ;;
        app/*) echo "$features|app|server" ;;
        *) echo 'nothing' ;;
    esac
}

status=0
for folder in */ core/level/ core/rules/; do
    [[ -d $folder ]] || continue
    if grep -rnE '^\s*#\s*include\s*"' "$folder" | grep -vE "include\s*\"($(allowed_for "$folder"))/[^.]*\.h\""; then
        echo "^ $folder may include only: $(allowed_for "$folder")"
        status=1
    fi
done
exit $status
