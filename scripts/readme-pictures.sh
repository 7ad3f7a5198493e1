#!/usr/bin/env bash
# Makes the README's pictures from the real programs: builds, starts the
# editor and the game on a copy of the sample inside an Xvfb of its own, and
# writes docs/pictures/*.png. Usage: scripts/readme-pictures.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cmake --build "$build" -j 8 --target test_tools_sample_playthrough zt_sample_project Zantomir Zantomir_Game
# A display of its own: the pictures show only the programs' windows.
unset DISPLAY
. "$root/scripts/wine-setup.sh" "$build"
trap zt_wine_cleanup EXIT
exe="$build/tests/tools/sample/playthrough/test_tools_sample_playthrough.exe"
bash "$root/scripts/wine-run.sh" "$build" "$exe" --gtest_also_run_disabled_tests \
  --gtest_filter='ReadmePictures.*'
out="$root/docs/pictures"
mkdir -p "$out"
shots="$build/testrun/test_tools_sample_playthrough"
for name in editor play_walkers play_shooters play_boss; do
  # -strip: no dates in the files, so the same screens give the same bytes.
  convert "$shots/readme_$name.bmp" -strip "$out/$name.png"
done
echo "written: $out"
