#!/usr/bin/env bash
# Builds everything and runs every test; then the image library's tests again
# under AddressSanitizer+UBSan and the threading tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
J=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMP_BUILD_TESTS=ON -DMP_BUILD_BENCH=ON -DMP_BUILD_APP=ON -DMP_WERROR=ON >/dev/null
cmake --build build -j"$J"
(cd build && ctest --output-on-failure -j"$J" --timeout 600)

# Sanitizer builds of the image library and the engine (of the benchmarks
# only the image library's, whose selective-painting cases run once each
# below); the ASan build also compiles the GUI library, one GUI test program
# and the program, but only those (every target is named).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMP_SANITIZE=address -DMP_WERROR=ON \
      -DMP_BUILD_APP=ON -DMP_BUILD_BENCH=ON >/dev/null
# Test programs of the image library and the engine (test_imagelib_*, test_engine_*).
# The options tests stay out (they need the program's translations, which this
# build leaves out); tests that refuse huge allocations need the allocator to
# return null. The OpenCL device tests stay out: the OpenCL CPU driver and its compiler are
# not built with the sanitizer and keep allocations alive until exit.
targets() { cmake --build "$1" --target help | grep -o -E 'test_(imagelib|engine)[A-Za-z0-9_]*' | sort -u; }
cmake --build build-asan -j"$J" --target $(targets build-asan | grep -v opencl) bench_imagelib
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$J" -L '^(imagelib|engine)' -LE '^engine_(opencl|options)$' --timeout 900)
# The selective-painting effects on a 24-megapixel picture, one pass per case:
# the brush stamps and the whole picture on the library's task threads.
sepa_bench() { "$1/bench/bench_imagelib" --benchmark_filter='BM_SPEffects' --benchmark_min_time=0.01 >/dev/null; }
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 sepa_bench build-asan
# The GUI under the sanitizer: the window, its document and its docks
# (test_gui_document, among them a window closed with every dock and tool
# window shown), and the program itself, started on the offscreen platform
# with a generated photo on its command line and leaving through its normal
# close path once its window shows (QUORVELS_QUIT_AFTER_SHOW).
# FreeImage's own copies are left out of the checks (tools/asan_freeimage.supp
# says why).
GUI_ASAN="detect_leaks=1:suppressions=$PWD/tools/asan_freeimage.supp"
cmake --build build-asan -j"$J" --target test_gui_document quorvels
(cd build-asan && ASAN_OPTIONS=$GUI_ASAN UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$J" -L '^gui_document$' --timeout 900)
asan_program_start() {
  local dir photo log rc=0
  dir=$(mktemp -d)
  photo="$dir/foto.ppm"
  log="$dir/program.log"
  mkdir -m 700 "$dir/home" "$dir/run"
  python3 - "$photo" <<'PY'
import sys
w, h = 320, 240
pixels = bytearray()
for y in range(h):
    for x in range(w):
        pixels += bytes((40 + 180 * x // w, 60 + 150 * y // h, 200 if (x // 8 + y // 8) % 2 else 90))
open(sys.argv[1], "wb").write(b"P6\n%d %d\n255\n" % (w, h) + pixels)
PY
  HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" QUORVELS_QUIT_AFTER_SHOW=1 QUORVELS_FORCE_CPU=1 \
    ASAN_OPTIONS=$GUI_ASAN UBSAN_OPTIONS=print_stacktrace=1 \
    timeout 600 "$1/bin/quorvels" "$photo" >"$log" 2>&1 || rc=$?
  # The photo opened: the program's history lists it.
  if [ "$rc" -ne 0 ] || ! grep -q "MainWindow-Shown" "$log" ||
     ! grep -rqsF "=$photo" "$dir/home/.local/share/"*/History/; then
    cat "$log"
    echo "The program under AddressSanitizer: exit $rc, or the photo did not open." >&2
    rm -rf "$dir"
    return 1
  fi
  rm -rf "$dir"
}
asan_program_start build-asan

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMP_SANITIZE=thread -DMP_WERROR=ON \
      -DMP_BUILD_APP=OFF -DMP_BUILD_BENCH=ON >/dev/null
cmake --build build-tsan -j"$J" --target $(targets build-tsan | grep threads) test_gui_options_threads bench_imagelib
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
   ctest --output-on-failure -j"$J" -L 'threads' --timeout 900)
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" sepa_bench build-tsan

# Every reader of outside files under libFuzzer for a bounded time.
fuzz/run.sh
echo "All tests passed."
