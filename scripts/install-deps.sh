#!/usr/bin/env bash
# Installs the Debian packages the build, the asset tool and the tests need.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev librsvg2-dev libvorbis-dev libmp3lame-dev
  fonts-noto-cjk openjdk-17-jdk-headless xvfb xauth xdotool
  clang-tidy clang libclang-rt-14-dev
  openbox x11-apps x11-utils
  # the rules' arm64 build: the cross compiler, qemu, and arm64 libraries
  g++-aarch64-linux-gnu qemu-user
  libpugixml-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}"
# The :arm64 packages come from Debian's multiarch archive.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then $sudo dpkg --add-architecture arm64; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
