#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over every source of the project on a
# build tree of its own (build/lint: configured only, never built). Exits
# non-zero on any finding. Arguments, if given, limit it to those files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
[ -n "$tidy" ] || { echo "clang-tidy is not installed (make deps)" >&2; exit 2; }
jobs=${JOBS:-$(nproc)}
lint_dir=build/lint

# Configuring writes compile_commands.json and the generated headers; nothing is compiled.
cmake -S . -B "$lint_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTU_TESTS=ON -DKESTU_BENCHMARKS=ON >/dev/null

if [ $# -gt 0 ]; then
  files=("$@")
else
  # The library folders, and the program entry's units beside Main.cpp.
  mapfile -t files < <( (find Core CorePlatform Game Tests Benchmarks -name '*.cpp' -type f
    find . -maxdepth 1 -name '*.cpp' -type f -printf '%P\n') 2>/dev/null | sort)
fi

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
export tidy lint_dir log
# One clang-tidy per file; its summary lines ("N warnings generated.") are dropped,
# findings are kept and the file is listed as failed.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} bash -c '
  out=$(mktemp -p "$log")
  if ! "$tidy" -p "$lint_dir" --quiet "{}" >"$out" 2>&1; then
    touch "$out.failed"
  fi
  grep -v -E "^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing" "$out" || true
'
failed=$(find "$log" -name '*.failed' | wc -l)
if [ "$failed" -ne 0 ]; then
  echo "clang-tidy: findings in $failed of ${#files[@]} files." >&2
  exit 1
fi
echo "clang-tidy: ${#files[@]} files clean."
