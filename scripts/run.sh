#!/usr/bin/env bash
# The main job: installs what the two need (scripts/setup.sh --demo), builds the web bundle and
# the command-line tool, and nothing else, and serves the demo page on 127.0.0.1 from the moment
# the bundle is built until stopped (port 8080, or the next free one; `--port N` or DOLMIRA_PORT
# sets it).
# Any other arguments go to the command-line tool instead: scripts/run.sh render FILE -o OUT.png
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --demo

port="${DOLMIRA_PORT:-}"
if [ "${1:-}" = "--port" ]; then
  [ $# -eq 2 ] || { echo "usage: scripts/run.sh [--port N] | scripts/run.sh TOOL-ARGS..." >&2; exit 2; }
  port="$2"
  shift 2
fi

if [ $# -gt 0 ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target dolmira_tool
  exec build/release/cli/dolmira "$@"
fi

export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target dolmira_web
# The demo is served from here on, while the tool builds; Ctrl+C stops the server, and a failed
# build of the tool stops it too.
DOLMIRA_PORT="$port" node demo/server.mjs &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
cmake --preset release >/dev/null
cmake --build --preset release --target dolmira_tool
echo "The command-line tool: $(pwd)/build/release/cli/dolmira"
wait "$server"
