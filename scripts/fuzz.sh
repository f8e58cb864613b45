#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ and runs each for a while, at most JOBS at once.
# scripts/fuzz.sh [-j JOBS] SECONDS [NAME...]    (NAME as in fuzz/CMakeLists.txt; without one, every fuzzer)
# Each keeps what it learns in build/fuzz/corpus/NAME, starting from fuzz/seeds/NAME and the game's own files, and
# leaves an input that fails in build/fuzz/finds/NAME. The exit is non-zero when any fuzzer found something.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=4
if [[ ${1:-} == -j ]]; then
    jobs=$2
    shift 2
fi
seconds=${1:?seconds per fuzzer}
shift
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    mapfile -t names < <(sed -n 's/^zuv_fuzzer(\([a-z_]*\).*/\1/p' fuzz/CMakeLists.txt)
fi

scripts/build.sh fuzz "${names[@]/#/zuv-fuzz-}"

# First inputs: the kept ones of fuzz/seeds/NAME, and what the game's own files and names give.
seed_folders() {
    echo "fuzz/seeds/$1" "build/fuzz/seeds/$1"
    if [[ $1 == level_text || $1 == editor_level ]]; then
        echo data/levels/community data/levels/daily-0 tests/fixtures/community tests/fixtures/verification
    fi
}

# The texts that the readers look for: protocol names, record keys, settings.
dictionary_sources() {
    case $1 in
        service_request) echo src/protocol src/server ;;
        service_answer) echo src/protocol src/online src/community src/state/remote ;;
        save_file) echo src/state/records src/state/files src/state/store src/core/level ;;
    esac
}

prepare() {
    local name=$1 seeds=build/fuzz/seeds/$1
    mkdir -p "$seeds"
    local sources
    sources=$(dictionary_sources "$name")
    if [[ -n $sources ]]; then
        # shellcheck disable=SC2086
        grep -rhoE '"[A-Za-z0-9_ .:/-]{2,40}"' $sources | sort -u >"build/fuzz/$name.dict"
    fi
    if [[ $name == service_request ]]; then
        # Every event, by each kind of caller: a route byte of 4, a caller byte of 1 to 4.
        local code caller
        sed -n 's/^inline constexpr Code [a-z_0-9]* = "\(.*\)";/\1/p' src/protocol/events.h | while read -r code; do
            for caller in 1 2 3 4; do
                printf '4%s{"eventKey":"%s","attributes":{}}' "$caller" "$code" >"$seeds/event-$code-$caller"
            done
        done
        cp data/levels/community/01.txt "$seeds/upload-level"
        sed -i '1s/^/72/' "$seeds/upload-level"
        # The same upload as a whole request with a form body.
        printf ';0POST {upload}\nAuthorization: Bearer {2}\nContent-Type: multipart/form-data\n\ntitle=Whole&file=%s' \
            "$(tr -d '\n' <data/levels/community/01.txt)" >"$seeds/http-upload"
    fi
    if [[ $name == save_file ]]; then
        # An editor slot holding a level that ships: a reader byte of 6.
        printf '6{"levelName":"Slot","levelArray":[%s]}' "$(tr -d '\n' <data/levels/community/01.txt)" \
            >"$seeds/editor-slot"
    fi
}

run() {
    local name=$1 corpus=build/fuzz/corpus/$1 finds=build/fuzz/finds/$1
    mkdir -p "$corpus" "$finds"
    local seeds=() dictionary=()
    [[ -f build/fuzz/$name.dict ]] && dictionary=(-dict="build/fuzz/$name.dict")
    for folder in $(seed_folders "$name"); do
        [[ -d $folder ]] && seeds+=("$folder")
    done
    if build/fuzz/zuv-fuzz-"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$finds/" "${dictionary[@]}" "$corpus" "${seeds[@]}" >"$finds/log" 2>&1; then
        echo "$name: nothing found in ${seconds}s, $(find "$corpus" -type f | wc -l) inputs kept"
    else
        echo "$name: FOUND something, see $finds/log"
        return 1
    fi
}

for name in "${names[@]}"; do
    prepare "$name"
done

status=0
running=0
for name in "${names[@]}"; do
    run "$name" &
    if ((++running >= jobs)); then
        wait -n || status=1
        ((running--))
    fi
done
while ((running > 0)); do
    wait -n || status=1
    ((running--))
done
exit $status
