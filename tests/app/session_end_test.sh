#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The session ending during a record's name entry, on the real program under a virtual X server
# of its own: SIGTERM (a shutdown, a log-out) and SIGHUP (the terminal closed) store the record
# under the name in the box, end the program with status 0, and leave no period to offer.
# The entry is the one a start shows for a run that ended before its Ok.
#   session_end_test.sh VENDORIA_BINARY
set -uo pipefail
. "$(dirname "$0")/../xvfb.sh"
program="$(realpath "$1")"
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed; the session's end was not played"; exit 77; }
done

scratch="$(mktemp -d)"
game=""
cleanup() {
  for pid in $game ${xvfb_pid:-}; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in $game ${xvfb_pid:-}; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb 400 449 || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime"
unset PULSE_SERVER
mkdir -m 700 "$XDG_RUNTIME_DIR"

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
shows_entry() { xdotool search --onlyvisible --pid "$game" --name '^High Score$' >/dev/null 2>&1; }
gone() {
  local state
  state="$(ps -o stat= -p "$game" 2>/dev/null)"
  [ -z "$state" ] || [[ $state == Z* ]]
}
# The names in the table at $1 that hold score $2.
holders() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()[:250]
for i in range(5):
    name = data[25 * i:25 * i + 25].decode('cp1252').rstrip()
    if struct.unpack_from('<i', data, 125 + 4 * i)[0] == int(sys.argv[2]):
        print(name)
PY
}

score=30000000
for signal in TERM HUP; do
  home="$scratch/home-$signal"
  data="$home/.local/share/Tavrenko/Vendoria"
  mkdir -p "$data"
  printf 'Vendoria Periodo 1\nEnded %s\nEnd\n' "$score" >"$data/Periodo.txt"
  (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    exec "$program") >"$scratch/$signal.log" 2>&1 &
  game=$!
  until_true shows_entry || fail "SIG$signal: the start showed no name entry for the unconfirmed record"
  kill -s "$signal" "$game"
  until_true gone || fail "SIG$signal: the program did not end"
  wait "$game"
  status=$?
  game=""
  [ "$status" = 0 ] || fail "SIG$signal: the program ended with status $status"
  [ "$(holders "$data/Lemons.dat" "$score")" = Vencedor ] ||
    fail "SIG$signal: the record is not in the table once: $(holders "$data/Lemons.dat" "$score")"
  [ ! -s "$data/Periodo.txt" ] || fail "SIG$signal: the ended period is still kept"
done
echo "SIGTERM and SIGHUP during the name entry: the record stored once, the program ended with 0"
