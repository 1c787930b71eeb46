#!/bin/bash
# Installs whichever Debian packages are missing for one purpose: play, web or test.
set -euo pipefail

play=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev libsqlite3-dev
  libglm-dev nlohmann-json3-dev libfmt-dev libstb-dev
  librsvg2-dev libxml2-dev libpng-dev fonts-roboto-unhinted
  libgtest-dev libgmock-dev libbenchmark-dev
)
web=("${play[@]}" emscripten node-acorn webp python3)
test=("${web[@]}" clang-format)
# These may have come from elsewhere, and Debian's npm can't stand beside another Node.
for program in npm chromium; do
  command -v "$program" >/dev/null || test+=("$program")
done

declare -n wanted=${1:?usage: packages.sh play|web|test}

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian; the build needs the likes of: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
    missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
