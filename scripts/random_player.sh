#!/usr/bin/env bash
# A random player of the whole game, for as many frames as asked, from a seed:
#   scripts/random_player.sh [--build DIR] [--seed N] [--frames N] [--phone] [--own-service] [--keep DIR]
# It plays headless through zuv-drive's `wander`, on one data folder, against a real zuv-server on loopback (or,
# with --own-service, the game's own). Between stretches of play it stops that zuv-server (killed or ended) and starts
# it again on the same address and database, and quits the game and starts it again on the same folder. The same
# seed gives the same run.
# It fails, with the way to the failure, when the game crashes, a sanitizer reports, a stretch hangs, the game does
# not quit cleanly, or `wander` finds a screen from which nothing leads on.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
seed=1
frames=100000
edition=()
keep=
own_service=
while (($#)); do
    case $1 in
    --build) build=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --phone) edition=(--phone); shift ;;
    --own-service) own_service=1; shift ;;
    --keep) keep=$2; shift 2 ;;
    -h | --help) sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "random_player.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
[[ $seed =~ ^[0-9]+$ && $frames =~ ^[0-9]+$ ]] || { echo "random_player.sh: --seed and --frames take whole numbers" >&2; exit 2; }
build=$(realpath "$build")
for program in zuv-drive zuv-server; do
    [[ -x $build/$program ]] || { echo "random_player.sh: $build/$program is not built" >&2; exit 2; }
done

# As the sanitized tests run: the leak check's tracking of loaded libraries' thread storage crashes at exit on the
# software graphics driver's, which the game loads when it takes a picture.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0

if [[ -n $keep ]] && [[ -e $keep ]] && [[ -n $(ls -A "$keep") ]]; then
    echo "random_player.sh: $keep is not empty: a run starts on a fresh folder" >&2
    exit 2
fi
work=${keep:-$(mktemp -d)}
mkdir -p "$work/data"
[[ -n $keep ]] || trap 'rm -rf "$work"' EXIT
# Bash's own generator, seeded, decides everything outside the game: the same seed, the same run.
RANDOM=$seed
# A game that died is told by its answers, not by a signal to this script.
trap '' PIPE
# Into `number`: a command substitution would run it in a subshell, which draws from a generator of its own.
random_number() { number=$(((RANDOM << 15) | RANDOM)); }

