#!/usr/bin/env bash
# Installs, where missing, every Debian package the build, the tests and the
# program need, so a minimal Debian 12 (nothing but apt) gets through both
# README commands. Nothing is assumed to be there already: make and pkg-config
# come with many set-ups but not with a bare one.
set -euo pipefail
PKGS=(
  # the build: compiler, generator, cache, pkg-config (finds exiv2)
  cmake make g++ pkgconf ccache
  # Qt 6 and its tools (lrelease for the build, lupdate for the translation test)
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
  # Qt's own translations (the labels of its dialogs in the user's language)
  qt6-translations-l10n
  # libraries: pictures (and libjpeg's headers), EXIF, OpenCL with a CPU device
  libfreeimage-dev libjpeg62-turbo-dev libexiv2-dev ocl-icd-opencl-dev opencl-c-headers pocl-opencl-icd clinfo
  # tests and benchmarks; clang and its runtime for the fuzz programs
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
  # the one source format every file follows (a test checks it)
  clang-format
  # a font for every text the program draws
  fonts-dejavu-core
  # looking at the program without a screen: Xvfb, xvfb-run (needs xauth),
  # vips to convert photos
  xvfb xauth libvips-tools
  # the desktop: an icon theme, the SVG plug-in that draws it and our own
  # icons, and the tools that check and register the desktop entry and types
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
# Tools found by their command, installed without their recommendations (both
# would pull in much more): a real player's probe reads the movies the program
# writes back in the tests (ffmpeg's ffprobe), and ImageMagick's import takes
# screenshots of the program under Xvfb.
tools=()
command -v ffprobe >/dev/null 2>&1 || tools+=(ffmpeg)
command -v import >/dev/null 2>&1 || tools+=(imagemagick)
if [ ${#tools[@]} -gt 0 ]; then
  echo "Installing: ${tools[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${tools[@]}"
fi
