#!/usr/bin/env bash
# Builds the fuzz programs (clang, libFuzzer, AddressSanitizer+UBSan) and runs
# them over their seed corpora, which the program's own writers produce.
#   fuzz/run.sh                       every program for 60 s, all in parallel
#   fuzz/run.sh <program> <minutes>   one program (picture, seriesfile,
#                                     project, preset, ini, lif, texture,
#                                     decodereport) for longer
# Inputs that once were findings stay in fuzz/regressions/<program>/.
# A crash, a leak, an input slower than 10 s or a process above 2 GB is a
# finding: the input is kept in build-fuzz/findings/ and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
B=build-fuzz
ALL=(picture seriesfile project preset ini lif texture decodereport)

if [ $# -eq 0 ]; then
  programs=("${ALL[@]}"); seconds=60
elif [ $# -eq 2 ]; then
  programs=("$1"); seconds=$(( $2 * 60 ))
  [[ " ${ALL[*]} " == *" $1 "* ]] || { echo "unknown fuzz program: $1 (${ALL[*]})" >&2; exit 2; }
else
  echo "usage: $0 [<program> <minutes>]" >&2; exit 2
fi

CC=clang CXX=clang++ cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMP_SANITIZE=fuzzer -DMP_WERROR=ON \
  -DMP_BUILD_APP=OFF -DMP_BUILD_TESTS=OFF -DMP_BUILD_BENCH=OFF >/dev/null
cmake --build "$B" -j"$(nproc)" --target fuzz_seeds "${programs[@]/#/fuzz_}"
rm -rf "$B/seeds" && mkdir -p "$B/findings"
ASAN_OPTIONS=detect_leaks=0 "$B/bin/fuzz_seeds" "$B/seeds" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
pids=()
for p in "${programs[@]}"; do
  mkdir -p "$B/corpus/$p"
  dict=()
  case $p in
    preset|project|ini) dict=(-dict=fuzz/ini.dict) ;;
    lif) dict=(-dict=fuzz/lif.dict) ;;
  esac
  "$B/bin/fuzz_$p" "${dict[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -close_fd_mask=1 \
    -print_final_stats=1 -artifact_prefix="$B/findings/$p-" "$B/corpus/$p" "$B/seeds/$p" $( [ -d "fuzz/regressions/$p" ] && echo "fuzz/regressions/$p") \
    >"$B/fuzz_$p.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!programs[@]}"; do
  p=${programs[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$p: $(grep -E '^stat::number_of_executed_units' "$B/fuzz_$p.log" | awk '{print $2}') inputs, no finding"
  else
    echo "fuzz_$p: FINDING (log $B/fuzz_$p.log)"; tail -40 "$B/fuzz_$p.log"; failed=1
  fi
done
exit $failed
