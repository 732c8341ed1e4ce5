#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --seed as a player uses it, on the real program under a virtual X server of its own: the
# setup dialog is confirmed and the first day's main window (its weather and news) is kept as
# a picture. The same seed twice gives the same picture; another seed gives another one.
#   seed_test.sh VENDORIA_BINARY
set -uo pipefail
. "$(dirname "$0")/../xvfb.sh"
program="$(realpath "$1")"
for tool in Xvfb xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed; --seed was not played"; exit 77; }
done

scratch="$(mktemp -d)"
game=""
cleanup() {
  for pid in $game ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
  for pid in $game ${xvfb_pid:-}; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb 300 349 || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime"
unset PULSE_SERVER
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The first visible window of the game whose title matches $1, polled for up to ten seconds.
await() {
  local id
  for _ in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
      xdotool getwindowname "$id" 2>/dev/null | grep -Eq -- "$1" && { echo "$id"; return 0; }
    done
    kill -0 "$game" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# Returns once the game has handled everything sent to it so far (it answers the ping after
# the events queued before it).
settle() {
  python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from x11_ping import PingClient
c = PingClient(int(sys.argv[2])); sys.exit(0 if c.ping(int(sys.argv[3]), 30) else 1)' \
    "$(dirname "$0")/../monkey" "${DISPLAY#:}" "$1"
}

# first_day SEED NAME: plays --seed SEED in a fresh home up to the first day and keeps the
# main window's picture as NAME.png.
first_day() {
  local home="$scratch/home-$2" setup main
  mkdir -p "$home"
  (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    exec "$program" --seed "$1") >"$scratch/$2.log" 2>&1 &
  game=$!
  setup="$(await '.*')" || { echo "FAIL: --seed $1: no setup dialog"; cat "$scratch/$2.log"; return 1; }
  xdotool windowfocus --sync "$setup" key Return
  main="$(await '^Vendoria(\. Placar| by)')" || { echo "FAIL: --seed $1: no main window"; return 1; }
  settle "$main" || { echo "FAIL: --seed $1: the game does not answer"; return 1; }
  import -window "$main" "$scratch/$2.png"
  kill "$game"
  wait "$game" 2>/dev/null
  game=""
}

first_day 20261214 a && first_day 20261214 b && first_day 7 c || exit 1
same=$(cmp -s "$scratch/a.png" "$scratch/b.png" && echo yes)
other=$(cmp -s "$scratch/a.png" "$scratch/c.png" && echo yes)
[ "$same" = yes ] || { echo "FAIL: two games with seed 20261214 began differently"; exit 1; }
[ "$other" != yes ] || { echo "FAIL: seeds 20261214 and 7 began alike"; exit 1; }
echo "seed: the same seed begins the same day, another seed another day"
