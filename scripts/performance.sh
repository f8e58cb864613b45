#!/usr/bin/env bash
# The figures of docs/performance.md: the launch, the memory and the frames in which things open, on the software
# renderer at 1280x720. Builds first; options go to zuv-bench, for example --benchmark_repetitions=3. The game's own
# log lines, which the cases in this process write among the figures, are left out.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh default zuv zuv-drive zuv-bench >/dev/null
export LIBGL_ALWAYS_SOFTWARE=1
figures='launch_to_first_picture|title_wheel_in_the_game|opening_a_|two_hundred_levels'
build/zuv-bench --benchmark_filter="$figures" "$@" 2>/dev/null | grep -v '^\[[0-9]\{4\}-'
