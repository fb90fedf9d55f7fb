#!/usr/bin/env bash
# Applies .clang-format to every C++ source of the project, or with --check
# lists the files whose layout differs from it and exits non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

formatter=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$formatter" ] || { echo "clang-format is not installed (make deps)" >&2; exit 2; }

# The library folders, and the program entry's units beside Main.cpp.
mapfile -d '' files < <( (find Core CorePlatform Game Tests Benchmarks \( -name '*.cpp' -o -name '*.h' \) -type f -print0
  find . -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) -type f -printf '%P\0') 2>/dev/null | sort -z)

# Both ways run clang-format over batches of files on every core: one process per file spent most
# of its time starting up.
batch() { printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$formatter" "$@"; }

if [ "${1:-}" = "--check" ]; then
  # A file that differs yields "<file>:<line>:<column>: error: code should be clang-formatted"; any
  # other complaint (an unreadable file, a broken .clang-format) fails the check as it stands.
  report=$(batch --dry-run --Werror 2>&1 >/dev/null) && status=0 || status=$?
  mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
  if [ ${#unformatted[@]} -ne 0 ]; then
    echo "${#unformatted[@]} of ${#files[@]} files are not formatted (make format applies it):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
  fi
  if [ "$status" -ne 0 ]; then
    echo "clang-format failed:" >&2
    echo "$report" >&2
    exit 1
  fi
  echo "All ${#files[@]} files are formatted."
else
  batch -i
fi
