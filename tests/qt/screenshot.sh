#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots of tests/qt/screenshot_test.cpp under a virtual X server of its own.
#   screenshot.sh QT_TESTS_BINARY OUTPUT_FOLDER
set -euo pipefail
. "$(dirname "$0")/../xvfb.sh"
tests="$1"
out="$2"

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed; no screenshots taken"
  exit 77
fi

trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; wait "${xvfb_pid:-}" 2>/dev/null || true' EXIT
start_xvfb 99 199

mkdir -p "$out"
QT_QPA_PLATFORM=xcb VENDORIA_SCREENSHOTS="$out" \
  "$tests" --gtest_filter='Screenshot.*:DialogScreenshot.*' --gtest_brief=0
for f in main-window.png main-window-day.png main-window-200.png setup-dialog.png \
         setup-dialog-200.png name-entry.png high-scores.png \
         about.png history-day1.png history.png history-60.png history-120.png \
         history-120-table.png guide.png; do
  [ -s "$out/$f" ] || { echo "missing screenshot $out/$f"; exit 1; }
done
