#!/usr/bin/env bash
# Runs the libFuzzer targets (CSV import parser, history database loader) for SECONDS each
# (default 20), in parallel, from fresh seeds plus the corpus kept in build-fuzz/corpus/.
#   scripts/fuzz.sh [SECONDS]
# A finding is saved as build-fuzz/findings/TARGET-crash-* (or leak-, timeout-) and fails
# the run; replay it with build-fuzz/tests/fuzz/TARGET FILE.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-20}
cd "$root"
[[ -f build-fuzz/build.ninja ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel >/dev/null

out=build-fuzz
mkdir -p "$out/findings" "$out/logs"
build-fuzz/tests/fuzz/fuzz_seeds "$out/seeds/FuzzCsvImport" "$out/seeds/FuzzDatabaseLoad"

pids=()
for target in FuzzCsvImport FuzzDatabaseLoad; do
  mkdir -p "$out/corpus/$target"
  # Some inputs the loader reads are larger than libFuzzer's default limit; the CSV lines too.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 "$out/tests/fuzz/$target" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$target-" "$out/corpus/$target" "$out/seeds/$target" \
    >"$out/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
  target=$([[ $i == 0 ]] && echo FuzzCsvImport || echo FuzzDatabaseLoad)
  if wait "${pids[$i]}"; then result=ok; else result=FAILED; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$target.log" | grep -o '[0-9]*$' || echo "?")
  corpus=$(ls "$out/corpus/$target" | wc -l)
  echo "fuzz $target: $result, $runs executions in ${seconds}s, corpus $corpus inputs"
  if [[ $result == FAILED ]]; then tail -n 40 "$out/logs/$target.log"; fi
done
exit $status
