#!/usr/bin/env bash
# Fails when a test program lists a parameterised case by its index or its raw bytes: every
# INSTANTIATE_TEST_SUITE_P gives its cases readable names (a name generator, and PrintTo for
# parameters GoogleTest cannot print).
set -euo pipefail
status=0
for program in "$@"; do
  bad=$("$program" --gtest_list_tests | grep -E '^  [^ #]+/[0-9]+( |$)|byte object' || true)
  if [ -n "$bad" ]; then
    echo "$program: cases without readable names:"
    echo "$bad"
    status=1
  fi
done
exit $status
