# Environment of the project's own Wine prefix; sourced with the build folder in $1.
ZT_BUILD_DIR="$(cd "$1" && pwd)"
export WINEARCH=win32
export WINEPREFIX="$ZT_BUILD_DIR/wine/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8

# A home of its own, so the ALSA null device does not touch the user's settings.
export HOME="$ZT_BUILD_DIR/wine/home"

# Starts an Xvfb of its own and points DISPLAY at it; its process id goes to
# zt_xvfb_pid. Xvfb picks a free display itself and reports it, so parallel
# runs never collide on one number. Fails when no display came up.
zt_start_xvfb() {
  local dfile number
  dfile="$(mktemp)" || return 1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dfile" >/dev/null 2>&1 &
  zt_xvfb_pid=$!
  for _ in $(seq 1 300); do [ -s "$dfile" ] && break; sleep 0.1; done
  number="$(head -n1 "$dfile" | tr -d '[:space:]')"
  rm -f "$dfile"
  [ -n "$number" ] || return 1
  export DISPLAY=":$number"
}
