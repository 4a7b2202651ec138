#!/usr/bin/env bash
# Installs the project into temporary prefixes under build/ (static, then shared libraries),
# builds examples/ against each with find_package and with pkg-config, runs the examples on
# samples/ and checks what they print. A shared library must export only the public API.
set -euo pipefail
cd "$(dirname "$0")/.."
root=build/install-check
rm -rf "$root"

# fails MESSAGE: ends the check with MESSAGE.
fails() {
  echo "check_install: $*" >&2
  exit 1
}

# check_examples BIN_DIR: runs the examples and checks their output.
check_examples() {
  local bin=$1 out
  out=$("$bin/game_facts" samples/sample.sgf)
  grep -qx "black: 김흑돌 5단" <<<"$out" || fails "game_facts: no black player in: $out"
  grep -qx "moves: 250" <<<"$out" || fails "game_facts: not 250 moves"
  grep -qx "1 black 16,4" <<<"$out" || fails "game_facts: move 1 is not black at 16,4"
  out=$("$bin/play_game" samples/sample.bdl)
  grep -qx "250 moves played, 0 refused; black lost [0-9]* stones, white [0-9]* stones" <<<"$out" ||
    fails "play_game: $(tail -n 1 <<<"$out")"
  grep -q "^15: 19,10 played, 1 captured$" <<<"$out" || fails "play_game: move 15 captures one"
  out=$("$bin/walk_tree" examples/problem.sgf)
  grep -qx '  variation 2: black 1,1 "Wrong"' <<<"$out" || fails "walk_tree: no second variation in: $out"
  grep -qx "move 2: One eye only: black is dead." <<<"$out" ||
    fails "walk_tree: no comment of the second variation's move 2"
  local pictures="$bin/pictures"
  "$bin/render_folder" samples 100 "$pictures" >/dev/null
  local count
  count=$(find "$pictures" -name '*.png' | wc -l)
  [ "$count" -eq "$(ls samples | wc -l)" ] || fails "render_folder: $count pictures"
  for picture in "$pictures"/*.png; do
    [ "$(head -c 4 "$picture" | tail -c 3)" = "PNG" ] || fails "$picture is no PNG file"
  done
}

for kind in static shared; do
  shared=OFF
  [ "$kind" = shared ] && shared=ON
  prefix="$PWD/$root/$kind/prefix"
  cmake -S . -B "$root/$kind/project" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=$shared -DDOLMIRA_TESTS=OFF -DDOLMIRA_BENCH=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$root/$kind/project" --target install -j2 >/dev/null

  cmake -S examples -B "$root/$kind/examples" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$root/$kind/examples" -j2 >/dev/null
  check_examples "$root/$kind/examples"

  pc="$root/$kind/pkg-config"
  mkdir -p "$pc"
  export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  for example in game_facts render_folder play_game walk_tree; do
    # shellcheck disable=SC2046
    c++ examples/$example.cpp -o "$pc/$example" $(pkg-config --cflags --libs dolmira) \
      -Wl,-rpath,"$prefix/lib"
  done
  check_examples "$pc"

  if [ "$kind" = shared ]; then
    # The symbol list is read whole first: grep -q ending a pipe early would fail it under
    # pipefail.
    exported=$(nm -DC --defined-only "$prefix/lib/libdolmira.so")
    hidden=$(grep -c "ZBadukTable" <<<"$exported" || true)
    [ "$hidden" -eq 0 ] || fails "libdolmira.so exports $hidden symbols of the core"
    grep -q "dolmira::Game::fromFile" <<<"$exported" ||
      fails "libdolmira.so does not export the public API"
  fi
  echo "check_install: $kind install, find_package and pkg-config builds of the examples pass"
done
