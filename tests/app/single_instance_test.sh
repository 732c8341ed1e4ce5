#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One game at a time per player, on the real program under a virtual X server and window
# manager of its own: a second start over the same data brings the running game's main window
# (or its setup dialog) to the front, from behind another window or from the taskbar, and ends
# with status 0, whether the start has $XDG_RUNTIME_DIR or not and whether it reaches the data
# through a link or not; a game over other data is a game of its own; starts beside a stopped
# game give up in time; a killed game's lock and socket, or a folder at the socket's name, stop
# no start; of two starts at once exactly one plays; a game that ends leaves nothing behind.
#   single_instance_test.sh VENDORIA_BINARY
set -uo pipefail
. "$(dirname "$0")/../xvfb.sh"
program="$(realpath "$1")"
for tool in Xvfb xdotool openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed; the single start was not played"; exit 77; }
done

scratch="$(mktemp -d)"
games=() wm="" runtime_files=()
cleanup() {
  for pid in "${games[@]}" $wm ${xvfb_pid:-}; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in "${games[@]}" $wm ${xvfb_pid:-}; do wait "$pid" 2>/dev/null || true; done
  # What killed games leave of the single start lies in the user's own folder, not in scratch.
  for base in "${runtime_files[@]}"; do rm -rf "$base".lock "$base".socket "$base".socket.bad*; done
  rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb 350 399 || exit 1
# A runtime folder for Qt; the single start looks for the game elsewhere, and one start below
# goes without it.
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

# start PLAYER NAME [ENV]...: starts the game over PLAYER's data, in the background, with env's
# ENV arguments (VAR=VALUE, -u VAR); its pid in $game.
start() {
  local home="$scratch/home-$1"
  mkdir -p "$home"
  (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    exec env "${@:3}" "$program") >"$scratch/$2.log" 2>&1 &
  game=$!
  games+=("$game")
}
# The lock file and socket of game $1, without the endings, found from its open files.
runtime_base() {
  local fd target
  for fd in /proc/"$1"/fd/*; do
    target="$(readlink "$fd")"
    [[ $target =~ /vendoria-[0-9a-f]+\.lock$ ]] && { echo "${target%.lock}"; return 0; }
  done
  return 1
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
first_base="$(runtime_base "$first")" || fail "the game holds no lock file"
runtime_files+=("$first_base")

# Another player's game is a game of its own, and its setup dialog takes the front.
start b other
other=$game
other_setup="$(await_window "$other" '.*')" || fail "a game over other data did not start"
other_base="$(runtime_base "$other")" || fail "the other game holds no lock file"
runtime_files+=("$other_base")
until_true is_active "$other_setup" || fail "the other game's setup dialog is not active"

# --version answers beside a running game, and touches nothing of it.
"$program" --version | grep -q . || fail "--version gave nothing while a game ran"

# A start without $XDG_RUNTIME_DIR finds the game started with it.
start a second -u XDG_RUNTIME_DIR
ends_with_0 "$game" || fail "a second start over the same data did not end with 0"
until_true is_active "$first_main" || fail "the second start did not bring the game's window forward"
top="$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[ ,]//')"
[ "$((top))" = "$first_main" ] || fail "the game's window is not on top: $(xprop -root _NET_CLIENT_LIST_STACKING)"

# From the taskbar, by a start that reaches the same data through a linked $XDG_DATA_HOME.
xdotool windowminimize --sync "$first_main"
ln -s "$scratch/home-a/.local/share" "$scratch/linked-share"
start a third XDG_DATA_HOME="$scratch/linked-share"
ends_with_0 "$game" || fail "a start while the game was minimised did not end with 0"
until_true is_active "$first_main" || fail "the minimised game was not brought back"

# A game still at its setup dialog brings the dialog forward.
start b fourth
ends_with_0 "$game" || fail "a start beside a game at its setup dialog did not end with 0"
until_true is_active "$other_setup" || fail "the setup dialog was not brought forward"

# A stopped game: each start gives up within its few seconds, says so and ends with 1, however
# many more wait than the game's socket takes in; the game runs on when continued.
kill -STOP "$first"
microseconds() { echo "${EPOCHREALTIME/[.,]/}"; }
waiting=() launched=()
for n in $(seq 1 12); do
  start a "stopped-$n"
  waiting+=("$game") launched+=("$(microseconds)")
done
# Each is watched from its own launch: twelve at once on a busy machine start one by one.
left=12
while [ "$left" -gt 0 ]; do
  left=0
  for n in $(seq 1 12); do
    [ -n "${launched[n - 1]}" ] || continue
    if gone "${waiting[n - 1]}"; then
      launched[n - 1]=""
    elif (($(microseconds) - launched[n - 1] > 7000000)); then
      kill -CONT "$first"
      fail "start $n beside a stopped game still ran after 7 s"
    else
      left=$((left + 1))
    fi
  done
  sleep 0.1
done
for n in $(seq 1 12); do
  status=0
  wait "${waiting[n - 1]}" || status=$?
  [ "$status" = 1 ] && grep -q 'não respondeu' "$scratch/stopped-$n.log" ||
    { kill -CONT "$first"; fail "start $n beside a stopped game ended with $status"; }
done
kill -CONT "$first"
start a continued
ends_with_0 "$game" || fail "a start after the game was continued did not end with 0"
until_true is_active "$first_main" || fail "the continued game was not brought forward"

# A killed game leaves its lock file and socket behind, and a folder may lie at the socket's
# name: the next start plays all the same, and a start after it finds it.
kill -9 "$first"
wait "$first" 2>/dev/null
[ -S "$first_base.socket" ] || fail "the killed game left no socket to test with"
rm "$first_base.socket"
mkdir "$first_base.socket"
start a after-kill
after=$game
await_window "$after" '.*' >/dev/null || fail "a start after a killed game did not play"
start a after-folder
ends_with_0 "$game" || fail "a start did not find the game over a folder at the socket's name"
kill -9 "$after"
wait "$after" 2>/dev/null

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

# A game that ends leaves neither its socket nor its lock file, and a game that starts removes
# what a killed one left.
xdotool windowactivate --sync "$other_setup" key Return
other_main="$(await_window "$other" '^Vendoria(\. Placar| by)')" || fail "no main window for the other game"
xdotool windowactivate --sync "$other_main" key alt+F4
ends_with_0 "$other" || fail "the other game did not end when its window was closed"
[ -e "$first_base.lock" ] || fail "the killed game left no lock file to test with"
start c last
await_window "$game" '.*' >/dev/null || fail "a game over a third player's data did not start"
runtime_files+=("$(runtime_base "$game")")
for file in "$other_base".{socket,lock} "$first_base".{socket,lock}; do
  [ ! -e "$file" ] || fail "$file was left"
done
echo "single start: raised from behind and from the taskbar, with or without a runtime folder"
echo "named, through a linked data folder, ended with 0; starts beside a stopped game end in time;"
echo "a killed game or a folder at the socket's name stops no start; two starts at once: one game;"
echo "no game's files are left"
