#!/usr/bin/env bash
# Measures the game's start-up beside a bare Qt Widgets window showing one picture: the time
# from starting the process to its first window mapped on screen, and to that window showing
# its picture. The two programs run in turns on one X server, so both meet the same machine
# load; the medians of the rounds are printed. Each round of the game then double-clicks the
# start screen and times the main window's coming up, from the start of the double-click.
#
#     tools/startup-time.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-21}"

source scripts/packages.sh
source tools/virtual-display.sh
KALVUREM_PACKAGES+=(xvfb x11-utils xdotool libx11-dev)
kalvurem_install_packages

cmake --preset release >/dev/null
cmake --build --preset release --target kalvurem -j"$(nproc)" >/dev/null
cmake -S tools/startup-time -B build/startup-time >/dev/null
cmake --build build/startup-time -j"$(nproc)" >/dev/null

kalvurem_xvfb=
trap '[ -z "$kalvurem_xvfb" ] || kill "$kalvurem_xvfb" 2>/dev/null || true' EXIT
kalvurem_start_virtual_display -br

probe=build/startup-time/first_window_probe
bare=build/startup-time/bare_picture_window
game="$PWD/build/release/kalvurem"
# A pixel of the clouds near the picture's top-left corner: dark blue, never black; then the
# stone page of the main window, just below its menu bar.
x=12 y=12
double_click=(--then-double-click 20 20 20 40)

results=$(mktemp)
# One round of each first, not counted: the files are then in the page cache for both.
"$probe" "$x" "$y" "$bare" >/dev/null 2>&1
(cd data && "../$probe" "$x" "$y" "$game" >/dev/null 2>&1)
for _ in $(seq "$rounds"); do
    echo "bare $("$probe" "$x" "$y" "$bare" 2>/dev/null)" >>"$results"
    echo "game $(cd data && "../$probe" "${double_click[@]}" "$x" "$y" "$game" 2>/dev/null)" \
        >>"$results"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for what in bare game; do
    mapped=$(awk -v w="$what" '$1 == w { print $2 }' "$results" | median)
    drawn=$(awk -v w="$what" '$1 == w { print $3 }' "$results" | median)
    printf '%-4s window mapped %6.1f ms, picture drawn %6.1f ms (median of %s)\n' \
        "$what" "$mapped" "$drawn" "$rounds"
done
main_mapped=$(awk '$1 == "game" { print $4 }' "$results" | median)
main_drawn=$(awk '$1 == "game" { print $5 }' "$results" | median)
printf 'main window after the double-click: mapped %6.1f ms, drawn %6.1f ms\n' \
    "$main_mapped" "$main_drawn"
bare_drawn=$(awk '$1 == "bare" { print $3 }' "$results" | median)
game_drawn=$(awk '$1 == "game" { print $3 }' "$results" | median)
awk -v g="$game_drawn" -v b="$bare_drawn" 'BEGIN { printf "game / bare: %.2f\n", g / b }'
rm -f "$results"
