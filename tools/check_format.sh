#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ or JavaScript file is not formatted as .clang-format asks (a section
# for each language); lists what differs.
#   tools/check_format.sh        (fix with: clang-format -i FILE ...)
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$clang_format" >/dev/null; then
  echo "check_format: $clang_format is not installed" >&2
  exit 2
fi
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.js')
[ ${#files[@]} -gt 0 ] || exit 0
"$clang_format" --dry-run --Werror "${files[@]}"
echo "check_format: ${#files[@]} files formatted"
