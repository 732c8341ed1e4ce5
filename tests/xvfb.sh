# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a virtual X server of their own.
#   start_xvfb FIRST LAST   starts Xvfb on the first free display number from FIRST to LAST,
#                           waits until it answers, exports DISPLAY and sets xvfb_pid.
# The caller kills "$xvfb_pid" when it is done (a trap on EXIT).

start_xvfb() {
  local n display=""
  for n in $(seq "$1" "$2"); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      display=$n
      break
    fi
  done
  [ -n "$display" ] || { echo "no free X display number"; return 1; }

  # -noreset: by default the server resets when its last client leaves, and a program that
  # connects during the reset is refused ("could not connect to display").
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -S "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start"; return 1; }
    sleep 0.1
  done
  [ -S "/tmp/.X11-unix/X$display" ] || { echo "Xvfb did not open display :$display"; return 1; }
  export DISPLAY=":$display"
}
