#!/usr/bin/env bash
# Installs the Debian packages the game, its asset pipeline and its tests
# need, when any is missing. Sourced by play.sh and test.sh. llvm-14 brings
# the symbolizer that gives sanitizer reports their function names; clang
# only recommends it. desktop-file-utils and appstream validate the
# installed desktop files; dpkg-dev (dpkg-shlibdeps for CPack) and
# debootstrap serve the Debian package test (ZURUZA_DEB_TEST=1). The JDK
# builds the Java host of the game's native library and runs its test.
ZURUZA_PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev llvm-14 pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcairo2-dev libvorbis-dev libmp3lame-dev libmpg123-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-linuxlibertine fonts-nanum fonts-gfs-neohellenic fonts-vlgothic libfreetype-dev
  xvfb xauth xfonts-base xdotool libgl1-mesa-dri
  desktop-file-utils appstream dpkg-dev debootstrap
  openjdk-17-jdk-headless
)

zuruza_install_deps() {
  local missing=()
  local p
  for p in "${ZURUZA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The symbolizer for sanitizer reports: llvm-14 installs it under a
# versioned name that the sanitizer runtime does not look for.
zuruza_symbolizer() {
  local s
  for s in /usr/lib/llvm-14/bin/llvm-symbolizer "$(command -v llvm-symbolizer-14 2>/dev/null)" \
           "$(command -v llvm-symbolizer 2>/dev/null)"; do
    if [ -n "$s" ] && [ -x "$s" ]; then
      echo "$s"
      return 0
    fi
  done
  return 1
}
