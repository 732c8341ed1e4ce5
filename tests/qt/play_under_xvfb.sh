#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program as a person would, under a virtual X server and window manager of its
# own, in a scratch home and working folder, and leaves screenshots for a person to look at.
#   play_under_xvfb.sh VENDORIA_BINARY OUTPUT_FOLDER
# The game's draws come from a fixed seed, so that every run meets the same weather, news and
# shortages (a held picture buys nothing while its supply is short); VENDORIA_PLAY_SEED plays
# another.
set -euo pipefail
. "$(dirname "$0")/../xvfb.sh"
program="$1"
out="$2"
seed="${VENDORIA_PLAY_SEED:-1}"
echo "seed $seed (VENDORIA_PLAY_SEED=$seed plays it again)"

for tool in Xvfb xdotool openbox import xwininfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed; the game was not played"
    exit 77
  fi
done

scratch="$(mktemp -d)"
wm="" game="" sound=""
cleanup() {
  for pid in $game $wm $sound ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
  for pid in $game $wm $sound ${xvfb_pid:-}; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

start_xvfb 200 299

export QT_QPA_PLATFORM=xcb
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$scratch/work" "$out"
rm -f "$out"/play-*.png
chmod 700 "$XDG_RUNTIME_DIR"
openbox >"$scratch/openbox.log" 2>&1 &
wm=$!
# A sound server of its own with a silent output, when one is installed, to hear under which
# name the game plays.
if command -v pulseaudio >/dev/null && command -v pactl >/dev/null; then
  export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse.sock"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 -L module-null-sink \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/pulse.sock" \
    >"$scratch/pulseaudio.log" 2>&1 &
  sound=$!
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$sound" 2>/dev/null || break
    sleep 0.1
  done
  pactl info >/dev/null 2>&1 || { cat "$scratch/pulseaudio.log"; echo "FAIL: pulseaudio did not start"; exit 1; }
else
  echo "pulseaudio is not installed; the sound's name is not checked"
fi
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

fail() {
  echo "FAIL: $*"
  import -window root "$out/play-failure.png" 2>/dev/null || true
  echo "screen at the failure: $out/play-failure.png"
  exit 1
}

# The visible windows of the game whose title matches $1.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^vendoria$' 2>/dev/null); do
    if xdotool getwindowname "$id" 2>/dev/null | grep -Eq -- "$1"; then echo "$id"; fi
  done
}
# Waits for one such window and prints its id.
await() {
  for _ in $(seq 1 100); do
    local id
    id="$(windows "$1" | head -n 1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# The game's windows other than the main window (dialogs and boxes).
others() { windows '.*' | grep -vx "$main" || true; }
# Polls up to ten seconds for a command to succeed.
until_true() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
no_others() { [ -z "$(others)" ]; }
some_others() { [ -n "$(others)" ]; }
# Returns once the game has handled everything sent to it so far: it answers the window
# manager's ping only after the events queued before it.
settle() {
  python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from x11_ping import PingClient
c = PingClient(int(sys.argv[2])); sys.exit(0 if c.ping(int(sys.argv[3]), 30) else 1)' \
    "$(dirname "$0")/../monkey" "${DISPLAY#:}" "$main" || fail "the game does not answer"
}
shot() {
  sleep 0.3
  import -window root "$out/$1"
  echo "screenshot: $out/$1"
}

main_title='^Vendoria(\. Placar| by)'
# A message box of the day (an offer, a warning) is answered with Esc: OK, or No where it asks.
boxes=0
answer_boxes() {
  settle
  while true; do
    local box
    box="$(windows '^Vendoria$' | head -n 1)"
    [ -z "$box" ] && return 0
    boxes=$((boxes + 1))
    [ "$boxes" -le 10 ] || fail "a message box does not close"
    [ "$boxes" -le 3 ] && shot "play-box-$boxes.png"
    xdotool windowactivate --sync "$box" key Escape
    until_true no_others || true
    settle
  done
}
# Clicks the main window's client area at x, y (device-independent pixels, 15 twips each, at
# 100 %), at the size the window is drawn.
size=100
click() {
  xdotool mousemove --window "$main" $(($1 * size / 100)) $(($2 * size / 100)) click "${3:-1}"
  sleep 0.1
}
title() { xdotool getwindowname "$main"; }
# The window's close button (Alt+F4 of the window manager): the game must end, cleanly.
close_game() {
  xdotool windowactivate --sync "$main" key alt+F4
  for _ in $(seq 1 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game" 2>/dev/null; then fail "the game did not end when its window was closed"; fi
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || { cat "$scratch/game.log"; fail "the game exited with $status"; }
  if grep -E "runtime error|AddressSanitizer" "$scratch/game.log"; then
    fail "the sanitizers found a fault while the game ran"
  fi
}

cd "$scratch/work"
"$program" --seed "$seed" >"$scratch/game.log" 2>&1 &
game=$!

setup="$(await '.*')" || fail "the setup dialog did not appear"
shot play-setup-dialog.png
# Enter at once: 60 days, easy.
xdotool windowactivate --sync "$setup" key Return
main="$(await "$main_title")" || fail "the main window did not appear after the setup dialog"
# The first day's clip plays under the game's own name in the mixer.
if [ -n "$sound" ]; then
  named=""
  for _ in $(seq 1 100); do
    pactl list clients 2>/dev/null | grep -qF 'application.name = "Vendoria"' && named=yes && break
    sleep 0.1
  done
  [ -n "$named" ] || fail "no sound client named Vendoria: $(pactl list clients | grep application.name)"
fi
# The desktop entry ties itself to the window by its class (StartupWMClass).
entry="$(dirname "$0")/../../packaging/example.tavrenko.Vendoria.desktop"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
xprop -id "$main" WM_CLASS | grep -qF "\"$wm_class\"" ||
  fail "window class $(xprop -id "$main" WM_CLASS) is not the entry's $wm_class"
until_true no_others || fail "the setup dialog is still open"
shot play-main-window.png
# A first start draws the windows larger when the screen holds them so (the client area is
# 387 pixels wide at 100 %).
width="$(xwininfo -id "$main" | sed -n 's/^ *Width: //p')"
size=$(((width * 100 + 193) / 387))
echo "window size: $size % ($width pixels wide)"
case "$size" in 150 | 200) ;; *) fail "a 1024x768 screen showed the window at $size %" ;; esac

