#!/usr/bin/env bash
# Builds the program (Release, into build/) and starts it, with a file if given.
set -euo pipefail
caller_dir=$PWD
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMP_BUILD_TESTS=OFF -DMP_BUILD_BENCH=OFF -DMP_WERROR=ON >/dev/null
cmake --build build --target quorvels -j"$(nproc)"
# Start from the caller's folder, so a relative file name means what it says.
cd "$caller_dir"
exec "$top/build/bin/quorvels" "$@"
