#!/usr/bin/env bash
# Builds the program (Release, into build/) and starts it, with a file if given.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMP_BUILD_TESTS=OFF -DMP_BUILD_BENCH=OFF >/dev/null
cmake --build build --target quorvels -j"$(nproc)"
exec build/bin/quorvels "$@"