# Right after the start the focus is on "+": Enter makes a batch, refused for want of sugar.
xdotool key Return
box="$(await '^Vendoria$')" || fail "Enter on the new main window made no batch"
shot play-box-enter-on-plus.png
xdotool windowactivate --sync "$box" key Escape
until_true no_others || fail "the box of the refused batch did not close"

# A box opens while the mouse holds the sugar picture: keypad plus held without water stops
# at a box, both buttons are let go while it is open, and the picture's hold still ends.
sugar() {
  import -window "$main" -crop "$((57 * size / 100))x$((18 * size / 100))+$((42 * size / 100))+$((32 * size / 100))" \
    +repage "$scratch/sugar.png"
  md5sum <"$scratch/sugar.png"
}
xdotool mousemove --window "$main" 22 48 mousedown 3
sleep 0.2
xdotool keydown KP_Add
box="$(await '^Vendoria$')" || fail "no box for a held batch without water"
shot play-box-held-batch.png
xdotool keyup KP_Add mouseup 3
sleep 0.2
xdotool windowactivate --sync "$box" key Escape
until_true no_others || fail "the box of the held batch did not close"
settle
bought="$(sugar)"
# Nothing to wait for here: this watches that nothing more is bought for a while.
sleep 0.5
[ "$(sugar)" = "$bought" ] || fail "sugar is still bought after the mouse button was let go"

# Supplies: sugar and snacks, lemons and water by the portion, then a held picture.
click 182 43
for _ in 1 2 3 4 5; do click 182 83; done
for _ in 1 2 3 4 5 6; do click 182 122; done
click 182 161
xdotool mousemove --window "$main" 22 48 mousedown 3
sleep 0.4
xdotool mouseup 3
answer_boxes
# A batch of cups, then a cup price typed into its field.
click 361 249
answer_boxes
click 276 271
xdotool key ctrl+a type "1,1"
shot play-after-buying.png
# Tab twice puts the focus on "Vá em frente..."; g plays a day whatever has the focus.
xdotool key Tab Tab
for _ in 1 2 3; do
  xdotool key g
  answer_boxes
