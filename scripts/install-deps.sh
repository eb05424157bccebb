#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop game need.
# Idempotent: asks apt only when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config git zip
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libpugixml-dev libssl-dev libcurl4-openssl-dev libzip-dev libcpp-httplib-dev zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei xvfb xauth
  librsvg2-bin python3
  libpng-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
# sudo resets the environment, so the non-interactive setting goes on its command line.
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
