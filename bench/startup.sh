#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against an empty Qt window, side by side in one run: the time from
# launch until the first window is visible on a virtual X server, and the peak memory (VmHWM)
# at that moment; the median of several runs each, and the game's ratio to the yardstick.
#   bench/startup.sh [BUILD_FOLDER] [RUNS]      (default build/bench, 20 runs)
#   YARDSTICK=text_window bench/startup.sh ...  against a dialog with one line of text
# The home folder persists in BUILD_FOLDER/bench-home, and one discarded start of each program
# comes first, so that caches count as they do at a player's second start. The two programs
# take turns, so that a change in the machine's load falls on both.
set -euo pipefail
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 1; }
runs="${2:-20}"
. "$(dirname "$0")/startup_setup.sh"

# "MS KB": milliseconds from launch until a window of the process is visible, and the peak
# resident memory in KiB at that moment.
start_once() {
  local start end pid memory
  start=$(date +%s%N)
  (cd "$work" && exec "$1") >/dev/null 2>"$work/stderr" &
  pid=$!
  # Polled every few milliseconds: xdotool's own --sync looks only twice a second.
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      local status=0
      wait "$pid" || status=$?
      echo "$(basename "$1") ended with status $status before its window showed:" >&2
      cat "$work/stderr" >&2
      return 1
    fi
    sleep 0.005
  done
  end=$(date +%s%N)
  memory=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $memory"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

load=$(cut -d' ' -f1 /proc/loadavg)
start_once "$empty" >/dev/null
start_once "$game" >/dev/null
: >"$work/empty"
: >"$work/game"
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    start_once "$empty" >>"$work/empty" || true
    start_once "$game" >>"$work/game" || true
  else
    start_once "$game" >>"$work/game" || true
    start_once "$empty" >>"$work/empty" || true
  fi
done

empty_ms=$(cut -d' ' -f1 "$work/empty" | median)
empty_kb=$(cut -d' ' -f2 "$work/empty" | median)
game_ms=$(cut -d' ' -f1 "$work/game" | median)
game_kb=$(cut -d' ' -f2 "$work/game" | median)
echo "load at start: $load (1 min), $runs runs each, medians"
echo "$(basename "$empty"): first window after ${empty_ms} ms, peak memory ${empty_kb} KiB" \
  "($(wc -l <"$work/empty") starts)"
echo "vendoria:     first window after ${game_ms} ms, peak memory ${game_kb} KiB" \
  "($(wc -l <"$work/game") starts)"
awk -v g="$game_ms" -v e="$empty_ms" -v gm="$game_kb" -v em="$empty_kb" \
  'BEGIN {printf "ratio: time %.2fx, memory %.2fx\n", g / e, gm / em}'
