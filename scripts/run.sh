#!/usr/bin/env bash
# The main job: installs what the two need (scripts/setup.sh --demo), builds the web bundle and
# the command-line tool, and nothing else, then serves the demo page on 127.0.0.1 until stopped
# (port 8080, or the next free one; `--port N` or DOLMIRA_PORT sets it).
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

cmake --preset release >/dev/null
cmake --build --preset release --target dolmira_tool
if [ $# -gt 0 ]; then
  exec build/release/cli/dolmira "$@"
fi

export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target dolmira_web
echo "The command-line tool: $(pwd)/build/release/cli/dolmira"
DOLMIRA_PORT="$port" exec node demo/server.mjs
