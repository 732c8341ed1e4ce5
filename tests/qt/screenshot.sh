#!/usr/bin/env bash
# Takes the screenshots of tests/qt/screenshot_test.cpp under a virtual X server of its own.
#   screenshot.sh QT_TESTS_BINARY OUTPUT_FOLDER
set -euo pipefail
tests="$1"
out="$2"

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed; no screenshots taken"
  exit 77
fi

# The first display number with neither a lock file nor a socket.
display=""
for n in $(seq 99 199); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }

Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
  [ -S "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
  sleep 0.1
done
[ -S "/tmp/.X11-unix/X$display" ] || { echo "Xvfb did not open display :$display"; exit 1; }

mkdir -p "$out"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb VENDORIA_SCREENSHOTS="$out" \
  "$tests" --gtest_filter='Screenshot.*:DialogScreenshot.*' --gtest_brief=0
for f in main-window.png main-window-day.png setup-dialog.png name-entry.png high-scores.png \
         about.png; do
  [ -s "$out/$f" ] || { echo "missing screenshot $out/$f"; exit 1; }
done
