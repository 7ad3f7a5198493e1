#!/usr/bin/env bash
# Runs one console program of the build under a Wine prefix kept for the
# build's tools (never the tests' prefix, server or display).
# Usage: wine-tool.sh BUILD_DIR EXE ARGS...
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$1"
exe="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
shift 2
export WINEPREFIX="$ZT_BUILD_DIR/wine/tool-prefix"
mkdir -p "$HOME" "$WINEPREFIX"
unset DISPLAY
# Wine's services started by the first program would hold the build's output
# pipe open: start them here, detached from it.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
wine "$exe" "$@" </dev/null
