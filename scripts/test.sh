#!/usr/bin/env bash
# Sets up, builds and runs every test. "--sanitize" builds with ASan+UBSan in build-asan/;
# "--clang" builds with clang in build-clang/, every compiler warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD=build
EXTRA=()
case "${1:-}" in
  --sanitize)
    BUILD=build-asan
    EXTRA=(-DLISSELLE_SANITIZE=ON)
    ;;
  --clang)
    BUILD=build-clang
    EXTRA=(-DLISSELLE_WERROR=ON)
    export CC=clang CXX=clang++
    ;;
esac
# One job per core unless JOBS says otherwise.
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD" -j"$JOBS"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" --timeout 600
