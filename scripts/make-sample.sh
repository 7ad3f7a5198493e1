#!/usr/bin/env bash
# Runs the sample generator under a Wine prefix of its own and lays the fresh
# project over the program folder. Usage: make-sample.sh BUILD_DIR EXE PROJECT_DIR
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$1"
build="$ZT_BUILD_DIR"
exe="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
project="$3"
# A prefix of its own: the tests' prefix, its server and its desktop (which
# must belong to the tests' display) are never touched by the build.
export WINEPREFIX="$ZT_BUILD_DIR/wine/sample-prefix"
mkdir -p "$HOME" "$WINEPREFIX"
# A console program with no windows: no display, so nothing can wait for an
# answer on one.
unset DISPLAY
fresh="$build/sample-project.new"
rm -rf "$fresh"
log="$build/sample-project.log"
# Wine's services started by the first program would hold the build's output
# pipe open: start them here, detached from it.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
cd "$build"
if ! wine "$exe" "Z:$fresh" </dev/null >"$log" 2>&1; then
  cat "$log" >&2
  [ -f "$build/zt_make_sample.log" ] && cat "$build/zt_make_sample.log" >&2
  exit 1
fi
# The music the generator wrote as WAVs becomes the Ogg files the project
# names; a fixed stream serial keeps the bytes the same from build to build.
for wav in "$fresh"/bgm/*.wav; do
  [ -e "$wav" ] || continue
  oggenc -Q -s 1 -q 3 -o "${wav%.wav}.ogg" "$wav"
  rm -f "$wav"
done
mkdir -p "$project"
cp -R "$fresh/." "$project/"
rm -rf "$fresh"
# Ends this prefix's server now rather than when it times out.
wineserver -k >/dev/null 2>&1 || true
