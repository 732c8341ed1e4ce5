#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of the game against an empty Qt window: from launch until the first window is
# visible on a virtual X server, the median of several runs each.
#   bench/startup.sh [BUILD_FOLDER] [RUNS]      (default build/bench, 10 runs)
set -euo pipefail
. "$(dirname "$0")/../tests/xvfb.sh"
build="${1:-build/bench}"
runs="${2:-10}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 1; }

work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb 150 199
export HOME="$work" XDG_CONFIG_HOME="$work/config"

# Milliseconds from launch until a window of the process is visible.
time_to_window() {
  local start end pid
  start=$(date +%s%N)
  (cd "$work" && exec "$1") >/dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

for program in "$build/bench/empty_window" "$build/src/app/vendoria"; do
  ms=$(for _ in $(seq "$runs"); do time_to_window "$(realpath "$program")"; done | median)
  echo "$(basename "$program"): first window after ${ms} ms (median of $runs)"
done
