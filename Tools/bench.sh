#!/usr/bin/env bash
# Runs the benchmark program with the given arguments, writing its JSON results to OUT:
#   bench.sh OUT PROGRAM [ARGUMENTS...]
# The program writes its results as each benchmark ends, so a run that dies partway leaves the
# file cut off. OUT is valid JSON after every run all the same: a cut-off file is closed after its
# last whole benchmark and notes how the run ended ("run_ended"), so the figures taken are kept and
# the failure is plain. Exits with the program's status.
set -uo pipefail
out=$1
shift
partial="$out.part"
rm -f "$partial"
"$@" --benchmark_out="$partial" --benchmark_out_format=json
status=$?
python3 - "$partial" "$out" "$status" <<'PY'
import json
import sys

partial, out, status = sys.argv[1], sys.argv[2], int(sys.argv[3])
try:
    with open(partial, encoding="utf-8") as f:
        text = f.read()
except OSError:
    text = ""
try:
    results = json.loads(text)
except ValueError:
    # Keep the whole benchmarks written before the end: each closes on a line "    }".
    results = {"context": {}, "benchmarks": []}
    head, found, _ = text.rpartition("\n    }")
    for closing in ("\n  ]\n}\n", "\n}\n"):
        try:
            results = json.loads(head + found + closing) if found else results
            break
        except ValueError:
            continue
    results.setdefault("benchmarks", [])
if status != 0:
    last = results["benchmarks"][-1]["name"] if results["benchmarks"] else "none"
    results["run_ended"] = "exit status %d after the benchmark %s" % (status, last)
with open(out, "w", encoding="utf-8") as f:
    json.dump(results, f, indent=2)
    f.write("\n")
PY
rm -f "$partial"
exit "$status"
