#!/usr/bin/env bash
# Builds and runs every test: the sanitizer build natively, then the core's suites as
# WebAssembly under Node.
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
