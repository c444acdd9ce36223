#!/usr/bin/env bash
# Builds the game as a web page: build/web/zuruza.html with its .js, .wasm
# and packaged data. Installs what is missing first (the game's own build
# packages, Debian's emscripten, libstb-dev and chromium, and the browser
# test's npm package).
#   ./web.sh            build the page
#   ./web.sh --serve    build, then serve build/web on 127.0.0.1 (prints the address)
#   ./web.sh --test     build, then run the browser test (screenshots in /tmp/shots-web/)
#   ./web.sh --bench    build, then run the page's benchmark mode in Chromium
set -euo pipefail
cd "$(dirname "$0")"
mode="${1:-}"
case "$mode" in
  ""|--serve|--test|--bench) ;;
  *) echo "usage: ./web.sh [--serve|--test|--bench]" >&2; exit 2 ;;
esac
jobs="${ZURUZA_JOBS:-$(nproc)}"

source ./deps.sh
zuruza_install_deps
web_packages=(emscripten libstb-dev chromium nodejs npm python3)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node already on the PATH (not Debian's) serves as well.
if command -v node >/dev/null && command -v npm >/dev/null; then
  kept=()
  for p in "${missing[@]}"; do [ "$p" = nodejs ] || [ "$p" = npm ] || kept+=("$p"); done
  missing=("${kept[@]+"${kept[@]}"}")
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# emcc runs on this node; Debian's acorn lives in Debian's module folder.
export NODE_PATH=/usr/share/nodejs

# The data comes from the native asset build, and the browser test compares
# the page with the native headless picture of the same frame.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target zuruza_data zuruza
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
echo "built build/web/zuruza.html"

node_dir=build/web-node
if { [ "$mode" = --test ] || [ "$mode" = --bench ]; } && [ ! -d "$node_dir/node_modules/playwright-core" ]; then
  npm install --prefix "$node_dir" --no-audit --no-fund --silent "playwright-core@1"
fi

case "$mode" in
  --serve)
    port="${ZURUZA_WEB_PORT:-8960}"
    echo "serving the game at http://127.0.0.1:$port/zuruza.html (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
    ;;
  --test)
    exec env NODE_PATH="$PWD/$node_dir/node_modules" node web/test/browser_test.cjs \
      --web build/web --native build/release/bin/zuruza --data build/release/data --shots /tmp/shots-web
    ;;
  --bench)
    exec env NODE_PATH="$PWD/$node_dir/node_modules" node web/test/bench_page.cjs --web build/web
    ;;
esac
