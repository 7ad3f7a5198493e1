#!/usr/bin/env bash
# Builds everything and runs every test under Wine. Exit code: the suite's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/deps.sh

build="$root/build"
bash scripts/build.sh

# Each test makes its own display and copy of the build's Wine prefix.
bash scripts/wine-prefix.sh "$build"

set +e
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@")
rc=$?
exit $rc
