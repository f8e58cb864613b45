#!/usr/bin/env bash
# Makes a save to play the competitions from: a community service's database and two players' data folders, in which
# the first competition is over (Tomas won the speedrun, Mira the endurance run), and the second runs, with Tomas's
# speedrun on its board and Mira's first two endurance levels behind her. Mira has not run its speedrun yet.
#
#   scripts/prepare_competition_save.sh FOLDER [--phone]
#
# Then play it as Mira (the service listens on the address that the script prints at its end):
#   build/zuv-server --database FOLDER/service.sqlite --listen 127.0.0.1:8761 &
#   build/zuv --server http://127.0.0.1:8761 --data-dir FOLDER/mira [--phone]
# The accounts belong to that address, so serve the save on the port it was made with (ZUV_PREPARE_PORT, 8761 unless
# set). Either edition plays the same save. Work on a copy of the folder to play the same state again.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 1 || $1 == --help ]]; then
    echo "usage: $0 FOLDER [--phone]" >&2
    exit 2
fi
folder=$1
edition=()
if [[ ${2:-} == --phone ]]; then
    edition=(--phone)
fi
if [[ -e $folder ]]; then
    echo "$folder already exists: give a new folder" >&2
    exit 1
fi
for tool in jq sqlite3; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup.sh --dev installs it)" >&2; exit 1; }
done
scripts/build.sh default zuv zuv-drive zuv-server >/dev/null
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
log="$folder/prepare.log"

port=${ZUV_PREPARE_PORT:-8761}
address="http://127.0.0.1:$port"
build/zuv-server --database "$folder/service.sqlite" --listen "127.0.0.1:$port" 2>>"$log" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
for _ in $(seq 50); do
    listening && break
    sleep 0.2
done
listening || { echo "the service did not start: see $log" >&2; exit 1; }

today=$(date -u +%Y-%m-%d)
answer=""

