#!/usr/bin/env bash
# Makes the README's screenshots from the real program on a virtual X display: the start
# screen, and the main window after a few match days with their table.
#
#     tools/screenshots.sh [match days]
set -euo pipefail
cd "$(dirname "$0")/.."
match_days="${1:-5}"
out=docs/screenshots

source scripts/packages.sh
source tools/virtual-display.sh
KALVUREM_PACKAGES+=(xvfb x11-utils xdotool imagemagick)
kalvurem_install_packages

cmake --preset release >/dev/null
cmake --build --preset release --target kalvurem -j"$(nproc)" >/dev/null
mkdir -p "$out"

game=
kalvurem_xvfb=
cleanup() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    [ -z "$kalvurem_xvfb" ] || kill "$kalvurem_xvfb" 2>/dev/null || true
}
trap cleanup EXIT
kalvurem_start_virtual_display

(cd data && exec ../build/release/kalvurem 2>/dev/null) &
game=$!

# The start screen: the only window of the program, until the double-click.
start_screen=$(xdotool search --sync --onlyvisible --class kalvurem | head -n 1)
sleep 0.5
import -window "$start_screen" "$out/start-screen.png"

# Beside the game's name, never on it: that double-click does nothing.
xdotool mousemove --window "$start_screen" 40 40 click --repeat 2 --delay 80 1
main_window=$(xdotool search --sync --onlyvisible --name '^Kal Vurem$' | head -n 1)
sleep 0.5
# Enter presses Start, then Next: the keyboard goes to the window under the pointer.
xdotool mousemove --window "$main_window" 300 300
for _ in $(seq "$match_days"); do
    xdotool key Return
    sleep 0.3
done
xdotool mousemove --window "$main_window" 700 30
sleep 0.3
import -window "$main_window" "$out/match-day.png"
echo "Wrote $out/start-screen.png and $out/match-day.png"
