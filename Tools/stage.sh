#!/usr/bin/env bash
# Runs one stage of a build or test run and notes its wall and CPU time, so every run shows where
# its time goes:
#   stage.sh NAME COMMAND...   runs COMMAND, noting its times under NAME; exits with its status
#   stage.sh --reset           forgets the stages noted so far
#   stage.sh --report          prints the stages noted so far, with their sum
# The notes go to $KESTU_STAGE_LOG, by default build/stages.txt.
set -uo pipefail
log=${KESTU_STAGE_LOG:-build/stages.txt}

case "${1:-}" in
--reset)
  mkdir -p "$(dirname "$log")"
  : >"$log"
  exit 0
  ;;
--report)
  [ -f "$log" ] || exit 0
  awk -F'\t' '
    BEGIN { printf "\n%-28s %10s %10s\n", "stage", "wall (s)", "CPU (s)" }
    { printf "%-28s %10.1f %10.1f\n", $1, $2, $3; wall += $2; cpu += $3 }
    END { printf "%-28s %10.1f %10.1f\n", "all stages", wall, cpu }' "$log"
  exit 0
  ;;
"")
  echo "usage: stage.sh NAME COMMAND... | --reset | --report" >&2
  exit 2
  ;;
esac

name=$1
shift
start=$(date +%s.%N)
"$@"
status=$?
end=$(date +%s.%N)
# The second line of `times` holds the user and system time of every child this shell waited for;
# the builtin must run in this shell, not in a pipeline's subshell, to see them.
times_file=$(mktemp)
times >"$times_file"
cpu=$(sed -n 2p "$times_file" | awk '{
  total = 0
  for (i = 1; i <= 2; ++i) { split($i, part, "m"); sub("s", "", part[2]); total += part[1] * 60 + part[2] }
  print total }')
rm -f "$times_file"
mkdir -p "$(dirname "$log")"
printf '%s\t%s\t%s\n' "$name" "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "$cpu" >>"$log"
exit $status
