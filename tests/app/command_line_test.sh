#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run as from a terminal with no display at all: --help and
# --version answer and exit 0, anything else is refused with 2 (a seed that is not a whole
# number of 64 bits among them), and none of them opens a window.
#   command_line_test.sh VENDORIA_BINARY VERSION
set -uo pipefail
program="$1"
version="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0

# expect ARGUMENTS... -- STATUS WHERE TEXT: exits with STATUS and writes TEXT (a fixed string)
# on WHERE (out or err), and nothing on the other stream.
expect() {
  local arguments=()
  while [ "$1" != "--" ]; do arguments+=("$1"); shift; done
  shift
  local status="$1" where="$2" text="$3" out err got
  out=$(mktemp) err=$(mktemp)
  timeout 10 "$program" "${arguments[@]}" >"$out" 2>"$err"
  got=$?
  local said other
  if [ "$where" = out ]; then said="$out" other="$err"; else said="$err" other="$out"; fi
  if [ "$got" != "$status" ] || ! grep -qF -- "$text" "$said" || [ -s "$other" ]; then
    echo "FAIL: vendoria ${arguments[*]}: status $got (want $status), \"$text\" on std$where"
    echo "  stdout: $(cat "$out")"
    echo "  stderr: $(cat "$err")"
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}

expect --help -- 0 out "Uso: vendoria"
expect -h -- 0 out "--version"
expect --version -- 0 out "Vendoria $version"
expect --version -- 0 out "GPL"
expect --version --help -- 0 out "Uso: vendoria"
expect -platform offscreen --version -- 0 out "Vendoria $version"
expect --style=fusion --help -- 0 out "Uso: vendoria"
expect --bogus -- 2 err 'opção desconhecida: "--bogus"'
expect -x -- 2 err "vendoria --help"
expect extra -- 2 err 'argumento inesperado: "extra"'
expect --help extra -- 2 err "argumento inesperado"
expect -platform -- 2 err "precisa de um valor"
expect -reverse=1 -- 2 err "opção desconhecida"
expect --help -- 0 out "--seed N"
# The whole range of seeds is taken: the version is still answered without a display.
expect --seed 0 --version -- 0 out "Vendoria $version"
expect --seed=18446744073709551615 --version -- 0 out "Vendoria $version"
expect --seed -- 2 err '"--seed" precisa de um valor'
for bad in 18446744073709551616 -1 +5 " 5" 5x 1.5 0x10 abc ""; do
  expect --seed "$bad" -- 2 err "a semente \"$bad\" não é um número inteiro"
done
expect --seed= -- 2 err 'a semente "" não é'

# The first line of --version is exactly the name and the version.
first=$("$program" --version | head -n 1)
[ "$first" = "Vendoria $version" ] || { echo "FAIL: --version says \"$first\""; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "command line: all cases pass"
exit $((failures > 0))
