#!/usr/bin/env bash
# Makes the build's Wine prefix when it is missing; the test runs copy it.
# Usage: wine-prefix.sh BUILD_DIR
set -u
. "$(dirname "$0")/wine-env.sh" "$1"
mkdir -p "$HOME" "$(dirname "$WINEPREFIX")"
# DirectSound needs an ALSA device; with no sound card the null device serves.
if [ ! -f "$HOME/.asoundrc" ]; then
  cat > "$HOME/.asoundrc" <<'ASOUND'
pcm.!default { type null }
ctl.!default { type hw card 0 }
ASOUND
fi
# One maker at a time: CTest's set-up and a shell's wine-setup.sh may meet.
exec 9>"$ZT_BUILD_DIR/wine/prefix.lock"
flock 9
# Wine's symbol font (scripts/deps.sh takes it from its package): without it
# title-bar buttons show as letters. Prefixes made before it get it too.
zt_add_symbol_font() {
  local font=/usr/local/share/zantomir/fonts/marlett.ttf
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ -f "$font" ] && [ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ]; then
    cp "$font" "$fonts/marlett.ttf"
  fi
}
if [ -f "$WINEPREFIX/system.reg" ]; then
  zt_add_symbol_font
  exit 0
fi
echo "wine: creating the prefix"
zt_xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
  zt_start_xvfb || echo "wine: no display for making the prefix" >&2
fi
wineboot -i >/dev/null 2>&1 || true
# Xvfb has no window manager: Wine would wait 2 s for one each time a managed
# window is hidden (every box a test answers), so the tests' windows are
# unmanaged. wine-setup.sh sets it again for a display of the user's.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 || true
wineserver -w
zt_add_symbol_font
if [ -n "$zt_xvfb_pid" ]; then kill "$zt_xvfb_pid" >/dev/null 2>&1 || true; fi
[ -f "$WINEPREFIX/system.reg" ]
