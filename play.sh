#!/usr/bin/env bash
# Builds the release game and starts it. With no display it plays the
# headless demo and says where its screenshots went. Extra arguments go to
# the game.
set -euo pipefail
cd "$(dirname "$0")"
source ./deps.sh
zuruza_install_deps
cmake --preset release >/dev/null
cmake --build --preset release
game=build/release/bin/zuruza
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shots=screenshots
  mkdir -p "$shots"
  echo "No display: running the headless demo; screenshots go to $(pwd)/$shots"
  exec "$game" --headless --demo --autoplay --frames 1800 --screenshot-every 60 --screenshot-dir "$shots" "$@"
fi
exec "$game" "$@"
