#!/usr/bin/env bash
# Runs every fuzz target built in build/fuzz (or those named as arguments) for
# FUZZ_SECONDS seconds each (60 by default), FUZZ_PARALLEL of them at once (4 by
# default). Each starts from its kept corpus, Tests/Fuzz/Corpus/<target>/, and
# adds what it finds to build/fuzz/corpus/<target>/; a crashing input is written
# to build/fuzz/artifacts/<target>/. Exits non-zero when any target failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${FUZZ_SECONDS:-60}
parallel=${FUZZ_PARALLEL:-4}
fuzz_dir=${FUZZ_DIR:-build/fuzz}

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(grep '^[A-Za-z]' Tests/Fuzz/FuzzTargets.txt)
fi

run_target() {
  local name=$1
  local program="$fuzz_dir/Tests/Fuzz/Fuzz$name"
  local work="$fuzz_dir/corpus/$name"
  local artifacts="$fuzz_dir/artifacts/$name"
  mkdir -p "$work" "$artifacts" "$fuzz_dir/logs"
  # An input that runs for long or makes one large allocation is a fault too: a few bytes from
  # outside must not make a reader loop or allocate without bound. Each target's process is the only
  # one adding to its work corpus, so it does not look there for inputs of others: that look lists
  # the folder every second and reads and hashes again each input written since.
  local status=0
  "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -malloc_limit_mb=128 -print_final_stats=1 -reload=0 \
    -artifact_prefix="$artifacts/" "$work" "Tests/Fuzz/Corpus/$name" >"$fuzz_dir/logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$fuzz_dir/logs/$name.status"
}

echo "Fuzzing ${#targets[@]} targets for $seconds s each, $parallel at once; logs in $fuzz_dir/logs/."
for name in "${targets[@]}"; do
  [ -x "$fuzz_dir/Tests/Fuzz/Fuzz$name" ] || { echo "No fuzz program for $name (make fuzz builds them)" >&2; exit 2; }
  rm -f "$fuzz_dir/logs/$name.status"
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  run_target "$name" &
done
wait

failed=0
printf '%-24s %8s %12s %8s %8s  %s\n' target seconds executions cov corpus result
for name in "${targets[@]}"; do
  result=passed
  if [ "$(cat "$fuzz_dir/logs/$name.status" 2>/dev/null)" != 0 ]; then
    result="FAILED: see $fuzz_dir/logs/$name.log and $fuzz_dir/artifacts/$name/"
    failed=1
  fi
  log="$fuzz_dir/logs/$name.log"
  # A target that fails early prints none of these.
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1 || true)
  elapsed=$(sed -n 's/.*Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1 || true)
  coverage=$( (grep -o 'cov: [0-9]*' "$log" || true) | tail -1 | cut -d' ' -f2)
  corpus=$(find "$fuzz_dir/corpus/$name" -type f | wc -l)
  printf '%-24s %8s %12s %8s %8s  %s\n' "$name" "${elapsed:--}" "${executions:--}" "${coverage:--}" "$corpus" "$result"
done
if [ "$failed" -ne 0 ]; then
  echo "A fuzz target failed. Fix the fault, then keep the input in Tests/Fuzz/Corpus/<target>/." >&2
  exit 1
fi
