#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked file is not formatted as its language's tool asks; lists what differs.
#   C++ and JavaScript: clang-format, a section each in .clang-format (fix: clang-format -i FILE)
#   Python: black, as pyproject.toml sets it                          (fix: black FILE)
#   CSS: css-beautify with the options below                          (fix: add -r to them)
#   tools/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format}"
for tool in "$clang_format" black css-beautify; do
  if ! command -v "$tool" >/dev/null; then
    echo "check_format: $tool is not installed" >&2
    exit 2
  fi
done
# Debian's css-beautify finds its modules only on Debian's own module path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
css_options=(--indent-size 2 --space-around-combinator --end-with-newline)

status=0
mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h' '*.js' '*.mjs')
if [ ${#sources[@]} -gt 0 ]; then
  "$clang_format" --dry-run --Werror "${sources[@]}" || status=1
fi
mapfile -d '' scripts < <(git ls-files -z -- '*.py')
if [ ${#scripts[@]} -gt 0 ]; then
  black --check --quiet "${scripts[@]}" || { black --check "${scripts[@]}" || true; status=1; }
fi
mapfile -d '' styles < <(git ls-files -z -- '*.css')
for style in "${styles[@]}"; do
  if ! css-beautify "${css_options[@]}" "$style" | diff -u --label "$style" --label formatted \
      "$style" -; then
    status=1
  fi
done
[ "$status" -eq 0 ] || exit 1
echo "check_format: $((${#sources[@]} + ${#scripts[@]} + ${#styles[@]})) files formatted"
