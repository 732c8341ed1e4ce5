#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source tree states its licence, REUSE-style: `reuse lint` (skipped when
# the tool is missing) and, whatever is installed, an SPDX header in every file whose format
# takes a comment, since .reuse/dep5 gives the whole tree a copyright line and would hide one
# that was forgotten.
#   licence_test.sh SOURCE_FOLDER
set -uo pipefail
cd "$1" || exit 1
failures=0

# Formats with comments: the header sits in the first lines (after a #! line, an XML
# declaration or an SVG pointer's hotspot).
while IFS= read -r file; do
  head -n 3 "$file" | grep -q 'SPDX-License-Identifier: ' || {
    echo "FAIL: $file has no SPDX-License-Identifier header"
    failures=$((failures + 1))
  }
done < <(git ls-files --cached --others --exclude-standard -- \
  '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' '*CMakeLists.txt' '*.svg' '*.qrc' '*.html' '*.md' \
  '*.desktop' '*.xml' '*.6' '*.dict' '.clang-format' '.gitignore' '.ci/*')

if command -v reuse >/dev/null; then
  reuse lint || { echo "FAIL: reuse lint"; failures=$((failures + 1)); }
else
  echo "reuse is not installed; only the headers were checked"
fi
[ "$failures" -eq 0 ] && echo "licences: every file states its licence"
exit $((failures > 0))
