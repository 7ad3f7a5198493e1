# Environment of the project's own Wine prefix; sourced with the build folder in $1.
ZT_BUILD_DIR="$(cd "$1" && pwd)"
export WINEARCH=win32
export WINEPREFIX="$ZT_BUILD_DIR/wine/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8

# A home of its own, so the ALSA null device does not touch the user's settings.
export HOME="$ZT_BUILD_DIR/wine/home"
