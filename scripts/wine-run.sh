#!/usr/bin/env bash
# Runs one test executable under the build's Wine prefix, in a fresh scratch folder.
# Usage: wine-run.sh BUILD_DIR EXE [ARGS...]
set -u
. "$(dirname "$0")/wine-env.sh" "$1"
shift
exe="$1"; shift
if [ -z "${DISPLAY:-}" ]; then
  echo "wine-run: no DISPLAY; run the tests through scripts/test.sh" >&2
  exit 2
fi
run="$ZT_BUILD_DIR/testrun/$(basename "$exe" .exe)"
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 2
exec wine "$exe" "$@"
