#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build (make fuzz) for a while, several at once.
# Each works on its own corpus, kept between runs under <build>/corpus/<name> and
# seeded from the folders and files its fm_fuzz_target() names (tests/fuzz/CMakeLists.txt).
# A crash, a sanitizer report, an input slower than 10 s or a process above 2 GB fails the
# run; the input that did it is left under <build>/findings/ and its log is printed.
#   scripts/fuzz.sh <build folder> [seconds per program] [programs at once]
set -euo pipefail
build=${1:?usage: scripts/fuzz.sh <build folder> [seconds] [jobs]}
seconds=${2:-60}
jobs=${3:-4}
list="$build/fuzz-targets.txt"
[ -f "$list" ] || { echo "fuzz: no $list (configure with -DFM_FUZZ=ON)" >&2; exit 2; }
mkdir -p "$build/corpus" "$build/findings" "$build/logs" "$build/seeds"

# One program: its corpus first (new inputs land there), then its seed folders.
run_one() {
  local name=$1 program=$2 maxlen=$3 dict=$4 seeds=$5
  local corpus="$build/corpus/$name" seedDir="$build/seeds/$name" log="$build/logs/$name.log"
  mkdir -p "$corpus" "$seedDir"
  local dirs=("$corpus" "$seedDir")
  local seed
  IFS=':' read -r -a seedList <<< "$seeds"
  for seed in "${seedList[@]}"; do
    if [ -d "$seed" ]; then dirs+=("$seed"); elif [ -f "$seed" ]; then cp -f "$seed" "$seedDir/"; fi
  done
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$maxlen"
              -print_final_stats=1 -artifact_prefix="$build/findings/$name-")
  [ -n "$dict" ] && args+=(-dict="$dict")
  if "$program" "${args[@]}" "${dirs[@]}" >"$log" 2>&1; then
    echo "fuzz: $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?') runs, no finding"
  else
    echo "fuzz: $name FAILED; its input is in $build/findings/ and its log follows" >&2
    tail -n 60 "$log" >&2
    return 1
  fi
}

pids=()
failed=0
while IFS='|' read -r name program maxlen dict seeds; do
  [ -n "$name" ] || continue
  [ -x "$program" ] || { echo "fuzz: $program is not built" >&2; exit 2; }
  # At most $jobs programs at once.
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$name" "$program" "$maxlen" "$dict" "$seeds" < /dev/null &
  pids+=("$!")
done < "$list"
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"
