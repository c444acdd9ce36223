#!/usr/bin/env bash
# Builds the debug preset (AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs every test. The exit code is the tests'.
set -euo pipefail
cd "$(dirname "$0")"
source ./deps.sh
zuruza_install_deps
cmake --preset debug >/dev/null
cmake --build --preset debug
export SDL_AUDIODRIVER=dummy
# Sanitized stacks with function names, also for tests ctest runs directly.
if symbolizer=$(zuruza_symbolizer); then
  export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi
ctest --test-dir build/debug --output-on-failure -j "$(nproc)"
