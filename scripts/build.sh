#!/usr/bin/env bash
# Builds what has changed: scripts/build.sh PRESET [TARGET...]. Without a target, everything.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
