#!/usr/bin/env bash
# The game's command line: --help lists the options and exits 0; an unknown option, a missing
# value or a bad number prints the usage and exits 2, before anything starts.
#   options_test.sh <path to fenmark>
set -u
game=$1
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# expect <exit code> <text the named stream must hold> <stdout|stderr> <args...>
expect() {
  local code=$1 text=$2 stream=$3
  shift 3
  "$game" "$@" >"$out" 2>"$err"
  local got=$?
  local file=$out
  [ "$stream" = stderr ] && file=$err
  if [ "$got" -ne "$code" ] || ! grep -qF -- "$text" "$file"; then
    echo "FAIL: fenmark $* -> exit $got (want $code); $stream:"; cat "$file"
    failures=$((failures + 1))
  fi
}

expect 0 "--screenshot FILE.png" stdout --help
expect 0 "--data-dir FOLDER" stdout -h
expect 0 "--phone" stdout --help
expect 0 "--help" stdout --headless --help
expect 2 "unknown option '--bogus'" stderr --bogus
expect 2 "usage: fenmark" stderr --headless extra
expect 2 "--frames needs a value" stderr --frames
expect 2 "not 'many'" stderr --frames many
expect 2 "not '-3'" stderr --frames -3
expect 2 "--template needs a value" stderr --template

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "command-line checks passed"
