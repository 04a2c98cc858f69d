#!/bin/sh
# The CPU share of `game` in the window host while the party stands in a corridor with
# the level's song playing: the process's user and system time over a span of wall time.
# Needs Xvfb (or a display in DISPLAY); the test suite does not. Budget: under 3 %.
# Release, 30 s, dummy audio: 1.7-1.9 % (music off with BLASTER=X: 0.9-1.3 %); it was
# 4.0-4.7 % while the FM chip used the cycle-exact core at 49716 Hz, resampled. Against
# that core's rendering of the level's song the present one is within 1.3 dB in the bands
# below 3 kHz, 1-4 dB brighter above (where the drums' noise lies), 0.5 dB louder overall.
# Usage: game_idle_cpu.sh BUILD_DIR [SECONDS]
set -eu
build=$1
seconds=${2:-20}
dir=$(mktemp -d)
trap 'kill "$game" "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
"$build/bin/qor_build_data" "$dir" >"$dir/build.log"
xvfb=
if [ -z "${DISPLAY:-}" ]; then
    Xvfb :57 -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:57
    sleep 1
fi
token=$(grep -o 'QOR_LAUNCH_TOKEN "[^"]*"' "$(dirname "$0")/../CMakeLists.txt" | cut -d'"' -f2)
cd "$dir"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$build/bin/game" "$token" >/dev/null 2>&1 &
game=$!
sleep 3   # start-up: loading, the first level
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
echo "game: $((after - before)) ticks of $hz/s in $seconds s" |
    awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" '{print; printf "cpu share: %.2f %% of a core\n", 100 * t / hz / s}'
