#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up with a 1 GiB sparse Lemons.dat whose table needs a repair, so that the start writes
# it back: wall time, peak resident memory, and the disk the file takes before and after.
#   bench/sparse_table_start.sh [BUILD_FOLDER]      (default build/default)
set -euo pipefail
driver="$(realpath "${1:-build/default}")/tools/script/vendoria-script"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
truncate -s 1G Lemons.dat
printf 'end' | dd of=Lemons.dat bs=1 seek=$((1024 * 1024 * 1024 - 3)) conv=notrunc status=none
echo "before: $(du -k Lemons.dat | cut -f1) KB on disk, $(stat -c %s Lemons.dat) bytes"
/usr/bin/time -f "start: %e s, peak %M KB resident" "$driver" <<<"start" >/dev/null
echo "after:  $(du -k Lemons.dat | cut -f1) KB on disk, $(stat -c %s Lemons.dat) bytes," \
  "ends with \"$(tail -c 3 Lemons.dat)\", begins with \"$(head -c 9 Lemons.dat)\""
