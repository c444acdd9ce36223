#!/usr/bin/env bash
# Builds the release game and starts it. With no display it plays the
# headless demo and says where its screenshots went, before the demo and
# again after it with how many it saved. Extra arguments go to the game.
# The exit code is the game's.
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
  # Only the pictures of this run are counted: older ones stay, untouched.
  # A picture counts when its name or its modification time is new, so a
  # run as fast as the clock's tick still counts what it wrote over.
  pictures() { find "$shots" -maxdepth 1 -name 'frame_*.png' -printf '%f %T@\n' | sort; }
  before=$(mktemp)
  trap 'rm -f "$before"' EXIT
  pictures >"$before"
  echo "No display: running the headless demo; screenshots go to $(pwd)/$shots"
  status=0
  "$game" --headless --demo --autoplay --frames 1800 --screenshot-every 60 --screenshot-dir "$shots" "$@" || status=$?
  saved=$(pictures | comm -13 "$before" - | wc -l)
  echo "The demo saved $saved screenshots in $(pwd)/$shots"
  exit "$status"
fi
exec "$game" "$@"
