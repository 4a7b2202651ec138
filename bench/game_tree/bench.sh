#!/usr/bin/env bash
# The game tree read natively and by @sabaki/sgf under Node, on the same 1 MB file of 10,000
# commented nodes in the same run. usage: bench/game_tree/bench.sh
# environment: BENCH (default build/release/bench/game_tree_bench).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench="${BENCH:-$root/build/release/bench/game_tree_bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

DOLMIRA_TREE_FILE="$work/lecture.sgf" "$bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true
NODE_PATH="${NODE_PATH:-$root/node_modules}" node "$root/bench/game_tree/sabaki_read.mjs" \
  "$work/lecture.sgf"
