#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the tools need, and the npm packages of
# the browser tests (package-lock.json); does nothing when all are present. Works as root, and
# through sudo otherwise.
#
#   scripts/setup.sh          everything (the test command's setup)
#   scripts/setup.sh --demo   only what the web bundle and the command-line tool are built with
#                             (the main job's setup): no browser, no Windows cross build, no Wine
set -euo pipefail
cd "$(dirname "$0")/.."

demo_only=false
case "${1:-}" in
  --demo) demo_only=true ;;
  "") ;;
  *) echo "usage: scripts/setup.sh [--demo]" >&2; exit 2 ;;
esac

# The web bundle and the tool: the compilers, the tool's libraries and fonts, and GoogleTest and
# Google Benchmark, which the presets configure even when only these two targets are built.
packages=(
  build-essential cmake ninja-build pkg-config googletest libgtest-dev libbenchmark-dev
  libjpeg-dev libpng-dev libwebp-dev libfreetype-dev libfontconfig-dev fonts-liberation
  fonts-liberation2 fonts-nanum emscripten nodejs libcli11-dev nlohmann-json3-dev help2man
)

# The tests: clang for the fuzz targets and the layout check, Chromium for the browser tests,
# bash-completion for the tool's completion tests.
$demo_only || packages+=(clang clang-format libclang-rt-14-dev chromium bash-completion)

# The Windows control: the mingw-w64 cross compilers of both architectures (posix threads) with
# widl and windres, Wine of both architectures to register and test it, Xvfb for its windowed
# checks, gcab for its .cab, and stb's sources for the JPEG decoder compiled by the cross compiler.
# Wine's 32-bit half is an i386 package.
$demo_only || packages+=(
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine32:i386 wine64
  xvfb xauth gcab libstb-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if ! $demo_only && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 \
    "${missing[@]}"
fi

# widl reads the system's IDL files (oaidl.idl, ocidl.idl...), which Debian's mingw packages do
# not ship; libwine-dev has them. Its package is only unpacked, into build/, not installed (that
# would pull in a large library the build does not use).
wine_idl=build/wine-idl
if ! $demo_only && [ ! -f "$wine_idl/usr/include/wine/wine/windows/ocidl.idl" ]; then
  download=$(mktemp -d)
  chmod 777 "$download"  # apt-get download writes as its own user
  # A package list older than the archive names a file that is gone: read the lists anew then.
  (cd "$download" && apt-get download -qq libwine-dev) ||
    { "${as_root[@]}" apt-get update -qq && (cd "$download" && apt-get download -qq libwine-dev); }
  rm -rf "$wine_idl"
  mkdir -p "$wine_idl"
  dpkg -x "$download"/libwine-dev_*.deb "$wine_idl"
  rm -rf "$download"
fi

# npm comes with the nodejs package of the machines we build on; Debian's own nodejs needs its
# npm package beside it.
if ! command -v npm >/dev/null; then
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends npm
fi

# The npm packages: esbuild, which bundles the web element's scripts, TypeScript, which checks its
# types, and the browser tests' packages. A copy of the lock file kept in node_modules says which
# lock file was installed last.
if ! cmp -s package-lock.json node_modules/.dolmira-installed-lock.json 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.dolmira-installed-lock.json
fi
