#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing.
set -euo pipefail

# The desktop program's tests need Qt Svg and a metric-compatible Times face
# (Liberation Serif) so that plot texts keep their size.
# Batch, export and packaging: JSON, GNU parallel for the shard test, the
# package and desktop-file tools; clang with libFuzzer for the fuzz targets.
packages=(cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-svg-dev
          fonts-liberation
          nlohmann-json3-dev python3 parallel dpkg-dev desktop-file-utils shared-mime-info libxml2-utils
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "root rights are needed to install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
