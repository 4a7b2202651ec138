#!/usr/bin/env bash
# The command-line tool's speed, whole processes measured from the shell (best of 5 runs):
#  1. a folder of generated games to SGF and back (SGF -> BDW -> SGF, two runs of the tool),
#     against @sabaki/sgf reading and writing the same games as SGF twice in Node;
#  2. one record's whole process (text, info, convert) against a trivial C program's start-up;
#  3. the folder's record texts against another build of the tool (OLD_TOOL), when given.
# usage: bench/cli/bench.sh [GAMES] (defaults: 600 games; build/release from the source tree)
# environment: TOOL, MAKE_GAMES (default build/release/...), OLD_TOOL (optional).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
games="${1:-600}"
tool="${TOOL:-$root/build/release/cli/dolmira}"
make_games="${MAKE_GAMES:-$root/build/release/bench/make_games/make_games}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$make_games" "$work/games" "$games" >/dev/null

# Seconds of the fastest of 5 runs of the command given.
best_of_5() {
  local best="" start end elapsed
  for _ in 1 2 3 4 5; do
    rm -rf "$work/out" "$work/back"
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    elapsed=$((end - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.4f", ns / 1e9 }'
}

tool_round_trip() {
  "$tool" convert --quiet "$work/games" -o "$work/out" --to bdw &&
    "$tool" convert --quiet "$work/out" -o "$work/back"
}
js_round_trip() {
  node "$root/bench/cli/js_convert.mjs" "$work/games" "$work/out" &&
    node "$root/bench/cli/js_convert.mjs" "$work/out" "$work/back"
}

ours=$(best_of_5 tool_round_trip)
export NODE_PATH="${NODE_PATH:-$root/node_modules}"
theirs=$(best_of_5 js_round_trip)
echo "folder of $games games to SGF and back: dolmira ${ours}s, @sabaki/sgf ${theirs}s," \
  "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.1f", b / a }')x faster"

# One record, 200 processes in a row, against a C program that only starts and ends.
printf 'int main(void) { return 0; }\n' > "$work/trivial.c"
cc -O2 -o "$work/trivial" "$work/trivial.c"
one="$work/games/game-0001.sgf"
per_run() {
  local total
  total=$(best_of_5 bash -c 'for i in $(seq 200); do "$@" >/dev/null; done' _ "$@")
  awk -v t="$total" 'BEGIN { printf "%.2f", t / 200 * 1000 }'
}
trivial=$(per_run "$work/trivial")
for command in text info "convert -o -"; do
  ms=$(per_run "$tool" $command "$one")
  echo "one record, dolmira $command: ${ms} ms a process; trivial C program ${trivial} ms;" \
    "$(awk -v a="$ms" -v b="$trivial" 'BEGIN { printf "%.1f", a / b }')x"
done

if [ -n "${OLD_TOOL:-}" ]; then
  new=$(best_of_5 "$tool" text "$work/games")
  old=$(best_of_5 "$OLD_TOOL" text "$work/games")
  echo "text of the folder: dolmira ${new}s, the other build ${old}s," \
    "$(awk -v a="$new" -v b="$old" 'BEGIN { printf "%.1f", b / a }')x faster"
fi
