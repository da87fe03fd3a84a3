#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need. Idempotent: skips what is there.
set -euo pipefail
PKGS=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpng-dev zlib1g-dev libsodium-dev libcurl4-openssl-dev libpugixml-dev nlohmann-json3-dev
  libcairo2-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-comfortaa fonts-quicksand fonts-cantarell fonts-dejavu-core
  desktop-file-utils appstream debootstrap lintian
  python3
  clang libclang-rt-14-dev clang-format clang-tidy
)
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: installing ${missing[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
