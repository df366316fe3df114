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

# Most of an input's time went to the address sanitizer's bookkeeping of the
# many small allocations of a register. It keeps 1 MB of freed memory
# poisoned instead of 256 MB: a use after free is still caught within the
# input that freed the memory, and the memory an input reuses stays in the
# processor's cache. Where a block was allocated and freed is told in 5
# frames instead of 30; the fault itself keeps its whole stack. Together
# they make the document target about 1.7 times as fast. Options given in
# ASAN_OPTIONS come after, and win; a finding runs again with the defaults as
#   <build>/fuzz/<target> <finding>
export ASAN_OPTIONS=quarantine_size_mb=1:malloc_context_size=5${ASAN_OPTIONS:+:$ASAN_OPTIONS}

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
  options=()
  # A document of 2 KB holds every part of the layout (the seeds take 650
  # bytes); a longer one only repeats rows, which costs time and reaches
  # nothing new. The imports keep longer inputs: their fields are bounded at
  # 4,096 characters.
  [ "$name" = fuzz_document ] && options+=(-max_len=2048)
  "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/$name-" "${options[@]}" \
    "${corpora[@]}" >"$build/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

# A run that fuzzed nothing would pass while proving nothing.
if [ ${#pids[@]} -eq 0 ]; then
  echo "no fuzz target in $build/fuzz: nothing was fuzzed" >&2
  exit 1
fi

status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/${names[$i]}.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/${names[$i]}.log")
    echo "${names[$i]}: ${runs:-?} runs in ${seconds} s (${rate:-?} a second), no finding"
  else
    echo "${names[$i]}: FINDING, see $build/${names[$i]}.log and $findings/" >&2
    tail -n 40 "$build/${names[$i]}.log" >&2
    status=1
  fi
done
exit $status
