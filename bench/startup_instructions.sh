#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against an empty Qt window in instructions, which a loaded machine does
# not blur: each program runs under callgrind on a virtual X server until its first window is
# visible, and the instructions of its main thread (the start's critical path) and of all its
# threads are printed, with the most costly functions of the game's main thread.
#   bench/startup_instructions.sh [BUILD_FOLDER]      (default build/bench)
set -euo pipefail
for tool in Xvfb xdotool valgrind callgrind_annotate callgrind_control; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }
done
. "$(dirname "$0")/startup_setup.sh"
export QT_QPA_PLATFORM=xcb

# Profiles $1 into $work/$2.* and prints "MAIN ALL" instructions up to the first window.
profile() {
  (cd "$work" && exec valgrind --tool=callgrind --separate-threads=yes \
    --callgrind-out-file="$work/$2" "$1") >"$work/$2.log" 2>&1 &
  local pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window showed:" >&2; tail -20 "$work/$2.log" >&2; return 1; }
    sleep 0.1
  done
  callgrind_control --dump=first-window "$pid" >/dev/null 2>&1
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local main all=0 n
  main=$(callgrind_annotate "$work/$2.1-01" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
  for f in "$work/$2".1-*; do
    n=$(callgrind_annotate "$f" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
    all=$((all + ${n:-0}))
  done
  echo "$main $all"
}

read -r empty_main empty_all < <(profile "$empty" empty)
read -r game_main game_all < <(profile "$game" game)
echo "instructions up to the first window (main thread / all threads)"
echo "empty window: $empty_main / $empty_all"
echo "game:         $game_main / $game_all"
awk -v g="$game_main" -v e="$empty_main" 'BEGIN {printf "ratio of the main threads: %.2f\n", g / e}'
echo "the game's main thread, inclusive:"
callgrind_annotate --inclusive=yes "$work/game.1-01" 2>/dev/null | grep -E '^ *[0-9,]+ \(' |
  sed -n 2,25p | cut -c1-150
