#!/usr/bin/env bash
# Makes the README's pictures anew with zuv-drive, from fresh data folders: the title wheel, a level on the phone,
# explore, the competitions (whose leaderboards are filled with made-up rows) and a level in play.
set -euo pipefail
cd "$(dirname "$0")/.."
drive=build/zuv-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start='frames 20\npress accept\nframes 450\n'

printf "${start}shot docs/title.png\n" | "$drive" --data-dir "$work/title" >/dev/null
printf "${start}world-level 2 6\nframes 30\nclick 288 600\nframes 100\nshot docs/phone.png\n" |
    "$drive" --phone --data-dir "$work/phone" >/dev/null
printf "${start}press right\nframes 40\npress explore\nframes 30\npress display name\ntype Minsu\nframes 5\n%b" \
    'press confirm\nframes 60\npress yes\nframes 500\npress beside\nframes 60\nshot docs/explore.png\n' |
    "$drive" --data-dir "$work/online" >/dev/null
printf 'frames 450\ncompetition-page speedrun 11 Mira\nframes 200\nshot docs/competitions.png\n' |
    "$drive" --data-dir "$work/online" >/dev/null
printf "${start}world-level 6 9\nframes 30\nclick 640 400\nframes 120\nshot docs/play.png\n" |
    "$drive" --data-dir "$work/play" >/dev/null
