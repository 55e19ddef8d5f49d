#!/usr/bin/env bash
# Counts the keyboard polls the game makes while its title menu is shown, on a virtual display: builds the game
# and a small library preloaded into it that counts its keyboard and focus queries to the X server, runs the
# game from a copy of data/ with its window given the focus, and prints the figures of five seconds of the menu,
# with the game's use of the processor over them.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --on-display ]; then
    source scripts/setup.sh
    need_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool libx11-dev libgl1-mesa-dri
    build_tintalla tintalla key_poll_counter >/dev/null
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" --on-display
fi

menu_up=9  # seconds after start: the intro (7 seconds) is over and the menu has been up a while
seconds=5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r data "$work/game"
rm -f "$work/game/RGB.dat"
log="$work/polls.log"

cd "$work/game"
ALSOFT_DRIVERS=null TINTALLA_POLL_LOG="$log" LD_PRELOAD="$OLDPWD/build/bench/libkey_poll_counter.so" \
    "$OLDPWD/build/tintalla" >/dev/null 2>&1 &
game=$!
for _ in $(seq 100); do
    window=$(xdotool search --name '^Tintalla$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
xdotool windowfocus "$window"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
sleep "$menu_up"
ticks_before=$(cpu_ticks)
sleep "$seconds"
ticks_after=$(cpu_ticks)
kill "$game"
wait "$game" 2>/dev/null || true

# The log counts its seconds from the first poll, when the menu came up; the last whole seconds are the menu's.
tail -n $((seconds + 1)) "$log" | head -n "$seconds" | awk '
    { keys += $2; focus += $3; n++; printf "menu second %d: %d keyboard polls, %d focus queries\n", $1, $2, $3 }
    END { if (n) printf "title menu: %.0f keyboard polls a second, %.0f focus queries a second\n", keys / n, focus / n }'
awk -v t="$((ticks_after - ticks_before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "the game used %.0f%% of a core meanwhile\n", 100 * t / hz / s }'
