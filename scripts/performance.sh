#!/usr/bin/env bash
# The figures of docs/performance.md: the launch, the memory and the frames in which things open, on the software
# renderer at 1280x720. Builds first; options go to zuv-bench, for example --benchmark_repetitions=3. The game's own
# log lines, which the cases in this process write among the figures, are left out.
#
#   scripts/performance.sh --heaptrack [LEVELS] [OUTPUT]
# instead runs the headless game under heaptrack through LEVELS levels (10 if not given), fed the commands of the
# bench's two-hundred-level case without its screenshots, keeps the record as OUTPUT (a .zst file, by default
# build/heaptrack.zuv-drive.zst) and prints the places that held most memory at the highest mark.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh default zuv zuv-drive zuv-bench >/dev/null
export LIBGL_ALWAYS_SOFTWARE=1

if [[ "${1:-}" == --heaptrack ]]; then
    levels="${2:-10}"
    record="${3:-build/heaptrack.zuv-drive.zst}"
    record="${record%.zst}"
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    {
        printf 'frames 20\npress accept\nframes 450\n'
        for ((played = 0; played < levels; ++played)); do
            level=$((played % 150))
            printf 'world-level %d %d\n' $((level / 15 + 1)) $((level % 15 + 1))
            for ((tap = 0; tap < 12; ++tap)); do
                printf 'key space\nframes 25\n'
            done
            printf 'draw\n'
        done
    } >"$work/commands.txt"
    heaptrack -o "$record" build/zuv-drive --data-dir "$work/data" <"$work/commands.txt" >/dev/null
    heaptrack_print -f "$record.zst" --print-peaks 1 --print-leaks 0 --print-allocators 0 --print-temporary 0 \
        --peak-limit 25
    exit
fi

figures='launch_to_first_picture|title_wheel_in_the_game|opening_a_|two_hundred_levels'
build/zuv-bench --benchmark_filter="$figures" "$@" 2>/dev/null | grep -v '^\[[0-9]\{4\}-'
