#!/usr/bin/env bash
# Installs what is missing, builds what has changed and starts the game with the given options.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/setup.sh"
"$root/scripts/build.sh" default zuv
exec "$root/build/zuv" "$@"
