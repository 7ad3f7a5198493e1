#!/usr/bin/env bash
# Builds and runs every benchmark under Wine (they are not part of the test suite).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
build="$root/build"
bash scripts/build.sh
. scripts/wine-setup.sh "$build"
trap zt_wine_cleanup EXIT
rc=0
for exe in "$build"/benchmarks/*.exe; do
  echo "== $(basename "$exe" .exe)"
  scripts/wine-run.sh "$build" "$exe" || rc=1
done
exit $rc
