#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Does nothing when all of them are already present.
set -euo pipefail

packages=(
  g++ cmake make ninja-build pkg-config bison
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev wx3.2-i18n libgtk-3-dev
  libgsoap-dev gsoap
  libcurl4-openssl-dev libssl-dev
  zlib1g-dev
  xvfb xauth xdotool libx11-dev imagemagick
  openbox metacity mutter xfwm4 dbus-daemon x11-utils
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# A Dutch locale (decimal comma), so that the tests can prove that number
# texts do not follow the process locale.
if ! locale -a 2>/dev/null | grep -qi '^nl_NL\.utf-\?8$'; then
  $sudo sed -i 's/^# *\(nl_NL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi
