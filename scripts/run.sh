#!/usr/bin/env bash
# Builds the programs and starts the editor on the sample project; its test
# play starts the game beside it. Without a display the programs run in an
# Xvfb of their own; with one, in real windows. Exit code: the editor's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/deps.sh

build="$root/build"
bash scripts/build.sh

# The build prepares the program folder: the sample project's folders with the
# programs beside them.
project="$build/project"
if [ ! -f "$project/Zantomir.exe" ] || [ ! -f "$project/Zantomir_Game.exe" ] || [ ! -d "$project/data" ]; then
  echo "run: the build prepared no program folder in $project" >&2
  exit 1
fi

. scripts/wine-setup.sh "$build"
trap zt_wine_cleanup EXIT

set +e
(cd "$project" && wine ./Zantomir.exe)
rc=$?
exit $rc
