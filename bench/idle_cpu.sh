#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much of a core the game uses while it sits idle with its 10 ms timer running.
#   bench/idle_cpu.sh [VENDORIA_BINARY] [SECONDS]
# Starts a virtual X server, confirms the setup dialog with Enter, lets the main window settle,
# then reads the process's CPU time over the given seconds (default 10).
set -euo pipefail
. "$(dirname "$0")/../tests/xvfb.sh"
binary="${1:-build/default/src/app/vendoria}"
seconds="${2:-10}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 1; }

work=$(mktemp -d)
trap 'kill "${game:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb 150 199

export HOME="$work" XDG_CONFIG_HOME="$work/config"
(cd "$work" && exec "$OLDPWD/$binary") >/dev/null 2>&1 &
game=$!
sleep 2
xdotool key Return
sleep 2

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(cpu)
sleep "$seconds"
after=$(cpu)
awk -v used="$((after - before))" -v hz="$ticks" -v s="$seconds" \
  'BEGIN { printf "idle CPU: %.2f%% of one core over %d s\n", 100 * used / hz / s, s }'
