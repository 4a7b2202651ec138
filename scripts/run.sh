#!/usr/bin/env bash
# Builds the release tree and runs the main job: the demonstration program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target dolmira_demo
build/release/cli/dolmira_demo "$@"
