#!/usr/bin/env bash
# Runs one test executable under Wine, in a fresh scratch folder.
# Usage: wine-run.sh [--own NAME] BUILD_DIR EXE [ARGS...]
# With --own (as CTest runs every test), the run gets a copy of the build's
# Wine prefix, a wineserver and an Xvfb display of its own, named NAME: runs
# side by side share no cursor, focus, desktop or window names. Without it,
# the run uses the build's prefix and $DISPLAY (see wine-setup.sh).
set -u
own=""
if [ "${1:-}" = "--own" ]; then
  own="$2"
  shift 2
fi
. "$(dirname "$0")/wine-env.sh" "$1"
shift
exe="$1"; shift
name="${own:-$(basename "$exe" .exe)}"

# A copy of the prefix at $2: Wine's program files are shared as hard links
# (nothing writes them); every other file, the registry first, is a copy of
# its own. The server's own note (wineserver) is left for the new server.
zt_copy_prefix() {
  rm -rf "$2" && mkdir -p "$(dirname "$2")" && cp -al "$1" "$2" || return 1
  rm -f "$2/wineserver"
  find "$2" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.nls' -o -iname '*.sys' \
       -o -iname '*.drv' -o -iname '*.vxd' -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' \
       -o -iname '*.tlb' -o -iname '*.ds' -o -iname '*.ax' -o -iname '*.com' -o -iname '*.ttf' \
       -o -iname '*.ttc' -o -iname '*.fon' \) \
       -exec sh -c 'for f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f" || exit 1; done' sh {} +
}

zt_run_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "${zt_xvfb_pid:-}" ]; then kill "$zt_xvfb_pid" >/dev/null 2>&1 || true; fi
  # The prefix copy is of no use once its server is gone, and the disk is
  # shared: it goes (the scratch folder stays, for a failed test's files).
  if [ -n "${own_prefix:-}" ]; then
    timeout 30 wineserver -w >/dev/null 2>&1 || true
    rm -rf "$own_prefix"
  fi
}

if [ -n "$own" ]; then
  base="$WINEPREFIX"
  if [ ! -f "$base/system.reg" ]; then
    bash "$(dirname "$0")/wine-prefix.sh" "$ZT_BUILD_DIR" || exit 2
  fi
  export WINEPREFIX="$ZT_BUILD_DIR/wine/runs/$own"
  own_prefix="$WINEPREFIX"
  zt_copy_prefix "$base" "$WINEPREFIX" || { echo "wine-run: cannot copy the prefix to $WINEPREFIX" >&2; exit 2; }
  if ! zt_start_xvfb; then
    echo "wine-run: Xvfb did not start" >&2
    zt_run_cleanup
    exit 2
  fi
  trap zt_run_cleanup EXIT
  trap 'exit 143' TERM INT
  # CTest may end a run that overstays its limit with a signal no trap sees:
  # a watcher then takes the server and the display down with it.
  runner=$$
  ( trap '' TERM INT
    while kill -0 "$runner" 2>/dev/null; do sleep 2; done
    zt_run_cleanup ) </dev/null >/dev/null 2>&1 &
elif [ -z "${DISPLAY:-}" ]; then
  echo "wine-run: no DISPLAY; run the tests through ctest or scripts/test.sh" >&2
  exit 2
fi

run="$ZT_BUILD_DIR/testrun/$name"
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 2
if [ -n "$own" ]; then
  # Wine's background services start now, detached from the test's output: a
  # service started by the test would hold its output pipe open.
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  # In the background, so a signal to end the run is handled at once.
  wine "$exe" "$@" &
  wait $!
  exit $?
fi
exec wine "$exe" "$@"
