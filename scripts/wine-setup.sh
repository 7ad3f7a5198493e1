# Prepares the build's Wine prefix, a display and the null audio device.
# Sourced by test.sh and run.sh with the build folder in $1; leaves DISPLAY set
# and registers zt_wine_cleanup for the caller's exit trap.
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$1"
mkdir -p "$HOME" "$WINEPREFIX"

# DirectSound needs an ALSA device; with no sound card the null device serves.
cat > "$HOME/.asoundrc" <<'ASOUND'
pcm.!default { type null }
ctl.!default { type hw card 0 }
ASOUND

ZT_XVFB_PID=""
if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display itself and reports it, so parallel runs never
  # collide on one number.
  dfile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dfile" >/dev/null 2>&1 &
  ZT_XVFB_PID=$!
  for _ in $(seq 1 100); do [ -s "$dfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$dfile" | tr -d '[:space:]')"
  rm -f "$dfile"
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine: creating the prefix"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
# Keeps the server alive between test processes, so each starts quickly.
wineserver -p 30 >/dev/null 2>&1 || true  # a server already running keeps its own time
# Without a window manager (our own Xvfb) Wine's X11 driver waits 2 s for one
# whenever a window it hands to the manager is hidden or destroyed, so the
# game's exit would wait on a manager that is not there: for the game program,
# Wine manages its windows itself. (Not for every program: a tested
# full-screen dialog of the framework needs the default.)
# The editor and its benchmark likewise (each closed progress window or
# dialog would wait the same 2 s).
for exe in Zantomir_Game.exe Zantomir.exe EditorShellBench.exe; do
  x11key="HKCU\\Software\\Wine\\AppDefaults\\$exe\\X11 Driver"
  if [ -n "$ZT_XVFB_PID" ]; then
    wine reg add "$x11key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
  else
    wine reg delete "$x11key" /v Managed /f >/dev/null 2>&1 || true
  fi
done
# Start Wine's background services now, detached from any test's output: a
# service started by a test would hold that test's output pipe open.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true

zt_wine_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$ZT_XVFB_PID" ]; then kill "$ZT_XVFB_PID" >/dev/null 2>&1 || true; fi
}