server_pid=
address=
start_server() {
    local listen=${address#http://}
    : >"$work/server.log"
    # Without the game's pipes, or the game would never see its input end.
    (
        [[ -z ${to_game:-} ]] || exec {to_game}>&- {from_game}<&-
        exec "$build/zuv-server" --listen "${listen:-127.0.0.1:0}" --database "$work/service.db"
    ) >>"$work/server.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 200); do
        if [[ -z $address ]] && grep -q 'listening on http://' "$work/server.log"; then
            address=$(grep -o 'listening on http://[0-9.:]*' "$work/server.log" | head -1)
            address=${address#listening on }
        fi
        if [[ -n $address ]] && grep -q "listening on $address" "$work/server.log"; then
            return 0
        fi
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.05
    done
    # The port can be taken by somebody else in the meantime: the service stays away, which the game must bear too.
    echo "the service did not start again on ${address:-a free port}" >&2
    server_pid=
    [[ -n $address ]] || { cat "$work/server.log" >&2; exit 1; }
}
stop_server() {
    [[ -n $server_pid ]] || return 0
    if ((RANDOM % 2)); then kill -KILL "$server_pid"; else kill -TERM "$server_pid"; fi
    wait "$server_pid" 2>/dev/null || true
    server_pid=
}

history=()
# What led where, also kept in the folder: with --keep, a run can be compared with its repetition.
note() {
    history+=("$1")
    echo "$1" >>"$work/history"
}
fail() {
    echo "random_player.sh: $1" >&2
    echo "seed $seed, ${edition[*]:-desktop}; what led there:" >&2
    local from=$((${#history[@]} > 40 ? ${#history[@]} - 40 : 0))
    printf '  %s\n' "${history[@]:from}" >&2
    # A game that still answers shows where it stands.
    if [[ -n $drive_pid ]] && kill -0 "$drive_pid" 2>/dev/null && echo "shot $work/failure.png" >&"$to_game" &&
        read -r -t 60 _ <&"$from_game" && echo look >&"$to_game" && read -r -t 60 answer <&"$from_game"; then
        echo "what it shows ($work/failure.png): $answer" >&2
    fi
    [[ -z $keep ]] || echo "to repeat the last game: copy '$work/data at start' to DIR and run" \
        "$build/zuv-drive --data-dir DIR ${game_options[*]} <'$work/since start'" >&2
    echo "the game's log ends:" >&2
    tail -n 40 "$work/drive.log" >&2
    exit 1
}
sanitizer_report() {
    grep -qE 'runtime error:|ERROR: (Address|Leak)Sanitizer' "$work/drive.log"
}

mkfifo "$work/to_game" "$work/from_game"
drive_pid=
start_game() {
    : >"$work/drive.log"
    # What this game starts from, so that a failure can be repeated from here: the folder, the seed and the commands.
    rm -rf "$work/data at start"
    cp -a "$work/data" "$work/data at start"
    : >"$work/since start"
    random_number
    note "start the game (--seed $number)"
    game_options=(--seed "$number" "${edition[@]}")
    [[ -n $own_service ]] || game_options+=(--server "$address")
    "$build/zuv-drive" --data-dir "$work/data" "${game_options[@]}" \
        <"$work/to_game" >"$work/from_game" 2>>"$work/drive.log" &
    drive_pid=$!
    exec {to_game}>"$work/to_game" {from_game}<"$work/from_game"
}
# Ends its input, as a player quits; a game that quit by itself only has to end cleanly.
end_game() {
    exec {to_game}>&-
    local result=0
    wait "$drive_pid" || result=$?
    exec {from_game}<&-
    drive_pid=
    cat "$work/drive.log" >>"$work/game.log"
    ((result == 0)) && ! sanitizer_report || fail "the game ended with $result"
}

[[ -n $own_service ]] || start_server
start_game
played=0
restarts=0
service_stops=0
started=$SECONDS
while ((played < frames)); do
    stretch=$((500 + RANDOM % 2500))
    ((stretch <= frames - played)) || stretch=$((frames - played))
    random_number
    command="wander $number $stretch"
    note "$command"
    echo "$command" >>"$work/since start"
    echo "$command" >&"$to_game" || fail "the game died before '$command'"
    # A stretch runs far faster than its frames' real time; one that takes ten minutes has hung.
    answer=
    read -r -t 600 answer <&"$from_game" || fail "no answer to '$command' (a crash or a hang)"
    echo "  $answer" >>"$work/history"
    [[ $answer == '{"ok":true'* ]] || fail "'$command': $answer"
    sanitizer_report && fail "a sanitizer reported during '$command'"
    ran=$(sed -E 's/.*"frames":([0-9]+).*/\1/' <<<"$answer")
    played=$((played + ran))

    if [[ $answer == *'"quit":true'* ]]; then
        end_game
        restarts=$((restarts + 1))
        start_game
        continue
    fi
    case $((RANDOM % 10)) in
    0) note "quit and start again"; end_game; restarts=$((restarts + 1)); start_game ;;
    1 | 2)
        if [[ -n $own_service ]]; then
            :
        elif [[ -n $server_pid ]]; then
            note "stop the service"; stop_server; service_stops=$((service_stops + 1))
        else
            note "start the service again"; start_server
        fi
        ;;
    esac
done
end_game
stop_server
echo "random player: seed $seed, ${edition[*]:-desktop}, $played frames, $restarts restarts, $service_stops stops of" \
    "the service, $((SECONDS - started)) s"
