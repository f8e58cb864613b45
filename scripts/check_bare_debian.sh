#!/usr/bin/env bash
# Checks that the README's two commands work as written on a bare Debian 12. Makes a new minimal bookworm system in
# FOLDER with debootstrap, clones this checkout's last commit into its /root/zuv, and as root there runs `./run.sh`
# against a virtual display kept outside the new system (so that it gets no X server of its own), takes a picture of
# the first screen, then runs `./test.sh`. Before and after, it checks scripts/setup.sh for a player who is not root,
# without sudo and with it. Prints the time of each step.
#
# scripts/check_bare_debian.sh FOLDER [MIRROR]
#
# Runs as root and needs debootstrap, Xvfb, xdotool and ImageMagick (scripts/setup.sh --dev). FOLDER must not exist,
# and is kept afterwards for a look inside. CI does not run it: it downloads a whole system and builds everything
# from nothing. CMAKE_BUILD_PARALLEL_LEVEL, when set, is passed on to the builds.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
((EUID == 0)) || { echo "check_bare_debian.sh runs as root (it makes a system and mounts into it)" >&2; exit 1; }
(($# >= 1)) || { echo "usage: scripts/check_bare_debian.sh FOLDER [MIRROR]" >&2; exit 1; }
[[ ! -e $1 ]] || { echo "$1 already exists; the check needs a new folder" >&2; exit 1; }
for tool in debootstrap Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh --dev installs it" >&2; exit 1; }
done
mkdir -p "$1"
system=$(cd "$1" && pwd)
pictures=$system/root/pictures

mounted=()
display_server=
game=
finish() {
    [[ -n $game ]] && kill -TERM "$game" 2>/dev/null
    [[ -n $display_server ]] && kill -TERM "$display_server" 2>/dev/null
    wait 2>/dev/null
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; --i)); do
        umount "${mounted[i]}" || umount -l "${mounted[i]}"
    done
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
step_started=
step() {
    [[ -z $step_started ]] || echo "    took $((SECONDS - step_started)) s"
    step_started=$SECONDS
    echo "== $*"
}

# A login's plain environment: no locale, no display, no sound server.
plain=(/usr/bin/env -i HOME=/root TERM=dumb PATH=/usr/sbin:/usr/bin:/sbin:/bin
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL})
inside() {
    chroot "$system" "${plain[@]}" "$@"
}
as_player() {
    chroot "$system" /usr/sbin/runuser -u player -- /usr/bin/env -i HOME=/home/player TERM=dumb \
        PATH=/usr/bin:/bin bash -c "cd ~/zuv && $1"
}

step "a bare bookworm system in $system"
debootstrap --variant=minbase bookworm "$system" ${2:+"$2"} >"$system.debootstrap.log" 2>&1 ||
    fail "debootstrap: see $system.debootstrap.log"
for place in proc sys dev dev/pts dev/shm; do
    mount --bind "/$place" "$system/$place"
    mounted+=("$system/$place")
done
cp /etc/resolv.conf /etc/hosts "$system/etc/"
mkdir -p "$pictures"

step "a clean clone of $(git -C "$repo" rev-parse --short HEAD) in /root/zuv, and a player's in /home/player/zuv"
git clone -q --no-hardlinks "$repo" "$system/root/zuv"
git -C "$system/root/zuv" checkout -q --detach "$(git -C "$repo" rev-parse HEAD)"
inside useradd --create-home --shell /bin/bash player
git clone -q --no-hardlinks "$system/root/zuv" "$system/home/player/zuv"
inside chown -R player:player /home/player/zuv

step "a player without sudo on a system without the packages: setup.sh says how to go on"
if as_player scripts/setup.sh >"$system/root/setup-without-sudo.log" 2>&1; then
    fail "setup.sh succeeded without installing anything"
fi
grep -q "needs root" "$system/root/setup-without-sudo.log" || fail "setup.sh did not say why: $(cat "$system/root/setup-without-sudo.log")"
cat "$system/root/setup-without-sudo.log"

step "./run.sh as root, on a display outside the system"
number=90
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
    ((++number))
done
# Room for either edition's window.
Xvfb ":$number" -screen 0 1600x1100x24 -nolisten tcp >/dev/null 2>&1 &
display_server=$!
export DISPLAY=:$number
# Starts ./run.sh with the given options and waits for the game's window. The display's socket is also in the
# abstract namespace, which the new system shares with this one.
start_game() {
    # Each step execs the next, so that the game ends up with this process number.
    (exec chroot "$system" "${plain[@]}" DISPLAY="$DISPLAY" bash -c 'cd /root/zuv && exec ./run.sh "$@"' run.sh "$@" \
        >"$system/root/run.log" 2>&1) &
    game=$!
    local started=$SECONDS
    until window=$(xdotool search --onlyvisible --name '^Zuv$' 2>/dev/null); do
        kill -0 "$game" 2>/dev/null || fail "./run.sh ended before a window opened: $(tail -n 20 "$system/root/run.log")"
        [[ -n ${build_started:-} ]] || ! grep -q '^\[' "$system/root/run.log" || build_started=$SECONDS
        sleep 1
    done
    echo "    the window opened after $((SECONDS - started)) s"
}
picture() {
    sleep "$1"
    kill -0 "$game" 2>/dev/null || fail "the game ended on its own: $(tail -n 20 "$system/root/run.log")"
    import -window "$window" "$pictures/$2.png"
    echo "    $pictures/$2.png"
}
stop_game() {
    kill -TERM "$game"
    wait "$game" || true
    game=
    local tries
    for ((tries = 0; tries < 50; ++tries)); do
        xdotool search --name '^Zuv$' >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    fail "the game's window stayed after the game ended"
}
start_game
echo "    of which the packages and the configuration took $((build_started - step_started)) s"
picture 10 first-start
# The first start asks the player to take note of what is kept; "ok" is here in the desktop edition's window.
xdotool mousemove --window "$window" 640 556 click 1
picture 10 title
[[ $(compare -metric AE "$pictures/first-start.png" "$pictures/title.png" null: 2>&1) != 0 ]] ||
    fail "the first screen did not go on to the title wheel"
stop_game
start_game --phone
picture 10 title-phone
stop_game
kill -TERM "$display_server"
wait "$display_server" || true
display_server=

step "./test.sh as root"
inside bash -c 'cd /root/zuv && ./test.sh' >"$system/root/test.log" 2>&1 ||
    fail "./test.sh: $(grep -E 'tests passed|Failed|\*\*\*' "$system/root/test.log" | tail -n 30)"
grep 'tests passed' "$system/root/test.log"

step "a player without sudo on a system that has the packages: setup.sh needs nothing"
as_player scripts/setup.sh || fail "setup.sh asked for what was there"

step "a player with sudo: setup.sh --dev installs the rest through sudo"
inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sudo >/dev/null
echo 'player ALL=(ALL) NOPASSWD: ALL' >"$system/etc/sudoers.d/player"
as_player 'scripts/setup.sh --dev' >"$system/root/setup-with-sudo.log" 2>&1 ||
    fail "setup.sh --dev through sudo: $(tail -n 20 "$system/root/setup-with-sudo.log")"
inside dpkg-query -W xvfb >/dev/null || fail "setup.sh --dev did not install xvfb"
step "done"
