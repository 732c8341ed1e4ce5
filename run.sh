#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Vendoria, builds it, and then plays or tests it.
#   ./run.sh play          install what is missing, build, start the game
#   ./run.sh test          install what is missing, build, run the whole test suite
#   ./run.sh test asan     the same under the address and undefined-behaviour sanitizers
#   ./run.sh test fuzz     builds the fuzz targets (clang, libFuzzer) and runs each for a while
#   ./run.sh test web      the core and the scenario driver as WebAssembly, their tests under node
#                          (./run.sh test runs these too, after the native suite)
#   ./run.sh web           builds the game's web page and serves it on http://127.0.0.1:8000/
#   ./run.sh format        checks every formatted language with its tool (tools/check_format.sh)
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config git ccache clang-format
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev libfast-float-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-utils openbox imagemagick
  clang libclang-rt-14-dev
  qt6-translations-l10n
  desktop-file-utils appstream lintian dpkg-dev devscripts file reuse pulseaudio pulseaudio-utils
)

# The WebAssembly build: emscripten, the node module its optimiser needs, GoogleTest's sources;
# the page's clips and icons made at build time (Opus, MP3, PNG from SVG); and the headless
# browser, its WebDriver and the Python bindings that drive the page's tests.
web_packages=(emscripten node-acorn googletest opus-tools lame librsvg2-bin
              chromium chromium-driver python3-selenium)
# npm installs the page's accessibility checker, pinned in tests/web/package-lock.json; a node
# that brings its own npm needs no other.
command -v npm >/dev/null 2>&1 || web_packages+=(npm)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
}

action="${1:-play}"
preset="${2:-default}"
if [ "$action" = format ]; then
  # Every language's formatting, checked by its tool: nothing to build.
  install_missing git clang-format black node-js-beautify
  exec tools/check_format.sh
elif [ "$action" = web ]; then
  # The page needs only the WebAssembly build and a server: no Qt.
  install_missing cmake ninja-build python3 "${web_packages[@]}"
else
  install_missing "${packages[@]}"
fi
if [ "$action" = test ] && { [ "$preset" = default ] || [ "$preset" = web ]; }; then
  install_missing "${web_packages[@]}"
fi
case "$action" in
  play)
    build default
    exec ./build/default/src/app/vendoria
    ;;
  test)
    build "$preset"
    # A failure is never given a second try: the tests wait for what they check, and a random
    # test prints what replays it.
    ctest --preset "$preset" --output-on-failure --timeout 600
    # The same core and driver built as WebAssembly: transcripts and tables again, under node.
    if [ "$preset" = default ]; then
      build web
      ctest --preset web --output-on-failure --timeout 600
    fi
    ;;
  web)
    # The site is a static folder: Python's own server, on the loopback address only.
    cmake --preset web >/dev/null
    cmake --build --preset web --target vendoria_site
    echo "Vendoria no navegador: http://127.0.0.1:8000/ (Ctrl+C para parar)"
    exec python3 -m http.server --bind 127.0.0.1 8000 --directory build/web/site
    ;;
  *)
    echo "usage: $0 play | test [asan|fuzz|web] | web | format" >&2
    exit 2
    ;;
esac
