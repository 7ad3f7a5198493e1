#!/usr/bin/env bash
# Runs the whole suite N times in a row from the same build while busy loops
# load the processors beside it, and prints per run: pass or fail, the wall
# time, and the five slowest tests beside their limits.
# Usage: stress-test.sh [N]          (default 3)
# Environment: ZT_STRESS_LOAD   busy processes beside the suite (default: one
#                               per core; 0 for none)
#              ZT_STRESS_JOBS   ctest -j (default: the number of cores)
#              ZT_BUILD_DIR     the build to test (default: build/)
# Exit code: 0 when every run passed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
build="${ZT_BUILD_DIR:-$root/build}"
load="${ZT_STRESS_LOAD:-$(nproc)}"
jobs="${ZT_STRESS_JOBS:-$(nproc)}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ && "$load" =~ ^[0-9]+$ && "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: stress-test.sh [N]  (N, ZT_STRESS_LOAD and ZT_STRESS_JOBS are whole numbers)" >&2
  exit 2
fi
if [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "stress-test: no build in $build; run scripts/build.sh first" >&2
  exit 2
fi
logs="$build/stress"
mkdir -p "$logs"

# The busy loops, ended with the script whatever way it ends.
busy=()
stop_load() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap stop_load EXIT
trap 'exit 130' INT TERM
for _ in $(seq 1 "$load"); do
  ( exec nice -n 0 bash -c 'while :; do :; done' ) &
  busy+=($!)
done

# Each test's limit, from CTest's own description of the suite.
limits="$logs/limits.txt"
(cd "$build" && ctest --show-only=json-v1) | python3 -c '
import json, sys
for t in json.load(sys.stdin)["tests"]:
    limit = next((p["value"] for p in t.get("properties", []) if p["name"] == "TIMEOUT"), 1500)
    print(t["name"], limit)
' > "$limits"

echo "stress: $runs run(s) of the suite in $build, ctest -j $jobs, $load busy process(es) beside it"
echo "stress: load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
green=0
for run in $(seq 1 "$runs"); do
  log="$logs/run$run.log"
  start=$(date +%s.%N)
  (cd "$build" && ctest -j "$jobs" --output-on-failure) > "$log" 2>&1
  rc=$?
  end=$(date +%s.%N)
  wall=$(python3 -c "print('%.0f' % ($end - $start))")
  if [ $rc -eq 0 ]; then verdict=PASS; green=$((green + 1)); else verdict=FAIL; fi
  echo "run $run: $verdict, wall ${wall} s, load average $(cut -d' ' -f1-3 /proc/loadavg) ($log)"
  grep -E '^ *[0-9]+/[0-9]+ Test +#' "$log" | grep -vE 'Passed' | sed 's/^/    not passed: /'
  echo "  slowest five (seconds / limit):"
  python3 - "$log" "$limits" <<'PY'
import re, sys
log, limits = sys.argv[1], sys.argv[2]
limit = dict(line.split() for line in open(limits) if line.strip())
times = []
for line in open(log, errors="replace"):
    m = re.match(r"\s*\d+/\d+ Test +#\d+: (\S+) .*?([\d.]+) sec", line)
    if m:
        times.append((float(m.group(2)), m.group(1)))
for secs, name in sorted(times, reverse=True)[:5]:
    lim = float(limit.get(name, 1500))
    print("    %-28s %7.1f s / %5.0f s = %.2f of its limit" % (name, secs, lim, secs / lim))
PY
done
echo "stress: $green of $runs run(s) green"
[ "$green" -eq "$runs" ]
