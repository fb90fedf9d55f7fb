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

if [ "${1:-}" = "--check" ]; then
  unformatted=()
  for file in "${files[@]}"; do
    "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
  done
  if [ ${#unformatted[@]} -ne 0 ]; then
    echo "${#unformatted[@]} of ${#files[@]} files are not formatted (make format applies it):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
  fi
  echo "All ${#files[@]} files are formatted."
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$formatter" -i
fi
