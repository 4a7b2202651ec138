#!/usr/bin/env bash
# The tool's pictures of a folder of generated games, one run each, CPU time (user + system) and
# wall time from the shell:
#  1. the board alone at its default (500 x 500) against the viewer panel's picture (576 x 362),
#     per pixel, with one job;
#  2. the default against another build of the tool (OLD_TOOL), when given, its total CPU;
#  3. wall time of the default with -j 2 against -j 1;
#  4. the size of one game's 500-pixel wood board as PNG, JPEG and WebP.
# usage: bench/cli/pictures.sh [GAMES] (default 600; build/release from the source tree)
# environment: TOOL, MAKE_GAMES (default build/release/...), OLD_TOOL (optional).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
games="${1:-600}"
tool="${TOOL:-$root/build/release/cli/dolmira}"
make_games="${MAKE_GAMES:-$root/build/release/bench/make_games/make_games}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$make_games" "$work/games" "$games" >/dev/null

# "CPU-seconds wall-seconds" of one run of the command given, into a fresh output folder.
measure() {
  rm -rf "$work/out"
  local TIMEFORMAT='%3U %3S %3R' times
  times=$({ time "$@" -o "$work/out" >/dev/null 2>&1; } 2>&1)
  awk '{ printf "%.3f %.3f", $1 + $2, $3 }' <<<"$times"
}
cpu() { cut -d' ' -f1 <<<"$1"; }
wall() { cut -d' ' -f2 <<<"$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

default=$(measure "$tool" render --quiet -j 1 "$work/games")
viewer=$(measure "$tool" render --quiet -j 1 --viewer "$work/games")
per_pixel=$(awk -v d="$(cpu "$default")" -v v="$(cpu "$viewer")" \
  'BEGIN { printf "%.2f", (d / (500 * 500)) / (v / (576 * 362)) }')
echo "pictures of $games games, one job: the board alone $(cpu "$default") s CPU," \
  "--viewer $(cpu "$viewer") s; per pixel ${per_pixel}x the viewer's"

if [ -n "${OLD_TOOL:-}" ]; then
  old=$(measure "$OLD_TOOL" render --quiet "$work/games")
  echo "the board alone against the other build: $(cpu "$default") s CPU against" \
    "$(cpu "$old") s, $(ratio "$(cpu "$default")" "$(cpu "$old")")x"
fi

one=$(wall "$default")
two=$(wall "$(measure "$tool" render --quiet -j 2 "$work/games")")
echo "wall time with -j 2: ${two} s against ${one} s with -j 1, $(ratio "$two" "$one")x"

game="$work/games/game-0001.sgf"
for extension in png jpg webp; do
  "$tool" render --quiet "$game" -o "$work/one.$extension"
  echo "one game's 500-pixel wood board as .$extension: $(stat -c %s "$work/one.$extension") bytes"
done