done
click 313 327
answer_boxes
shot play-after-days.png
case "$(title)" in
  "Vendoria. Placar: "*) ;;
  *) fail "the title shows no score after four days: $(title)" ;;
esac

# The high-score table and the About dialog, each closed with its own button by Enter.
click 138 330
until_true some_others || fail "Placar opened no window"
shot play-high-scores.png
xdotool key Return
until_true no_others || fail "the high-score table did not close"
click 83 330
until_true some_others || fail "Sobre opened no window"
shot play-about.png
xdotool key Return
until_true no_others || fail "the About dialog did not close"

# The window's close button: the place is stored, the running period kept, the game ends.
closed_title="$(title)"
close_game

settings="$XDG_CONFIG_HOME/Tavrenko/Vendoria.conf"
[ -f "$settings" ] || fail "no settings file at $settings"
top="$(sed -n 's/^Top=//p' "$settings")"
left="$(sed -n 's/^Left=//p' "$settings")"
echo "stored place: Top=$top Left=$left"
# No place was stored before: the window opened at left 2490, top 390 and stayed there.
[ "$top" = "390" ] && [ "$left" = "2490" ] || fail "stored place Top=$top Left=$left"
# A size the player never picked is not stored.
! grep -q '^Tamanho=' "$settings" || fail "a window size was stored though none was picked"
# The table lies in the player's data folder, whatever folder the game was started from.
[ -s "$XDG_DATA_HOME/Tavrenko/Vendoria/Lemons.dat" ] || fail "no high-score file in the data folder"
[ ! -e "$scratch/work/Lemons.dat" ] || fail "a high-score file in the folder the game started from"

# The period closed on day 5 is kept beside the table; the next start offers to continue it,
# and Enter (Sim) opens the main window on that day in place of the setup dialog.
kept="$XDG_DATA_HOME/Tavrenko/Vendoria/Periodo.txt"
[ -s "$kept" ] || fail "no kept period in the data folder"
grep -qx 'TiPo(16) "5"' "$kept" || fail "the kept period is not on day 5: $(grep TiPo "$kept")"
"$program" --seed "$seed" >>"$scratch/game.log" 2>&1 &
game=$!
main=""
box="$(await '^Vendoria$')" || fail "no box offered to continue the period"
shot play-continue-box.png
xdotool windowactivate --sync "$box" key Return
main="$(await "$main_title")" || fail "the main window did not appear after Sim"
until_true no_others || fail "a window besides the main window after Sim"
[ "$(title)" = "$closed_title" ] || fail "continued as \"$(title)\", closed as \"$closed_title\""
shot play-continued.png
# Day 5 plays on, and the period is kept on day 6.
xdotool windowactivate --sync "$main" key g
answer_boxes
until_true grep -qx 'TiPo(16) "6"' "$kept" || fail "day 5 was played but not kept"
# The picture held while another program comes to the front: the release goes there, and the
# hold ends when the game loses the keys, not when the cash runs out.
if command -v xmessage >/dev/null; then
  xdotool mousemove --window "$main" $((22 * size / 100)) $((48 * size / 100)) mousedown 3
  before="$(sugar)"
  until_true eval '[ "$(sugar)" != "$before" ]' || fail "holding the sugar picture bought nothing"
  xmessage -center "outro programa" >/dev/null 2>&1 &
  other=$!
  until_true eval '[ "$(xdotool getactivewindow)" != "$main" ]' || fail "the other program did not come to the front"
  settle
  bought="$(sugar)"
  # Nothing to wait for here: this watches that nothing more is bought for a while.
  sleep 0.5
  [ "$(sugar)" = "$bought" ] || fail "sugar is still bought after another program took the front"
  xdotool mouseup 3
  kill "$other"
  wait "$other" 2>/dev/null || true
  answer_boxes
else
  echo "xmessage is not installed; a hold lost to another program was not played"
fi
close_game
grep -qx 'TiPo(16) "6"' "$kept" || fail "the close did not keep day 6"
echo "played: setup, Enter on +, a release during a box, supplies, a held picture, a batch,"
echo "a price, four days, Placar, Sobre, close, continue on day 5, a fifth day, a hold lost to"
echo "another program, close"
