#!/usr/bin/env bash
# The passes of tools/build.sh test that run programs the build made, run
# in a copy of the tools with every other step stood in for: the fuzz pass
# fails when no fuzz target was built and passes with one that finds
# nothing; the benchmark pass fails when its program is missing.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/tree/tools"
cp "$source_root/tools/build.sh" "$source_root/tools/fuzz.sh" "$work/tree/tools/"

# stand_in <file> <body>: an executable shell script.
stand_in() {
  printf '#!/bin/sh\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
# Every package present; configuring, building and testing do nothing.
stand_in "$work/bin/dpkg-query" "echo 'install ok installed'"
for tool in cmake ctest; do
  stand_in "$work/bin/$tool" "exit 0"
done
for check in check-deps check-format; do
  stand_in "$work/tree/tools/$check" "exit 0"
done

failures=0
# expect <pass|fail> <case> <command...>
expect() {
  local verdict=$1 case_name=$2 output
  shift 2
  if output=$(PATH="$work/bin:$PATH" "$@" 2>&1); then
    [ "$verdict" = pass ] && return 0
    echo "passed, should have failed: $case_name: $output" >&2
  else
    [ "$verdict" = fail ] && return 0
    echo "failed, should have passed: $case_name: $output" >&2
  fi
  failures=$((failures + 1))
}

fuzz_build=$work/build-fuzz
run_fuzz() {
  TARVELIN_FUZZ_BUILD_DIR=$fuzz_build TARVELIN_FUZZ_SECONDS=1 bash "$work/tree/tools/fuzz.sh"
}
expect fail "fuzz pass with no target built" run_fuzz
mkdir -p "$fuzz_build/fuzz"
stand_in "$fuzz_build/fuzz/fuzz_stand_in" "echo stat::number_of_executed_units: 1"
expect pass "fuzz pass with a target that finds nothing" run_fuzz

# The whole test run without the sanitized tests, whose fuzz targets are
# there: only the benchmark program is missing.
mkdir -p "$work/build-sanitize/fuzz"
stand_in "$work/build-sanitize/fuzz/fuzz_stand_in" "exit 0"
run_tests() {
  TARVELIN_BUILD_DIR=$work/build TARVELIN_SANITIZE_BUILD_DIR=$work/build-sanitize TARVELIN_SANITIZED_TESTS=0 \
    TARVELIN_JOBS=1 bash "$work/tree/tools/build.sh" test
}
expect fail "test run with no benchmark program" run_tests
mkdir -p "$work/build/bench"
stand_in "$work/build/bench/tarvelin_bench" "exit 0"
expect pass "test run with every program built" run_tests

exit $((failures > 0))
