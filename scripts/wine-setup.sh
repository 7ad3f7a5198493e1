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
wineserver -p 30 || true  # a server already kept alive for this prefix is fine
# Xvfb has no window manager: Wine would wait 2 s for one each time a managed
# window is hidden (every box a test answers), so on our own Xvfb windows are
# unmanaged. On a display of the user's, the window manager keeps them.
if [ -n "$ZT_XVFB_PID" ]; then zt_managed=N; else zt_managed=Y; fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$zt_managed" /f </dev/null >/dev/null 2>&1 || true
# Start Wine's background services now, detached from any test's output: a
# service started by a test would hold that test's output pipe open.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true

zt_wine_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$ZT_XVFB_PID" ]; then kill "$ZT_XVFB_PID" >/dev/null 2>&1 || true; fi
}
