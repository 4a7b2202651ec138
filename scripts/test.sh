#!/usr/bin/env bash
# Builds and runs every test: the whole suite natively with address and undefined-behaviour
# sanitizers, the library installed and its examples built against it, the four-thread tests
# under ThreadSanitizer, the core's suites as WebAssembly under Node, the web control in
# Chromium, each fuzz target for a fixed number of runs, and the Windows control under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake --preset dev
cmake --build --preset dev
ctest --preset dev
scripts/check_install.sh

# Separate boards on separate threads: the four-thread rendering tests of the core and of the
# library under ThreadSanitizer (only their suites are built).
cmake --preset tsan
cmake --build --preset tsan
build/tsan/tests/test_native --gtest_filter='ThreadsTest.*'
build/tsan/tests/test_library --gtest_filter='LibraryRender.FourThreadsDrawTheirOwnGamesAtOnce'

export NODE_PATH=/usr/share/nodejs
cmake --preset web
cmake --build --preset web
ctest --preset web
node --test --test-concurrency=1 tests/web/

cmake --preset fuzz
cmake --build --preset fuzz
# Each target starts from its seeds (fuzz/corpus/<target> and the inputs of past findings in
# fuzz/regressions/<target>, where there are any) in a corpus
# folder of its own, so the checkout stays clean; 20,000 runs or a minute, whichever ends first.
for target in build/fuzz/fuzz/*_fuzz; do
  name=$(basename "$target")
  echo "fuzzing $name"
  corpus=$(mktemp -d)
  seeds=()
  if [ -d "fuzz/corpus/$name" ]; then seeds=("fuzz/corpus/$name"); fi
  if [ -d "fuzz/regressions/$name" ]; then seeds+=("fuzz/regressions/$name"); fi
  "$target" -runs=20000 -max_total_time=60 -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 2
  rm -rf "$corpus"
done

scripts/test_windows.sh
