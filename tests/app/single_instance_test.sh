#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One game at a time per player, on the real program under a virtual X server and window
# manager of its own: a second start over the same data brings the running game's main window
# (or its setup dialog) to the front, from behind another window or from the taskbar, and ends
# with status 0; a game over other data is a game of its own; a killed game's lock and socket
# stop no start; of two starts at once exactly one plays.
#   single_instance_test.sh VENDORIA_BINARY
set -uo pipefail
. "$(dirname "$0")/../xvfb.sh"
program="$(realpath "$1")"
for tool in Xvfb xdotool openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed; the single start was not played"; exit 77; }
done

scratch="$(mktemp -d)"
games=() wm=""
cleanup() {
  for pid in "${games[@]}" $wm ${xvfb_pid:-}; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in "${games[@]}" $wm ${xvfb_pid:-}; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb 350 399 || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime"
unset PULSE_SERVER
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox >"$scratch/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

fail() {
  echo "FAIL: $*"
  for log in "$scratch"/*.log; do echo "--- $log"; cat "$log"; done
  exit 1
}
# Polls up to ten seconds for a command to succeed.
until_true() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# start PLAYER NAME: starts the game over PLAYER's data, in the background; its pid in $game.
start() {
  local home="$scratch/home-$1"
  mkdir -p "$home"
  (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    exec "$program") >"$scratch/$2.log" 2>&1 &
  game=$!
  games+=("$game")
}
# The first visible window of process $1 whose title matches $2.
window_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xdotool getwindowname "$id" 2>/dev/null | grep -Eq -- "$2" && { echo "$id"; return 0; }
  done
  return 1
}
await_window() {
  for _ in $(seq 1 100); do
    window_of "$1" "$2" && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# Whether process $1 has ended (a child that ended stays a zombie until it is waited for).
gone() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null)"
  [ -z "$state" ] || [[ $state == Z* ]]
}
# Whether process $1 ends by itself with status 0 within ten seconds (waited for here, in this
# shell: a command substitution could not wait for it).
ends_with_0() {
  until_true gone "$1" || return 1
  wait "$1"
}
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
start a first
first=$game
setup="$(await_window "$first" '.*')" || fail "no setup dialog"
xdotool windowactivate --sync "$setup" key Return
first_main="$(await_window "$first" '^Vendoria(\. Placar| by)')" || fail "no main window"

# Another player's game is a game of its own, and its setup dialog takes the front.
start b other
other=$game
other_setup="$(await_window "$other" '.*')" || fail "a game over other data did not start"
until_true is_active "$other_setup" || fail "the other game's setup dialog is not active"

# --version answers beside a running game, and touches nothing of it.
"$program" --version | grep -q . || fail "--version gave nothing while a game ran"

start a second
ends_with_0 "$game" || fail "a second start over the same data did not end with 0"
until_true is_active "$first_main" || fail "the second start did not bring the game's window forward"
top="$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[ ,]//')"
[ "$((top))" = "$first_main" ] || fail "the game's window is not on top: $(xprop -root _NET_CLIENT_LIST_STACKING)"

# From the taskbar.
xdotool windowminimize --sync "$first_main"
start a third
ends_with_0 "$game" || fail "a start while the game was minimised did not end with 0"
until_true is_active "$first_main" || fail "the minimised game was not brought back"

# A game still at its setup dialog brings the dialog forward.
start b fourth
ends_with_0 "$game" || fail "a start beside a game at its setup dialog did not end with 0"
until_true is_active "$other_setup" || fail "the setup dialog was not brought forward"

# A killed game leaves its lock file and socket behind; the next start plays all the same.
kill -9 "$first"
wait "$first" 2>/dev/null
ls "$XDG_RUNTIME_DIR"/vendoria-*.socket >/dev/null 2>&1 || fail "the killed game left no socket to test with"
start a after-kill
await_window "$game" '.*' >/dev/null || fail "a start after a killed game did not play"
kill -9 "$game"
wait "$game" 2>/dev/null

# Two starts at once, a few times: one plays, the other brings it forward and ends with 0.
for round in 1 2 3; do
  start a "race-$round-1"
  one=$game
  start a "race-$round-2"
  two=$game
  until_true eval '[ "$(window_of '"$one"' .)$(window_of '"$two"' .)" != "" ]' ||
    fail "round $round: neither start showed a window"
  playing="" ended=""
  for pid in $one $two; do
    if window_of "$pid" . >/dev/null; then playing="$playing$pid "; else ended="$ended$pid "; fi
  done
  [ "$(echo $playing | wc -w)" = 1 ] || fail "round $round: games playing: $playing"
  ends_with_0 $ended || fail "round $round: the start that did not play did not end with 0"
  kill -9 $playing
  wait $playing 2>/dev/null
done
kill "$other"
echo "single start: raised from behind and from the taskbar, ended with 0; a killed game stops"
echo "no start; two starts at once: one game"
