#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) in build-fuzz/ and runs every one of them (or
# those named), side by side, from its seed corpus for the given seconds (default 30). Fails on any
# crash, leak, sanitizer report or slow input. Usage: scripts/fuzz.sh [seconds [target...]]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
SECONDS_EACH=${1:-30}
shift || true
ONLY=("$@")
# One input slower than this many seconds fails the run; generous, since the targets share the cores.
TIMEOUT_EACH=${FUZZ_TIMEOUT:-25}
# Except for pictures: a decode does no more work than the picture's own rows, so an input that
# takes a second is a fault (a stream that inflates far past its rows once took 2.5 s).
PICTURE_TIMEOUT=${FUZZ_PICTURE_TIMEOUT:-1}
JOBS=${JOBS:-$(nproc)}
BUILD=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLISSELLE_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j"$JOBS"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$BUILD/corpus" "$BUILD/artifacts" "$BUILD/logs"

names=()
pids=()
for src in fuzz/*_fuzz.cpp; do
  name=$(basename "$src" _fuzz.cpp)
  if [ ${#ONLY[@]} -gt 0 ] && [[ " ${ONLY[*]} " != *" $name "* ]]; then continue; fi
  timeout=$TIMEOUT_EACH
  if [ "$name" = picture ]; then timeout=$PICTURE_TIMEOUT; fi
  seeds="fuzz/corpus/$name"
  work="$BUILD/corpus/$name"   # what the run finds goes here, never into the committed seeds
  mkdir -p "$work" "$seeds"
  "$BUILD/bin/${name}_fuzz" "$work" "$seeds" -max_total_time="$SECONDS_EACH" -timeout="$timeout" -rss_limit_mb=2048 \
    -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/${name}-" \
    >"$BUILD/logs/$name.log" 2>&1 &
  names+=("$name")
  pids+=("$!")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/logs/$name.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $name ok ($runs runs in ${SECONDS_EACH} s)"
  else
    failed=1
    echo "fuzz: $name FAILED; log $BUILD/logs/$name.log, input in $BUILD/artifacts/" >&2
    tail -n 60 "$BUILD/logs/$name.log" >&2
  fi
done
exit "$failed"
