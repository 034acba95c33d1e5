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

# Sanitizer builds of the image library and the engine (no program; of the
# benchmarks only the image library's, whose selective-painting cases run
# once each below).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMP_SANITIZE=address -DMP_WERROR=ON \
      -DMP_BUILD_APP=OFF -DMP_BUILD_BENCH=ON >/dev/null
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

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMP_SANITIZE=thread -DMP_WERROR=ON \
      -DMP_BUILD_APP=OFF -DMP_BUILD_BENCH=ON >/dev/null
cmake --build build-tsan -j"$J" --target $(targets build-tsan | grep threads) test_gui_options_threads bench_imagelib
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
   ctest --output-on-failure -j"$J" -L 'threads' --timeout 900)
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" sepa_bench build-tsan

# Every reader of outside files under libFuzzer for a bounded time.
fuzz/run.sh
echo "All tests passed."
