#!/usr/bin/env bash
# Installs what is missing, builds every program and runs the tests. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
scripts/build.sh default
ctest --preset default --parallel "$(nproc)" "$@"
