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
  # the ARM trees: cross compilers, qemu, and the libraries of each processor
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user
)
# SDL2_mixer's -dev package pulls in JACK's: only JACK 2's is Multi-Arch:
# same, so every architecture takes that one (it replaces JACK 1's).
cross_libraries=(
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libjack-jackd2-dev
  libpugixml-dev libgtest-dev libgmock-dev
)
packages+=(libjack-jackd2-dev)
for arch in arm64 armhf; do
  for p in "${cross_libraries[@]}"; do packages+=("$p:$arch"); done
done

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
# The :arm64 and :armhf packages come from Debian's multiarch archive.
for arch in arm64 armhf; do
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then $sudo dpkg --add-architecture "$arch"; fi
done
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
