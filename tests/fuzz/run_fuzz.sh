#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target for a while on a scratch copy of its seed corpus, so the tree is never
# written; a crash, a leak, a slow input or a broken rule fails and is kept for a person.
#   run_fuzz.sh TARGET CORPUS DICTIONARY SECONDS FINDINGS_FOLDER [MORE LIBFUZZER OPTIONS]
set -euo pipefail
# Absolute paths: a target may change its working folder.
mkdir -p "$5"
target="$(realpath "$1")" corpus="$(realpath "$2")" dictionary="$(realpath "$3")"
seconds="$4" findings="$(realpath "$5")"
shift 5

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -r "$corpus" "$scratch/corpus"

# A seed of our own, printed first, so a run can be told apart and repeated (FUZZ_SEED=N).
seed="${FUZZ_SEED:-$(($(od -An -N4 -tu4 /dev/urandom) % 2147483646 + 1))}"
echo "seed $seed"
status=0
"$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -dict="$dictionary" -artifact_prefix="$findings/" "$@" "$scratch/corpus" \
  >"$scratch/log" 2>&1 || status=$?
# The numbers of the run, and everything when it failed, ending with the input that replays it.
if [ "$status" -ne 0 ]; then
  cat "$scratch/log"
  echo "FAIL: $(basename "$target") exited with $status (seed $seed)"
  grep -o 'Test unit written to .*' "$scratch/log" | while read -r _ _ _ _ input; do
    echo "replay: $target $input"
  done || true
else
  grep -E '^(#[0-9]+.*DONE|stat::|INFO: -max_total_time|Done [0-9]+ runs)' "$scratch/log" || true
  echo "corpus: $(find "$scratch/corpus" -type f | wc -l) inputs"
fi
exit "$status"
