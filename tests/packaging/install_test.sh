#!/usr/bin/env bash
# Installs the build into a new prefix and starts the installed game and service from a folder that has nothing of
# the build, as a player or an operator would after `cmake --install`.
# install_test.sh CMAKE BUILD_FOLDER [DESKTOP_FILE_VALIDATE]
set -euo pipefail
cmake=$1
build=$2
validate=${3:-}

scratch=$(mktemp -d)
game=
trap '[[ -n $game ]] && kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() {
    echo "$*" >&2
    exit 1
}

# Named, the component that holds every rule writes a list of its own, so a player's install_manifest.txt stays theirs.
"$cmake" --install "$build" --prefix "$prefix" --component Unspecified >"$scratch/install.log"
for file in bin/zuv bin/zuv-server share/zuv/settings.json share/zuv/levels/world-0/01.txt \
    share/zuv/sounds/menus/drone.wav share/applications/zuv.desktop share/icons/hicolor/scalable/apps/zuv.svg \
    share/icons/hicolor/48x48/apps/zuv.png; do
    [[ -s $prefix/$file ]] || fail "the install has no $file"
done
grep -qx "Exec=\"$prefix/bin/zuv\"" "$prefix/share/applications/zuv.desktop" ||
    fail "the desktop entry does not start the installed game: $(grep Exec "$prefix/share/applications/zuv.desktop")"
if [[ -n $validate ]]; then
    "$validate" "$prefix/share/applications/zuv.desktop"
fi

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"

# A device that plays nothing still makes the game read every sound, so a missing one shows in the log.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/zuv" --data-dir "$scratch/player" --size 64x64 \
    --verbose 2>"$scratch/game.log" &
game=$!
for ((wait = 0; wait < 600; ++wait)); do
    grep -q "first picture" "$scratch/game.log" || ! kill -0 "$game" 2>/dev/null && break
    sleep 0.1
done
kill -TERM "$game" 2>/dev/null || true
status=0
wait "$game" || status=$?
game=
grep -q "first picture" "$scratch/game.log" || fail "the installed game showed no picture: $(cat "$scratch/game.log")"
((status == 0)) || fail "the installed game ended with $status: $(cat "$scratch/game.log")"
! grep "^error" "$scratch/game.log" || fail "the installed game logged errors"

# A new database starts only with the shipped community levels.
"$prefix/bin/zuv-server" --database "$scratch/community.sqlite" set PUBLIC_ADDRESS http://127.0.0.1:8750 ||
    fail "the installed service did not start its database"
