#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every source of ours: the game, its platform layer, tests,
# benchmarks and tools with the compile commands of the clang build (build-clang/), the fuzz
# targets with those of the fuzz build (build-fuzz/). Both are configured first (nothing is built),
# so their lists of files are current.
# Fails on any finding. JOBS sets the number of parallel runs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
export CC=clang CXX=clang++
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLISSELLE_WERROR=ON >/dev/null
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLISSELLE_FUZZ=ON >/dev/null
# Only our own files: the builds' generated sources are left out.
run-clang-tidy -p build-clang -j "$JOBS" -quiet "$PWD/(src|tests|bench|tools)/"
run-clang-tidy -p build-fuzz -j "$JOBS" -quiet "$PWD/fuzz/"
