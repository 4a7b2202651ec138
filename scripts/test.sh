#!/usr/bin/env bash
# Builds and runs every test: the whole suite natively with address and undefined-behaviour
# sanitizers, the core's suites as WebAssembly under Node, the web control in Chromium, and each
# reader's fuzz target for a fixed number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake --preset dev
cmake --build --preset dev
ctest --preset dev

export NODE_PATH=/usr/share/nodejs
cmake --preset web
cmake --build --preset web
ctest --preset web
node --test --test-concurrency=1 tests/web/

cmake --preset fuzz
cmake --build --preset fuzz
for target in build/fuzz/fuzz/*_fuzz; do
  echo "fuzzing $(basename "$target")"
  "$target" -runs=20000 -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
    2>&1 | tail -n 2
done
