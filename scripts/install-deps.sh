#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing need.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0
  libfreetype-dev libpng-dev libicu-dev
  fonts-ipafont-gothic fonts-dejavu-core
  python3 clang-format
)
# `install-deps.sh fuzz`: also what the libFuzzer build needs (clang and its fuzzer runtime).
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# `install-deps.sh web`: the browser build and its tests: emscripten, binaryen (the wasm-opt that shrinks
# the program at link time), the font subsetter, the browser the tests drive, node with npm, and then the
# npm packages of package-lock.json.
if [ "${1:-}" = web ]; then
  packages+=(emscripten binaryen fonttools python3-fonttools chromium nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The npm packages, exactly as the lock file pins them, with their install scripts off: SQLite and
# FreeType are only sources to us, and the browser driver must not fetch a browser of its own.
if [ "${1:-}" = web ]; then
  cd "$(dirname "$0")/.."
  if ! cmp -s package-lock.json node_modules/.yuki-lock.json; then
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.yuki-lock.json
  fi
fi
