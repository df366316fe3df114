#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder, then runs every
# target for a while on its seed corpus, all at once. A finding fails the
# run; the input that caused it is left in <build>/findings/.
#   TARVELIN_FUZZ_SECONDS  time per target (default 30)
#   TARVELIN_FUZZ_BUILD_DIR build folder (default build-fuzz; tools/build.sh
#                           gives its sanitized build, which has them built)
#   TARVELIN_JOBS           compilations at once (default: the cores)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVELIN_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${TARVELIN_FUZZ_SECONDS:-30}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DFUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "${TARVELIN_JOBS:-$(nproc)}" --target tarvelin_fuzzers

findings=$build/findings
mkdir -p "$findings"
pids=()
names=()
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name=$(basename "$target")
  seeds=$root/fuzz/corpus/${name#fuzz_}
  # New inputs go to a working corpus in the build folder, never to the
  # seeds kept in the repository.
  work=$build/corpus/${name#fuzz_}
  mkdir -p "$work"
  corpora=("$work")
  [ -d "$seeds" ] && corpora+=("$seeds")
  "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/$name-" \
    "${corpora[@]}" >"$build/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/${names[$i]}.log")
    echo "${names[$i]}: ${runs:-?} runs in ${seconds} s, no finding"
  else
    echo "${names[$i]}: FINDING, see $build/${names[$i]}.log and $findings/" >&2
    tail -n 40 "$build/${names[$i]}.log" >&2
    status=1
  fi
done
exit $status
