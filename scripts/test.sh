#!/usr/bin/env bash
# Builds everything and runs every test under Wine. Exit code: the suite's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/deps.sh

build="$root/build"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

. scripts/wine-setup.sh "$build"
trap zt_wine_cleanup EXIT

set +e
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@")
rc=$?
exit $rc
