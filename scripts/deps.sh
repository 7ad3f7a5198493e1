#!/usr/bin/env bash
# Installs what the cross-build and the Wine test run need on Debian 12.
# Safe to run again: it only installs what is missing.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PKGS="mingw-w64 g++-mingw-w64-i686 wine wine32:i386 wine64 xvfb xauth locales
fonts-ipafont-gothic fonts-ipafont-mincho libgl1-mesa-dri:i386 libglx-mesa0:i386 libgl1:i386
libasound2:i386 libasound2-plugins:i386 googletest libboost-dev imagemagick cmake make
libstb-dev vorbis-tools"

missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  echo "deps: installing$missing"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi

# Japanese locale, so that Wine reports code page 932.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  echo "deps: generating ja_JP.UTF-8"
  $SUDO sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen
fi

# Wine draws title-bar buttons, scroll-bar arrows and check marks with its
# symbol font. The package that ships it also brings Wine's other fonts, which
# would change the text of every dialog: only the symbol font is taken from
# it, and wine-prefix.sh puts it in each prefix's Fonts folder.
ZT_FONT_DIR=/usr/local/share/zantomir/fonts
if [ ! -f "$ZT_FONT_DIR/marlett.ttf" ]; then
  echo "deps: Wine's symbol font"
  tmp="$(mktemp -d)"
  chmod 777 "$tmp"
  (cd "$tmp" && apt-get download -q fonts-wine) &&
    dpkg-deb -x "$tmp"/fonts-wine_*.deb "$tmp/pkg" &&
    $SUDO install -D -m 644 "$tmp/pkg/usr/share/wine/fonts/marlett.ttf" "$ZT_FONT_DIR/marlett.ttf"
  rm -rf "$tmp"
fi
