#!/usr/bin/env bash
# The game's command line: --help lists the options and exits 0; an unknown option, a missing
# value or a bad number prints the usage and exits 2, before anything starts; the bot asked
# for a level that does not exist exits 1 and names it.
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
expect 2 "--autoplay needs a level id above 0, not '0'" stderr --autoplay 0
expect 2 "--seed needs a whole number, not 'x'" stderr --autoplay 1 --seed x
# A level that does not exist is refused once the tables are read, with its id.
data=$(mktemp -d)
expect 1 "there is no level 987654" stderr --headless --autoplay 987654 --data-dir "$data"
rm -rf "$data"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "command-line checks passed"
