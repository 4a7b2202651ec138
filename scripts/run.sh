#!/usr/bin/env bash
# Builds the release tree and runs the main job: the command-line tool renders the sample game
# shipped with the project to a picture. Arguments, when given, go to the tool instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target dolmira
if [ $# -gt 0 ]; then
  exec build/release/cli/dolmira "$@"
fi
build/release/cli/dolmira info samples/sample.sgf
build/release/cli/dolmira render samples/sample.sgf -o build/sample.png
echo "The sample game at its last move: $(pwd)/build/sample.png"
