#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the tools need, and the npm packages of
# the browser tests (package-lock.json); does nothing when all are present. Works as root, and
# through sudo otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build clang clang-format libclang-rt-14-dev
  googletest libgtest-dev libbenchmark-dev
  libjpeg-dev libpng-dev libfreetype-dev libfontconfig-dev fonts-liberation fonts-liberation2
  fonts-nanum emscripten nodejs chromium
  libcli11-dev nlohmann-json3-dev help2man bash-completion
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# npm comes with the nodejs package of the machines we build on; Debian's own nodejs needs its
# npm package beside it.
if ! command -v npm >/dev/null; then
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends npm
fi

# A copy of the lock file kept in node_modules says which lock file was installed last.
if ! cmp -s package-lock.json node_modules/.dolmira-installed-lock.json 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.dolmira-installed-lock.json
fi
