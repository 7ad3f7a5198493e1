# Prepares the build's Wine prefix, a display and the null audio device, for
# running a program or a test executable by hand (CTest's runs each make
# their own display and prefix copy: see wine-run.sh).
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
  zt_start_xvfb || echo "wine-setup: Xvfb did not start" >&2
  ZT_XVFB_PID="$zt_xvfb_pid"
fi

bash "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh" "$1"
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
