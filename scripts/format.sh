#!/usr/bin/env bash
# Formats the C++ sources with .clang-format. "--check" changes nothing and fails, listing the
# files, when any file would change. Other arguments name the files or folders to take
# (default: src tests bench tools fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
CHECK=0
if [ "${1:-}" = "--check" ]; then
  CHECK=1
  shift
fi
FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$FORMAT" >/dev/null; then
  echo "format: $FORMAT not found (Debian package clang-format)" >&2
  exit 2
fi
PATHS=("$@")
[ ${#PATHS[@]} -gt 0 ] || PATHS=(src tests bench tools fuzz)
mapfile -t FILES < <(git ls-files -- "${PATHS[@]}" | grep -E '\.(cpp|h)$')
if [ $CHECK -eq 0 ]; then
  printf '%s\0' "${FILES[@]}" | xargs -0 -r -n 20 -P "${JOBS:-$(nproc)}" "$FORMAT" -i
  exit 0
fi
status=0
for f in "${FILES[@]}"; do
  if ! "$FORMAT" "$f" | cmp -s "$f" -; then
    echo "would change: $f"
    status=1
  fi
done
exit $status
