# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks, with BUILD_FOLDER as $1: finds the game and the empty
# window in it (sets build, empty and game), makes a scratch folder (work), starts a virtual X
# server of its own, and gives both programs the persistent home in BUILD_FOLDER/bench-home.
. "$(dirname "${BASH_SOURCE[0]}")/../tests/xvfb.sh"
build="$(realpath "${1:-build/bench}")"
# YARDSTICK=text_window compares with a dialog showing one line of text instead.
empty="$build/bench/${YARDSTICK:-empty_window}"
game="$build/src/app/vendoria"
[ -x "$empty" ] && [ -x "$game" ] || { echo "build $build with the bench preset first"; exit 1; }

work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb 150 199
export HOME="$build/bench-home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME"
unset PULSE_SERVER
