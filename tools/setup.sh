#!/usr/bin/env bash
# Installs, where missing, every Debian package the program and its tests need.
set -euo pipefail
PKGS=(cmake g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
      libfreeimage-dev ocl-icd-opencl-dev opencl-c-headers pocl-opencl-icd clinfo
      libgtest-dev libgmock-dev libbenchmark-dev ccache xvfb libvips-tools
      libexiv2-dev clang libclang-rt-dev
      breeze-icon-theme libqt6svg6 desktop-file-utils shared-mime-info)
missing=()
for p in "${PKGS[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
# A real player's probe reads the movies the program writes back in the tests.
if ! command -v ffprobe >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends ffmpeg
fi
