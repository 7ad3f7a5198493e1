#!/usr/bin/env bash
# Builds the programs and starts the game on the sample project. Without a
# display the game runs in an Xvfb of its own; with one, in a real window.
# Exit code: the game's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/deps.sh

build="$root/build"
bash scripts/build.sh

# The build prepares the program folder: the sample project's folders with the
# programs beside them.
project="$build/project"
if [ ! -f "$project/Zantomir_Game.exe" ] || [ ! -d "$project/data" ]; then
  echo "run: the build prepared no program folder in $project" >&2
  exit 1
fi

. scripts/wine-setup.sh "$build"
trap zt_wine_cleanup EXIT

set +e
(cd "$project" && wine ./Zantomir_Game.exe)
rc=$?
exit $rc