# One run of the game on a player's folder, answering one line for each command.
open_game() {
    coproc GAME { build/zuv-drive --data-dir "$folder/$1" --server "$address" --date "$today" --verbose \
        "${edition[@]}" 2>>"$log"; }
}
close_game() {
    exec {GAME[1]}>&-
    wait "$GAME_PID" || { echo "the game ended badly: see $log" >&2; exit 1; }
}
ask() {
    echo "$1" >&"${GAME[1]}"
    IFS= read -r answer <&"${GAME[0]}"
}
run() {
    local command
    for command in "$@"; do
        ask "$command"
        if [[ $(jq -r .ok <<<"$answer") != true ]]; then
            echo "'$command' failed: $answer" >&2
            exit 1
        fi
    done
}
can_press() {
    ask look
    jq -e --arg c "$1" 'any(.controls[]; .name == $c)' <<<"$answer" >/dev/null
}
wait_for() {
    local frames
    for ((frames = 0; frames < 2000; frames += 10)); do
        can_press "$1" && return 0
        run "frames 10"
    done
    echo "'$1' never came: $answer" >&2
    exit 1
}
turn() {
    if [[ ${#edition[@]} -eq 0 ]]; then
        run "press $([[ $1 -gt 0 ]] && echo right || echo left)" "frames 60"
    else
        run "drag $([[ $1 -gt 0 ]] && echo '500 300 80 300' || echo '80 300 500 300') 20" "frames 60"
    fi
}
turn_to() {
    local page
    for ((page = 0; page < 10; ++page)); do
        can_press "$1" && return 0
        turn 1
    done
    echo "no page has '$1'" >&2
    exit 1
}

# Closes the notices in the way.
close_notices() {
    local notice
    for ((notice = 0; notice < 10; ++notice)); do
        ask look
        if [[ $(jq -r .popup <<<"$answer") != NOTIFICATION ]] || ! jq -e 'any(.controls[]; .name == "panel")' \
            <<<"$answer" >/dev/null; then
            return 0
        fi
        run "press beside" "frames 60"
    done
}

enter_the_competitions() {
    run "frames 450"
    close_notices
    local wedge
    for ((wedge = 0; wedge < 5; ++wedge)); do
        run "press right" "frames 40"
    done
    run "press competitions" "frames 400"
    close_notices
}

# Plays the open level with its winning taps (win) or none (die).
play() {
    wait_for start
    ask "speedrun state"
    if [[ $1 == win ]]; then
        run "taps $(jq -r .taps <<<"$answer")"
    else
        run "taps"
    fi
    run "press start"
    local frames outcome
    for ((frames = 0; frames < 3000; frames += 10)); do
        ask attempt
        outcome=$(jq -r .outcome <<<"$answer")
        [[ $outcome != waiting && $outcome != playing ]] && break
        run "frames 10"
    done
    local wanted=$([[ $1 == win ]] && echo won || echo died)
    [[ $outcome == "$wanted" ]] || { echo "the attempt ended '$outcome', not '$wanted'" >&2; exit 1; }
}

# From a run's page: its first N levels, with a death before level D (0 for none), and out from the last results.
play_the_run() {
    local levels=$1 death=$2 level
    run "press start"
    for ((level = 1; level <= levels; ++level)); do
        [[ $level -eq $death ]] && play die
        play win
        wait_for exit
        run "$([[ $level -lt $levels ]] && echo 'press next' || echo 'press exit')"
    done
    run "frames 300"
    close_notices
}

# A save from before the competitions: the core worlds open, some deltas, and an account with a password.
new_player() {
    local name=$1 user=$2 password=$3 world
    open_game "${name,,}"
    run "frames 20" "press accept" "frames 450"
    for world in 1 2 3 4 5 6 7; do
        run "unlock-world $world"
    done
    run "balance deltas 170"
    run "press right" "frames 40" "press right" "frames 40" "press right" "frames 60" "press options" "frames 80"
    turn 1
    turn 1
    run "press create account" "frames 60" "type $name" "frames 2" "press confirm" "frames 30" "press yes" \
        "frames 90"
    run "press choose login" "frames 40" "type $user" "frames 2" "press password" "frames 2" "type $password" \
        "frames 2" "press confirm" "frames 120"
    ask "online state"
    [[ $(jq -r .name <<<"$answer") == "$name" ]] || { echo "$name has no account: $answer" >&2; exit 1; }
    close_game
    # Only an account with a password is paid its winnings.
    [[ $(sqlite3 "$folder/service.sqlite" "SELECT password_hash <> '' FROM players WHERE user_key = '$user'") == 1 ]] ||
        { echo "$name's password was not taken" >&2; exit 1; }
}

echo "making the players" >&2
new_player Mira mirafield olive-branch-7
new_player Tomas tomasgrove laurel-crown-9

echo "the first competition" >&2
# Its second levels, in both runs, end an attempt without taps soon, so that a death can be played there.
sqlite3 "$folder/service.sqlite" "UPDATE competitions SET levels = json_set(levels,
    '\$.speedrun[1]', (SELECT upload_id FROM levels WHERE level_name = 'Abyss'),
    '\$.endurance[1]', (SELECT upload_id FROM levels WHERE level_name = 'Abyss')) WHERE number = 1"
open_game tomas
enter_the_competitions
play_the_run 6 0
turn_to start
turn 1
turn_to start
play_the_run 1 0
close_game
open_game mira
enter_the_competitions
play_the_run 6 2
turn_to start
turn 1
turn_to start
play_the_run 3 0
close_game

echo "its end, and the second competition" >&2
now=$(($(date +%s) * 1000))
sqlite3 "$folder/service.sqlite" "UPDATE competitions SET ends = $((now - 1000)) WHERE settled = 0"
open_game tomas
enter_the_competitions
play_the_run 6 0
close_game
open_game mira
enter_the_competitions
turn_to start
turn 1
turn_to start
play_the_run 2 0
close_game

running=$(sqlite3 "$folder/service.sqlite" "SELECT number FROM competitions WHERE settled = 0")
echo "ready: competition $running runs on $folder/service.sqlite; play it with" >&2
echo "  build/zuv-server --database $folder/service.sqlite --listen 127.0.0.1:$port &" >&2
echo "  build/zuv --server $address --data-dir $folder/mira ${edition[*]}" >&2
